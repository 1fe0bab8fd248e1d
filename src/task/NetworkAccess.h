// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "task/TracedNetworkAccessManager.h"

#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <QUrl>

class AnswerCache;

// The network of one application: its one network manager, the transfer
// time-out and the deadline its requests carry, and the end of every server
// request as the connection banner needs it. Every request of the
// application, the image cache's included, goes through it, so that all of
// them share connections and bounds: a request that hangs or drips ends as a
// fault instead of leaving a busy indicator up forever. Being one, it is also
// the one place where every request is traced and every fault logged.
//
// It keeps no cookie: every request stands alone and carries no login, so a
// cookie the server sets is never sent back.
class NetworkAccess : public QObject
{
    Q_OBJECT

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

    // How a server request (a picture's is none) ended, as the traveller
    // should hear of it.
    enum class Ending {
        Answered,     // an answer that could be read
        NoNetwork,    // the device has no way out: no host, no route, no network
        NoAnswer,     // the server did not answer: refused, timed out, cut off
        BadAnswer,    // it answered with an error status or what cannot be read
        Abandoned,    // the application stopped it
    };
    Q_ENUM(Ending)

    explicit NetworkAccess(QObject *parent = nullptr);

    TracedNetworkAccessManager *manager() const { return m_manager; }

    // Where browsed answers are kept for offline use; none (null) keeps none.
    // Not owned.
    AnswerCache *answerCache() const;
    void setAnswerCache(AnswerCache *cache);

    int transferTimeout() const { return m_transferTimeout; }
    void setTransferTimeout(int milliseconds);
    // The whole request, from sending to the last byte of its answer.
    int requestDeadline() const { return m_requestDeadline; }
    void setRequestDeadline(int milliseconds);

    // A GET request for an address, carrying the transfer time-out, the
    // deadline and the body cap of what it asks for. Server answers go ahead
    // of pictures on the connections: a page the traveller scrolled to waits
    // for no picture of a row already passed.
    QNetworkRequest request(const QUrl &url, Answer answer = Answer::Json) const;

    // How a request ended, from its manager's outcome and its reply's error.
    static Ending endingOf(TracedNetworkAccessManager::Outcome outcome, QNetworkReply::NetworkError error);
    // How a reply of this network's manager ended, before its body is read.
    static Ending endingOf(const QNetworkReply *reply);
    // Told by whoever read a server request's answer, once it knows whether
    // the answer could be read.
    void tellEnded(Ending ending);

    // Server-given links are followed as received. Tolerant parsing only
    // percent-encodes characters that may not stand in a URI (a raw "|" goes
    // as %7C), which the server decodes back to the same value.
    static QUrl linkUrl(const QString &link);

signals:
    void ended(NetworkAccess::Ending ending);

private:
    TracedNetworkAccessManager *m_manager;
    int m_transferTimeout = DEFAULT_TRANSFER_TIMEOUT_MS;
    int m_requestDeadline = DEFAULT_REQUEST_DEADLINE_MS;
    QPointer<AnswerCache> m_answerCache;
};
