// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "task/ResourceLoader.h"

#include "task/AnswerCache.h"
#include "task/LogCategories.h"
#include "task/LogMask.h"
#include "task/NetworkAccess.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

using namespace Qt::StringLiterals;

namespace {

AnswerReader asText()
{
    return {u"text"_s, [](const QByteArray &body) -> std::optional<QVariant> { return QString::fromUtf8(body); }};
}

} // namespace

ResourceLoader::ResourceLoader(RequestKind kind, NetworkAccess *network, AnswerReader reader, QObject *parent)
    : InvokerBase(parent)
    , m_kind(kind)
    , m_network(network)
    , m_reader(std::move(reader))
{
}

ResourceLoader::ResourceLoader(NetworkAccess *network, QObject *parent)
    : InvokerBase(parent)
    , m_network(network)
    , m_reader(asText())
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
    m_body.clear();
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

QString ResourceLoader::describeRequest() const
{
    return TracedNetworkAccessManager::describe(QNetworkAccessManager::GetOperation,
                                                m_network->request(NetworkAccess::linkUrl(m_url)));
}

void ResourceLoader::reportUnreadableAnswer(const QString &expected) const
{
    const QString kind = m_kind ? u" (%1)"_s.arg(RequestKinds::nameOf(*m_kind)) : QString();
    qCWarning(lcNet).noquote() << describeRequest()
                               << u"failed: the answer (%1 characters) is not %2%3"_s
                                      .arg(QString::fromUtf8(m_body).size())
                                      .arg(expected, kind);
    m_network->tellEnded(NetworkAccess::Ending::BadAnswer);
}

void ResourceLoader::reportCutList(int listed, int kept) const
{
    qCWarning(lcNet).noquote() << describeRequest()
                               << u"answered %1 entries; only the first %2 are kept"_s.arg(listed).arg(kept);
}

void ResourceLoader::startLoad()
{
    const QUrl address = NetworkAccess::linkUrl(m_url);
    if (!address.isValid()) {
        // An empty address has no error text of its own, and a fault without
        // a message would read as no fault at all.
        const QString message = m_url.isEmpty() ? u"No address to load"_s : address.errorString();
        // No request goes out, so the network manager never sees this one.
        qCWarning(lcNet).noquote() << "GET" << LogMask::masked(m_url) << "not sent:" << LogMask::masked(message);
        m_network->tellEnded(NetworkAccess::Ending::BadAnswer);
        failWith(QString(), message);
        return;
    }
    m_reply = m_network->manager()->get(m_network->request(address));
    connect(m_reply, &QNetworkReply::finished, this, &ResourceLoader::finishLoad);
}

void ResourceLoader::finishLoad()
{
    QNetworkReply *reply = m_reply.data();
    m_reply = nullptr;
    reply->deleteLater();
    m_httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    m_networkError = reply->error();
    // stop() and a new run disconnect before aborting, so an
    // OperationCanceledError here comes from the network manager's own end
    // (a time-out, the deadline, a body over its cap), which it names.
    if (reply->error() != QNetworkReply::NoError) {
        m_network->tellEnded(NetworkAccess::endingOf(reply));
        if (!(AnswerCache::standsInAfter(m_httpStatus) && completeWithSavedCopy()))
            failWith(QString(), TracedNetworkAccessManager::faultText(reply));
        return;
    }
    answerArrived(reply->readAll(), true);
}

bool ResourceLoader::completeWithSavedCopy()
{
    AnswerCache *cache = m_network->answerCache();
    if (!cache || !m_kind)
        return false;
    const std::optional<AnswerCache::Copy> copy = cache->find(*m_kind, m_url);
    if (!copy)
        return false;
    m_savedCopyTime = copy->savedAt;
    answerArrived(copy->answer, false);
    return true;
}

void ResourceLoader::answerArrived(const QByteArray &body, bool fresh)
{
    m_body = body;
    std::optional<QVariant> answer = m_reader.read(body);
    if (!answer) {
        reportUnreadableAnswer(m_reader.expected);
        failWith(UNREADABLE, u"The answer is not %1"_s.arg(m_reader.expected));
        return;
    }
    if (fresh) {
        // Only an answer read in its kind's shape is kept: a captive
        // portal's sign-in page, answered with a 200, must not replace the
        // copy that would serve once the way is cut.
        if (AnswerCache *cache = m_network->answerCache(); cache && m_kind)
            cache->save(*m_kind, m_url, body);
        m_network->tellEnded(NetworkAccess::Ending::Answered);
    }
    signalComplete(*answer);
}

void ResourceLoader::failWith(const QString &code, const QString &message)
{
    setFaultObject({code, message});
    emit fault(faultObject());
}

void ResourceLoader::discardLoad()
{
    if (!m_reply)
        return;
    QNetworkReply *reply = m_reply.data();
    m_reply = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}
