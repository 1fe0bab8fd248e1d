// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "task/NetworkAccess.h"

#include "task/AnswerCache.h"

#include <QNetworkCookie>
#include <QNetworkCookieJar>

namespace {

// A jar that keeps nothing: a Set-Cookie is dropped on arrival, and no
// request carries a cookie.
class NoCookies : public QNetworkCookieJar
{
public:
    using QNetworkCookieJar::QNetworkCookieJar;

    QList<QNetworkCookie> cookiesForUrl(const QUrl &) const override { return {}; }
    bool setCookiesFromUrl(const QList<QNetworkCookie> &, const QUrl &) override { return false; }
    bool insertCookie(const QNetworkCookie &) override { return false; }
    bool updateCookie(const QNetworkCookie &) override { return false; }
};

} // namespace

NetworkAccess::NetworkAccess(QObject *parent)
    : QObject(parent)
    , m_manager(new TracedNetworkAccessManager(this))
{
    // The manager takes ownership of the jar. It is installed before manager() can hand the
    // manager out, so no request ever meets Qt's default jar, which would keep cookies.
    m_manager->setCookieJar(new NoCookies(m_manager));
}

AnswerCache *NetworkAccess::answerCache() const
{
    // Null once the cache has been destroyed, not only when none was set, so callers such as
    // ResourceLoader test the pointer before using it.
    return m_answerCache;
}

void NetworkAccess::setAnswerCache(AnswerCache *cache)
{
    m_answerCache = cache;
}

qint64 NetworkAccess::maxBytesOf(Answer answer)
{
    return answer == Answer::Picture ? MAX_PICTURE_BYTES : MAX_JSON_BYTES;
}

void NetworkAccess::setTransferTimeout(int milliseconds)
{
    // Zero or less restores the default: 5000 stays 5000, while 0 gives 30000. Passed on as it is,
    // 0 would switch Qt's transfer time-out off.
    m_transferTimeout = milliseconds > 0 ? milliseconds : DEFAULT_TRANSFER_TIMEOUT_MS;
}

void NetworkAccess::setRequestDeadline(int milliseconds)
{
    m_requestDeadline = milliseconds > 0 ? milliseconds : DEFAULT_REQUEST_DEADLINE_MS;
}

// Copies the current bounds into the request, so a later call to either setter affects only
// requests built afterwards.
QNetworkRequest NetworkAccess::request(const QUrl &url, Answer answer) const
{
    QNetworkRequest request(url);
    request.setTransferTimeout(m_transferTimeout);
    TracedNetworkAccessManager::setDeadline(request, m_requestDeadline);
    TracedNetworkAccessManager::setMaxBodyBytes(request, maxBytesOf(answer));
    request.setPriority(answer == Answer::Picture ? QNetworkRequest::LowPriority : QNetworkRequest::HighPriority);
    return request;
}

NetworkAccess::Ending NetworkAccess::endingOf(const QNetworkReply *reply)
{
    return endingOf(TracedNetworkAccessManager::outcomeOf(reply), reply->error());
}

// The outcome decides first; the error is looked at only for Unreachable, which breaks out of the
// first switch. Unreachable with HostNotFoundError gives NoNetwork, while with
// ConnectionRefusedError it reaches the second default and gives NoAnswer.
NetworkAccess::Ending NetworkAccess::endingOf(TracedNetworkAccessManager::Outcome outcome,
                                              QNetworkReply::NetworkError error)
{
    switch (outcome) {
    case TracedNetworkAccessManager::Outcome::Answered:
        return Ending::Answered;
    case TracedNetworkAccessManager::Outcome::Abandoned:
        return Ending::Abandoned;
    case TracedNetworkAccessManager::Outcome::Unreachable:
        break;
    default:
        // An error status, or an answer the manager refused (over its cap,
        // a failed handshake, a protocol it does not speak).
        return Ending::BadAnswer;
    }
    switch (error) {
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyNotFoundError:
        return Ending::NoNetwork;
    default:
        return Ending::NoAnswer;
    }
}

void NetworkAccess::tellEnded(Ending ending)
{
    emit ended(ending);
}

QUrl NetworkAccess::linkUrl(const QString &link)
{
    // The result can be invalid, as it is for an empty link; ResourceLoader::startLoad() checks
    // isValid() before it sends anything.
    return QUrl(link, QUrl::TolerantMode);
}
