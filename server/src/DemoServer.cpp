#include "DemoServer.h"

#include "BookingApi.h"
#include "EndpointKey.h"
#include "HttpConnection.h"
#include "LinkBuilder.h"
#include "RequestLog.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

DemoServer::DemoServer(QObject *parent)
    : QObject(parent)
{
}

DemoServer::~DemoServer() = default;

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
    if (m_listener)
        return fail(QStringLiteral("the server is already running"));
    if (!options.bindAddress.isLoopback() && !options.allowRemote) {
        return fail(QStringLiteral("refusing to listen on %1: not a loopback address (allow remote clients "
                                   "explicitly to do so)")
                        .arg(options.bindAddress.toString()));
    }
    auto log = std::make_unique<RequestLog>();
    QString error;
    if (!log->open(options.requestLogPath, &error))
        return fail(error);

    auto *listener = new QTcpServer(this);
    if (!listener->listen(options.bindAddress, options.port)) {
        error = QStringLiteral("cannot listen on %1:%2: %3")
                    .arg(options.bindAddress.toString())
                    .arg(options.port)
                    .arg(listener->errorString());
        delete listener;
        return fail(error);
    }
    m_listener = listener;
    // Connections that arrive while the catalogue is seeded wait in this
    // thread's event queue, so a client may be told the address already.
    emit listening(baseUrl());

    auto api = std::make_unique<BookingApi>();
    if (!api->open(options.databasePath, options.seed, &error)) {
        delete m_listener;
        m_listener = nullptr;
        return fail(error);
    }
    connect(listener, &QTcpServer::newConnection, this, &DemoServer::acceptConnections);
    m_log = std::move(log);
    m_api = std::move(api);
    m_errorString.clear();
    return true;
}

QString DemoServer::errorString() const
{
    return m_errorString;
}

QUrl DemoServer::rootUrl() const
{
    if (!m_listener)
        return {};
    QHostAddress host = m_listener->serverAddress();
    // A server listening everywhere is reached here through loopback.
    if (host == QHostAddress::Any || host == QHostAddress::AnyIPv4)
        host = QHostAddress::LocalHost;
    else if (host == QHostAddress::AnyIPv6)
        host = QHostAddress::LocalHostIPv6;
    return LinkBuilder::rootFor(host, m_listener->serverPort());
}

QUrl DemoServer::baseUrl() const
{
    const QUrl root = rootUrl();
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
}

void DemoServer::overrideEndpoint(const QString &endpoint, const Override &answer)
{
    m_overrides.insert(endpoint, answer);
}

void DemoServer::resetOverrides()
{
    m_overrides.clear();
}

void DemoServer::acceptConnections()
{
    while (QTcpSocket *socket = m_listener->nextPendingConnection()) {
        auto *connection = new HttpConnection(socket, m_listener);
        connect(connection, &HttpConnection::requestReceived, this, &DemoServer::handleRequest);
    }
}

void DemoServer::handleRequest(HttpConnection *connection, const HttpRequest &request)
{
    m_log->record(request.method(), request.rawTarget());
    const QString endpoint = EndpointKey::of(request);
    const LinkBuilder links(request.localAddress(), request.localPort());
    const auto override = m_overrides.constFind(endpoint);
    if (override != m_overrides.constEnd()) {
        // The work is done and its answer lost, as when a connection breaks after the server acted.
        if (override->handleFirst)
            m_api->answer(endpoint, ApiContext{request, links});
        answerWithOverride(connection, *override);
        return;
    }
    connection->respond(m_api->answer(endpoint, ApiContext{request, links}));
}

void DemoServer::answerWithOverride(HttpConnection *connection, const Override &answer)
{
    const auto deliver = [connection, answer] {
        if (answer.dropConnection)
            connection->drop();
        else
            connection->respond({answer.status, answer.contentType, answer.body});
    };
    if (answer.delayMs > 0)
        QTimer::singleShot(answer.delayMs, connection, deliver);
    else
        deliver();
}

bool DemoServer::fail(const QString &message)
{
    m_errorString = message;
    return false;
}
