#include "task/NetworkAccess.h"

#include <QCoreApplication>

namespace {
int g_transferTimeout = NetworkAccess::DEFAULT_TRANSFER_TIMEOUT_MS;
}

TracedNetworkAccessManager *NetworkAccess::manager()
{
    // Parented to the application so it is gone before Qt's own statics.
    static auto *instance = new TracedNetworkAccessManager(QCoreApplication::instance());
    return instance;
}

int NetworkAccess::transferTimeout()
{
    return g_transferTimeout;
}

void NetworkAccess::setTransferTimeout(int milliseconds)
{
    g_transferTimeout = milliseconds > 0 ? milliseconds : DEFAULT_TRANSFER_TIMEOUT_MS;
}

QNetworkRequest NetworkAccess::request(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setTransferTimeout(g_transferTimeout);
    return request;
}

QUrl NetworkAccess::linkUrl(const QString &link)
{
    return QUrl(link, QUrl::TolerantMode);
}
