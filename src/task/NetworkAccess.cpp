#include "task/NetworkAccess.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>

namespace {
int g_transferTimeout = NetworkAccess::DEFAULT_TRANSFER_TIMEOUT_MS;
}

QNetworkAccessManager *NetworkAccess::manager()
{
    // Parented to the application so it is gone before Qt's own statics.
    static QNetworkAccessManager *instance = new QNetworkAccessManager(QCoreApplication::instance());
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
