// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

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

// How far past its cap a body is read, for the cap to be seen passed.
constexpr qint64 kReadAhead = 1024 * 1024;

constexpr auto kDeadlineAttribute = QNetworkRequest::Attribute(QNetworkRequest::User + 1);
constexpr auto kMaxBodyAttribute = QNetworkRequest::Attribute(QNetworkRequest::User + 2);
// The reason the manager ended a reply, kept on the reply for whoever reads it.
constexpr char kEndProperty[] = "wayfinchEnd";
// How the reply ended, kept on it for whoever reads it after its end.
constexpr char kOutcomeProperty[] = "wayfinchOutcome";

// What one request's clocks and cap need: the transfer timer, restarted
// while bytes move, the deadline's, and why the manager ended the request.
struct RequestClock
{
    enum class End { No, TransferTimeout, Deadline, TooBig };

    QTimer *transfer = nullptr;
    QTimer *deadline = nullptr;
    End end = End::No;

    void stop()
    {
        if (transfer)
            transfer->stop();
        if (deadline)
            deadline->stop();
    }
};

// Ends the reply for a reason of the manager's own, once: a second reason
// (the deadline while a too-big answer is being aborted) changes nothing.
void endFor(QNetworkReply *reply, RequestClock &clock, RequestClock::End end, const QString &reason)
{
    if (clock.end != RequestClock::End::No || reply->isFinished())
        return;
    clock.end = end;
    clock.stop();
    reply->setProperty(kEndProperty, reason);
    reply->abort();
}

QTimer *singleShotTimer(QNetworkReply *reply, int milliseconds)
{
    auto *timer = new QTimer(reply);
    timer->setSingleShot(true);
    timer->setInterval(milliseconds);
    return timer;
}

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
    // A connection cut in the middle of an answer carries the head's status
    // too, but no answer came: only an error of the content or of the
    // server's own (Qt numbers them from 200 on) is the server's answer.
    if (httpStatus > 0 && error >= QNetworkReply::ContentAccessDenied)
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

void TracedNetworkAccessManager::setDeadline(QNetworkRequest &request, int milliseconds)
{
    request.setAttribute(kDeadlineAttribute, milliseconds);
}

int TracedNetworkAccessManager::deadlineOf(const QNetworkRequest &request)
{
    return request.attribute(kDeadlineAttribute).toInt();
}

void TracedNetworkAccessManager::setMaxBodyBytes(QNetworkRequest &request, qint64 bytes)
{
    request.setAttribute(kMaxBodyAttribute, bytes);
}

qint64 TracedNetworkAccessManager::maxBodyBytesOf(const QNetworkRequest &request)
{
    return request.attribute(kMaxBodyAttribute).toLongLong();
}

TracedNetworkAccessManager::Outcome TracedNetworkAccessManager::outcomeOf(const QNetworkReply *reply)
{
    return reply->property(kOutcomeProperty).value<Outcome>();
}

QString TracedNetworkAccessManager::faultText(const QNetworkReply *reply)
{
    const QString reason = reply->property(kEndProperty).toString();
    return reason.isEmpty() ? reply->errorString() : reason;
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

    auto clock = std::make_shared<RequestClock>();
    if (timeoutMs > 0) {
        clock->transfer = singleShotTimer(reply, timeoutMs);
        connect(clock->transfer, &QTimer::timeout, reply, [reply, clock, timeoutMs] {
            endFor(reply, *clock, RequestClock::End::TransferTimeout,
                   u"no data for %1 ms (transfer time-out)"_s.arg(timeoutMs));
        });
        // Like Qt's own: the time-out counts from the last bytes that moved.
        connect(reply, &QNetworkReply::downloadProgress, clock->transfer, qOverload<>(&QTimer::start));
        connect(reply, &QNetworkReply::uploadProgress, clock->transfer, qOverload<>(&QTimer::start));
        clock->transfer->start();
    }
    if (const int deadlineMs = deadlineOf(request); deadlineMs > 0) {
        clock->deadline = singleShotTimer(reply, deadlineMs);
        connect(clock->deadline, &QTimer::timeout, reply, [reply, clock, deadlineMs] {
            endFor(reply, *clock, RequestClock::End::Deadline,
                   u"no whole answer within %1 ms (request deadline)"_s.arg(deadlineMs));
        });
        clock->deadline->start();
    }
    if (const qint64 maxBytes = maxBodyBytesOf(request); maxBytes > 0) {
        // A declared length over the cap ends the request before its body
        // comes; a body without one, as soon as it passes the cap.
        const auto tooBig = [reply, clock, maxBytes] {
            endFor(reply, *clock, RequestClock::End::TooBig,
                   u"the answer is over its cap of %1 bytes"_s.arg(maxBytes));
        };
        connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, tooBig, maxBytes] {
            bool known = false;
            const qint64 declared = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
            if (known && declared > maxBytes)
                tooBig();
        });
        // Counted on every arrival: the progress signal is sent only now and
        // then, and Qt's own thread reads on meanwhile. Nobody reads a reply
        // before it has finished, so what it holds is what has come.
        connect(reply, &QIODevice::readyRead, reply, [reply, tooBig, maxBytes] {
            if (reply->bytesAvailable() > maxBytes)
                tooBig();
        });
        connect(reply, &QNetworkReply::downloadProgress, reply, [tooBig, maxBytes](qint64 received, qint64) {
            if (received > maxBytes)
                tooBig();
        });
        // Qt's thread reads no further than a little past the cap.
        reply->setReadBufferSize(maxBytes + kReadAhead);
    }
    // Connected before the caller gets the reply: the trace and the outcome
    // come before whatever the caller makes of the end.
    connect(reply, &QNetworkReply::finished, this, [this, reply, description, clock] {
        const RequestClock::End end = clock->end;
        clock->stop();
        traceEnd(reply, description, int(end));
    });
    return reply;
}

void TracedNetworkAccessManager::traceEnd(QNetworkReply *reply, const QString &request, int end)
{
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const auto ended = RequestClock::End(end);
    // A body over its cap is no sign of a lost network, however it ended.
    const Outcome outcome = ended == RequestClock::End::TooBig
        ? Outcome::Failed
        : outcomeOf(reply->error(), status, ended != RequestClock::End::No);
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
        // Qt's own text for the manager's own ends is the one for an abort.
        qCWarning(lcNet).noquote() << request << "failed:" << LogMask::masked(faultText(reply));
        break;
    }
    reply->setProperty(kOutcomeProperty, QVariant::fromValue(outcome));
    emit requestEnded(outcome);
}
