// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "DemoServer.h"

#include "BookingApi.h"
#include "EndpointKey.h"
#include "HttpServer.h"
#include "LinkBuilder.h"
#include "RequestLog.h"

#include <QTimer>

// Runs the demo server's life cycle and answers its requests. start() checks the options, opens
// the log, binds the port, seeds the catalogue and only then starts m_http. handleRequest()
// records a request, derives its endpoint key and answers from m_overrides when the key is there,
// otherwise through m_api. A failed start leaves its message in m_errorString.
DemoServer::DemoServer(QObject *parent)
    : QObject(parent)
{
}

DemoServer::~DemoServer()
{
    // The network stops first, while everything a request may reach is still there.
    m_http.reset();
}

QString DemoServer::apiPath()
{
    return QStringLiteral("/api/");
}

bool DemoServer::start()
{
    return start(Options());
}

bool DemoServer::start(const Options &options)
{
    if (m_http)
        return fail(QStringLiteral("the server is already running"));
    // Checked before the log is opened or a port bound, so a refused start leaves nothing behind.
    if (!options.bindAddress.isLoopback() && !options.allowRemote) {
        return fail(QStringLiteral("refusing to listen on %1: not a loopback address (allow remote clients "
                                   "explicitly to do so)")
                        .arg(options.bindAddress.toString()));
    }
    auto log = std::make_unique<RequestLog>();
    QString error;
    if (!log->open(options.requestLogPath, &error))
        return fail(error);

    auto http = std::make_unique<HttpServer>(
        [this](const HttpRequest &request, const HttpReply &reply) { handleRequest(request, reply); });
    HttpLimits limits;
    limits.headerTimeout = std::chrono::milliseconds(options.headerTimeoutMs);
    limits.idleTimeout = std::chrono::milliseconds(options.idleTimeoutMs);
    limits.maxConnections = options.maxConnections;
    if (!http->listen(options.bindAddress, options.port, limits, &error))
        return fail(error);
    // Has to be stored before the signal: baseUrl() reads the address and port from m_http and is
    // empty without it.
    m_http = std::move(http);
    // Connections that arrive while the catalogue is seeded wait in the
    // kernel's queue, so a client may be told the address already.
    emit listening(baseUrl());

    auto api = std::make_unique<BookingApi>();
    if (!api->open(options.databasePath, options.seed, &error)) {
        // Gives up the port again and lets start() be retried; with m_http still set, the next
        // call would report a running server.
        m_http.reset();
        return fail(error);
    }
    m_log = std::move(log);
    m_api = std::move(api);
    m_errorString.clear();
    // Comes last because handleRequest() uses m_log and m_api without checking them.
    m_http->start();
    return true;
}

QString DemoServer::errorString() const
{
    return m_errorString;
}

QUrl DemoServer::rootUrl() const
{
    if (!m_http)
        return {};
    QHostAddress host = m_http->serverAddress();
    // A server listening everywhere is reached here through loopback.
    if (host == QHostAddress::Any || host == QHostAddress::AnyIPv4)
        host = QHostAddress::LocalHost;
    else if (host == QHostAddress::AnyIPv6)
        host = QHostAddress::LocalHostIPv6;
    return LinkBuilder::rootFor(host, m_http->serverPort());
}

QUrl DemoServer::baseUrl() const
{
    const QUrl root = rootUrl();
    // Without its leading slash the path is relative, so "api/" is resolved below the root URL.
    return root.isEmpty() ? root : root.resolved(QUrl(apiPath().mid(1)));
}

QStringList DemoServer::requestLog() const
{
    return m_log ? m_log->targets() : QStringList();
}

void DemoServer::clearRequestLog()
{
    if (m_log)
        m_log->clear();
    // The cookies are forgotten along with the logged targets, even when there is no log yet.
    m_receivedCookies.clear();
}

QByteArrayList DemoServer::receivedCookies() const
{
    return m_receivedCookies;
}

void DemoServer::overrideEndpoint(const QString &endpoint, const Override &answer)
{
    m_overrides.insert(endpoint, answer);
}

void DemoServer::resetOverrides()
{
    m_overrides.clear();
}

void DemoServer::handleRequest(const HttpRequest &request, const HttpReply &reply)
{
    // Recorded before the override look-up, so requests that get a canned answer appear in the log
    // too.
    m_log->record(request.method(), request.rawTarget());
    if (!request.cookie().isEmpty())
        m_receivedCookies.append(request.cookie());
    const QString endpoint = EndpointKey::of(request);
    const LinkBuilder links(request.localAddress(), request.localPort());
    const auto override = m_overrides.constFind(endpoint);
    // The entry stays in the table after use, so it answers later requests as well until
    // resetOverrides().
    if (override != m_overrides.constEnd()) {
        // The work is done and its answer lost, as when a connection breaks after the server acted.
        if (override->handleFirst)
            m_api->answer(endpoint, ApiContext{request, links});
        answerWithOverride(reply, *override);
        return;
    }
    reply.respond(m_api->answer(endpoint, ApiContext{request, links}));
}

void DemoServer::answerWithOverride(const HttpReply &reply, const Override &answer)
{
    // Captures copies: a delayed answer runs after this call has returned, when the override may
    // already be replaced or reset.
    const auto deliver = [reply, answer] {
        if (answer.dropConnection)
            reply.drop();
        else
            reply.respond({answer.status, answer.contentType, answer.body, answer.setCookie, answer.cutAfterBytes});
    };
    // With this object as the timer's context, a pending answer is discarded if the server is
    // destroyed first.
    if (answer.delayMs > 0)
        QTimer::singleShot(answer.delayMs, this, deliver);
    else
        deliver();
}

bool DemoServer::fail(const QString &message)
{
    m_errorString = message;
    return false;
}
