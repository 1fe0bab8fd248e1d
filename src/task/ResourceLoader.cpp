#include "task/ResourceLoader.h"

#include "task/AnswerCache.h"
#include "task/LogCategories.h"
#include "task/LogMask.h"
#include "task/NetworkAccess.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>

using namespace Qt::StringLiterals;

ResourceLoader::ResourceLoader(QObject *parent)
    : InvokerBase(parent)
{
}

ResourceLoader::~ResourceLoader()
{
    discardLoad();
}

void ResourceLoader::setUrl(const QString &url)
{
    if (m_url == url)
        return;
    m_url = url;
    emit urlChanged();
}

void ResourceLoader::execute()
{
    discardLoad();
    initialize();
    m_httpStatus = 0;
    m_networkError = QNetworkReply::NoError;
    m_savedCopyTime = QDateTime();
    setArguments(m_url);
    if (isUseCache())
        return;
    startLoad();
}

void ResourceLoader::stop()
{
    if (!isCanceled())
        discardLoad();
    signalCancel();
}

void ResourceLoader::reportUnreadableAnswer(const QString &expected) const
{
    const QNetworkRequest sent = NetworkAccess::request(NetworkAccess::linkUrl(m_url));
    qCWarning(lcNet).noquote() << TracedNetworkAccessManager::describe(QNetworkAccessManager::GetOperation, sent)
                               << u"failed: the answer (%1 characters) is not %2"_s
                                      .arg(resultObject().toString().size())
                                      .arg(expected);
}

void ResourceLoader::reportCutList(int listed, int kept) const
{
    const QNetworkRequest sent = NetworkAccess::request(NetworkAccess::linkUrl(m_url));
    qCWarning(lcNet).noquote() << TracedNetworkAccessManager::describe(QNetworkAccessManager::GetOperation, sent)
                               << u"answered %1 entries; only the first %2 are kept"_s.arg(listed).arg(kept);
}

void ResourceLoader::startLoad()
{
    const QUrl address = NetworkAccess::linkUrl(m_url);
    if (!address.isValid()) {
        // An empty address has no error text of its own, and a fault without
        // a message would read as no fault at all.
        failWith(m_url.isEmpty() ? u"No address to load"_s : address.errorString());
        // No request goes out, so the network manager never sees this one.
        qCWarning(lcNet).noquote() << "GET" << LogMask::masked(m_url)
                                   << "not sent:" << LogMask::masked(faultObject().message);
        return;
    }
    m_reply = NetworkAccess::manager()->get(NetworkAccess::request(address));
    connect(m_reply, &QNetworkReply::finished, this, &ResourceLoader::finishLoad);
}

void ResourceLoader::finishLoad()
{
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    reply->deleteLater();
    m_httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    m_networkError = reply->error();
    // stop() and a new run disconnect before aborting, so an
    // OperationCanceledError here comes from the network manager's own end
    // (a time-out, the deadline, a body over its cap), which it names.
    if (reply->error() != QNetworkReply::NoError) {
        if (!(AnswerCache::standsInAfter(m_httpStatus) && completeWithSavedCopy()))
            failWith(TracedNetworkAccessManager::faultText(reply));
        return;
    }
    const QByteArray answer = reply->readAll();
    // Only JSON is kept: a captive portal's sign-in page, answered with a
    // 200, must not replace the copy that would serve once the way is cut.
    AnswerCache *cache = NetworkAccess::answerCache();
    if (cache && m_kind && !QJsonDocument::fromJson(answer).isNull())
        cache->save(*m_kind, m_url, answer);
    signalComplete(QString::fromUtf8(answer));
}

bool ResourceLoader::completeWithSavedCopy()
{
    AnswerCache *cache = NetworkAccess::answerCache();
    if (!cache || !m_kind)
        return false;
    const std::optional<AnswerCache::Copy> copy = cache->find(*m_kind, m_url);
    if (!copy)
        return false;
    m_savedCopyTime = copy->savedAt;
    signalComplete(QString::fromUtf8(copy->answer));
    return true;
}

void ResourceLoader::failWith(const QString &message)
{
    setFaultObject({QString(), message});
    emit fault(faultObject());
}

void ResourceLoader::discardLoad()
{
    if (!m_reply)
        return;
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}
