#include "task/NetworkAccess.h"

#include "task/AnswerCache.h"

#include <QCoreApplication>
#include <QPointer>

namespace {
int g_transferTimeout = NetworkAccess::DEFAULT_TRANSFER_TIMEOUT_MS;
int g_requestDeadline = NetworkAccess::DEFAULT_REQUEST_DEADLINE_MS;
QPointer<AnswerCache> g_answerCache;
}

TracedNetworkAccessManager *NetworkAccess::manager()
{
    // Parented to the application so it is gone before Qt's own statics.
    static auto *instance = new TracedNetworkAccessManager(QCoreApplication::instance());
    return instance;
}

AnswerCache *NetworkAccess::answerCache()
{
    return g_answerCache;
}

void NetworkAccess::setAnswerCache(AnswerCache *cache)
{
    g_answerCache = cache;
}

qint64 NetworkAccess::maxBytesOf(Answer answer)
{
    return answer == Answer::Picture ? MAX_PICTURE_BYTES : MAX_JSON_BYTES;
}

int NetworkAccess::transferTimeout()
{
    return g_transferTimeout;
}

void NetworkAccess::setTransferTimeout(int milliseconds)
{
    g_transferTimeout = milliseconds > 0 ? milliseconds : DEFAULT_TRANSFER_TIMEOUT_MS;
}

int NetworkAccess::requestDeadline()
{
    return g_requestDeadline;
}

void NetworkAccess::setRequestDeadline(int milliseconds)
{
    g_requestDeadline = milliseconds > 0 ? milliseconds : DEFAULT_REQUEST_DEADLINE_MS;
}

QNetworkRequest NetworkAccess::request(const QUrl &url, Answer answer)
{
    QNetworkRequest request(url);
    request.setTransferTimeout(g_transferTimeout);
    TracedNetworkAccessManager::setDeadline(request, g_requestDeadline);
    TracedNetworkAccessManager::setMaxBodyBytes(request, maxBytesOf(answer));
    request.setPriority(answer == Answer::Picture ? QNetworkRequest::LowPriority : QNetworkRequest::HighPriority);
    return request;
}

QUrl NetworkAccess::linkUrl(const QString &link)
{
    return QUrl(link, QUrl::TolerantMode);
}
