#pragma once

#include "task/TracedNetworkAccessManager.h"

#include <QNetworkRequest>
#include <QUrl>

// The one network manager of the application. Every request, the image cache's
// included, goes through it so that all of them share connections and the same
// transfer time-out: a request that hangs ends as a fault instead of leaving a
// busy indicator up forever. Being one, it is also the one place where every
// request is traced and every fault logged.
class NetworkAccess
{
public:
    static constexpr int DEFAULT_TRANSFER_TIMEOUT_MS = 30000;

    static TracedNetworkAccessManager *manager();

    static int transferTimeout();
    static void setTransferTimeout(int milliseconds);

    // A GET request for an address, carrying the transfer time-out.
    static QNetworkRequest request(const QUrl &url);

    // Server-given links are followed as received. Tolerant parsing only
    // percent-encodes characters that may not stand in a URI (a raw "|" goes
    // as %7C), which the server decodes back to the same value.
    static QUrl linkUrl(const QString &link);
};
