#include "task/TracedNetworkAccessManager.h"

#include "task/LogCategories.h"
#include "task/LogMask.h"

#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

QString verbOf(QNetworkAccessManager::Operation operation, const QNetworkRequest &request)
{
    switch (operation) {
    case QNetworkAccessManager::HeadOperation:
        return u"HEAD"_s;
    case QNetworkAccessManager::GetOperation:
        return u"GET"_s;
    case QNetworkAccessManager::PutOperation:
        return u"PUT"_s;
    case QNetworkAccessManager::PostOperation:
        return u"POST"_s;
    case QNetworkAccessManager::DeleteOperation:
        return u"DELETE"_s;
    default:
        return QString::fromLatin1(request.attribute(QNetworkRequest::CustomVerbAttribute).toByteArray());
    }
}

// What one request's time-out needs: its timer, restarted while bytes move,
// and whether it has run out.
struct TransferClock
{
    QTimer *timer = nullptr;
    bool ranOut = false;
};

} // namespace

QString TracedNetworkAccessManager::describe(Operation operation, const QNetworkRequest &request)
{
    const QString address = QString::fromUtf8(request.url().toEncoded(QUrl::RemovePassword));
    return verbOf(operation, request) + u' ' + LogMask::masked(address);
}

TracedNetworkAccessManager::TracedNetworkAccessManager(QObject *parent)
    : QNetworkAccessManager(parent)
{
}

TracedNetworkAccessManager::Outcome TracedNetworkAccessManager::outcomeOf(QNetworkReply::NetworkError error,
                                                                          int httpStatus, bool timedOut)
{
    if (error == QNetworkReply::NoError)
        return Outcome::Answered;
    // Before the status: a request stopped once the answer's head had come
    // (a side-by-side request whose sibling failed) carries that head's
    // status, which says nothing about how the request ended.
    if (error == QNetworkReply::OperationCanceledError)
        return timedOut ? Outcome::Unreachable : Outcome::Abandoned;
    if (httpStatus > 0)
        return Outcome::HttpError;
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
        return Outcome::Unreachable;
    default:
        return Outcome::Failed;
    }
}

QNetworkReply *TracedNetworkAccessManager::createRequest(Operation operation, const QNetworkRequest &request,
                                                         QIODevice *outgoingData)
{
    QNetworkRequest untimed(request);
    const int timeoutMs = request.transferTimeout();
    untimed.setTransferTimeout(0);
    QNetworkReply *reply = QNetworkAccessManager::createRequest(operation, untimed, outgoingData);

    const QString description = describe(operation, request);
    qCDebug(lcNet).noquote() << description;

    auto clock = std::make_shared<TransferClock>();
    if (timeoutMs > 0) {
        clock->timer = new QTimer(reply);
        clock->timer->setSingleShot(true);
        clock->timer->setInterval(timeoutMs);
        connect(clock->timer, &QTimer::timeout, reply, [reply, clock] {
            clock->ranOut = true;
            reply->abort();
        });
        // Like Qt's own: the time-out counts from the last bytes that moved.
        connect(reply, &QNetworkReply::downloadProgress, clock->timer, qOverload<>(&QTimer::start));
        connect(reply, &QNetworkReply::uploadProgress, clock->timer, qOverload<>(&QTimer::start));
        clock->timer->start();
    }
    // Connected before the caller gets the reply: the trace and the outcome
    // come before whatever the caller makes of the end.
    connect(reply, &QNetworkReply::finished, this, [this, reply, description, clock, timeoutMs] {
        if (clock->timer)
            clock->timer->stop();
        traceEnd(reply, description, clock->ranOut, timeoutMs);
    });
    return reply;
}

void TracedNetworkAccessManager::traceEnd(QNetworkReply *reply, const QString &request, bool timedOut,
                                          int timeoutMs)
{
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const Outcome outcome = outcomeOf(reply->error(), status, timedOut);
    switch (outcome) {
    case Outcome::Answered:
        qCDebug(lcNet).noquote() << request << "answered" << status;
        break;
    case Outcome::Abandoned:
        qCDebug(lcNet).noquote() << request << "abandoned";
        break;
    case Outcome::HttpError:
        qCWarning(lcNet).noquote() << request << "failed: HTTP" << status
                                   << reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        break;
    default:
        // Qt's own text for a time-out is the one for an abort.
        qCWarning(lcNet).noquote() << request << "failed:"
                                   << (timedOut ? u"no data for %1 ms (transfer time-out)"_s.arg(timeoutMs)
                                                : LogMask::masked(reply->errorString()));
        break;
    }
    emit requestEnded(outcome);
}
