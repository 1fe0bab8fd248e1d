#pragma once

#include "task/TracedNetworkAccessManager.h"

#include <QNetworkRequest>
#include <QUrl>

class AnswerCache;

// The one network manager of the application. Every request, the image cache's
// included, goes through it so that all of them share connections, the same
// transfer time-out and the same deadline: a request that hangs or drips ends
// as a fault instead of leaving a busy indicator up forever. Being one, it is
// also the one place where every request is traced and every fault logged.
class NetworkAccess
{
public:
    static constexpr int DEFAULT_TRANSFER_TIMEOUT_MS = 30000;
    static constexpr int DEFAULT_REQUEST_DEADLINE_MS = 60000;

    // What a request asks for, which decides how big its answer may be: an
    // answer no screen can draw is cut off before it eats the memory.
    enum class Answer {
        Json,    // a server answer the app reads as JSON
        Picture, // a picture for the image cache
    };
    static constexpr qint64 MAX_JSON_BYTES = 4 * 1024 * 1024;
    static constexpr qint64 MAX_PICTURE_BYTES = 16 * 1024 * 1024;
    static qint64 maxBytesOf(Answer answer);

    static TracedNetworkAccessManager *manager();
    // Where browsed answers are kept for offline use; none (null) keeps none.
    // Not owned.
    static AnswerCache *answerCache();
    static void setAnswerCache(AnswerCache *cache);

    static int transferTimeout();
    static void setTransferTimeout(int milliseconds);
    // The whole request, from sending to the last byte of its answer.
    static int requestDeadline();
    static void setRequestDeadline(int milliseconds);

    // A GET request for an address, carrying the transfer time-out, the
    // deadline and the body cap of what it asks for. Server answers go ahead
    // of pictures on the connections: a page the traveller scrolled to waits
    // for no picture of a row already passed.
    static QNetworkRequest request(const QUrl &url, Answer answer = Answer::Json);

    // Server-given links are followed as received. Tolerant parsing only
    // percent-encodes characters that may not stand in a URI (a raw "|" goes
    // as %7C), which the server decodes back to the same value.
    static QUrl linkUrl(const QString &link);
};
