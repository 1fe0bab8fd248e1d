// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "remote/RemoteServer.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QTcpSocket>

// Cuts the bytes of a socket into lines, queues the lines in that socket's Connection and runs
// them one by one from the event loop. read() fills the queue, schedule() posts a call to
// runNext(), and runNext() answers one line before scheduling the next. m_connections is the state
// they share: a socket without an entry is ignored by all three, so removing the entry is what
// stops a connection. Until a connection has greeted, its lines do not reach m_commands.
RemoteServer::RemoteServer(const RemoteContext &context, const QByteArray &token, QObject *parent)
    : QObject(parent)
    , m_commands(context)
    , m_token(token)
{
    connect(&m_listener, &QTcpServer::newConnection, this, &RemoteServer::accept);
}

// The sockets go with the listener, after the connection table: they must
// not report their end to a table that is gone.
RemoteServer::~RemoteServer()
{
    // The lambdas made in accept() have this object as their context, so one disconnect() per
    // socket drops them.
    for (auto it = m_connections.keyBegin(); it != m_connections.keyEnd(); ++it)
        (*it)->disconnect(this);
    m_connections.clear();
}

bool RemoteServer::isAllowedAddress(const QHostAddress &address)
{
    return address.isLoopback();
}

bool RemoteServer::sameToken(QByteArrayView given, QByteArrayView expected)
{
    // Every byte of the expected token is looked at, whatever was given.
    unsigned difference = given.size() == expected.size() ? 0 : 1;
    // The size flag catches a longer text whose beginning matches: "abcd" against "abc" differs in
    // no byte looked at, but starts with difference 1. A shorter one is compared with inverted
    // bytes, which never match.
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const char other = i < given.size() ? given[i] : char(~expected[i]);
        difference |= unsigned(static_cast<unsigned char>(other ^ expected[i]));
    }
    // Two empty texts would pass the loop without a difference, hence the second condition.
    return difference == 0 && !expected.isEmpty();
}

bool RemoteServer::listen(const QHostAddress &address, quint16 port)
{
    if (!isAllowedAddress(address)) {
        m_errorString = QStringLiteral("the inspector listens on the loopback interface only; %1 is refused")
                            .arg(address.toString());
        return false;
    }
    if (!m_listener.listen(address, port)) {
        m_errorString = m_listener.errorString();
        return false;
    }
    return true;
}

quint16 RemoteServer::port() const
{
    // The port really bound, which matters when listen() was given 0.
    return m_listener.serverPort();
}

QString RemoteServer::errorString() const
{
    return m_errorString;
}

void RemoteServer::accept()
{
    // One newConnection signal may stand for several waiting sockets, so the queue is emptied
    // here.
    while (QTcpSocket *socket = m_listener.nextPendingConnection()) {
        if (!isAllowedAddress(socket->peerAddress())) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // The entry must exist before the signals are connected, because read() drops the data of
        // a socket it does not find.
        m_connections.insert(socket, Connection());
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_connections.remove(socket);
            socket->deleteLater();
        });
    }
}

void RemoteServer::read(QTcpSocket *socket)
{
    auto it = m_connections.find(socket);
    if (it == m_connections.end())
        return;
    it->buffer.append(socket->readAll());
    qsizetype end;
    // With "A\r\n\nB" in the buffer, "A" is queued, the blank line is skipped and "B" waits for
    // its newline.
    while ((end = it->buffer.indexOf('\n')) >= 0) {
        const QByteArray line = it->buffer.left(end).trimmed();
        it->buffer.remove(0, end + 1);
        if (!line.isEmpty())
            it->lines.append(line);
    }
    // What remains is a line whose end has not come; without a limit, a peer that sends no newline
    // could grow the buffer forever.
    if (it->buffer.size() > MAX_LINE_BYTES) {
        close(socket, QStringLiteral("line too long"));
        return;
    }
    schedule(socket);
}

void RemoteServer::schedule(QTcpSocket *socket)
{
    auto it = m_connections.find(socket);
    // At most one call per connection is pending; further lines wait in the queue.
    if (it == m_connections.end() || it->scheduled || it->lines.isEmpty())
        return;
    it->scheduled = true;
    // Queued behind what is already waiting, so the command sees the app
    // after everything its previous command set off has been handled.
    QMetaObject::invokeMethod(
        this, [this, guard = QPointer<QTcpSocket>(socket)] { runNext(guard); }, Qt::QueuedConnection);
}

void RemoteServer::runNext(const QPointer<QTcpSocket> &socket)
{
    if (!socket)
        return;
    auto it = m_connections.find(socket.data());
    if (it == m_connections.end())
        return;
    // Cleared before the line runs, or the schedule() at the end would return early and the queue
    // would stall.
    it->scheduled = false;
    if (it->lines.isEmpty())
        return;
    const QByteArray line = it->lines.takeFirst();

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    const QJsonObject command = document.object();
    QJsonObject answer;
    // A later hello is checked again, so a wrong token closes even a connection that has greeted.
    if (!it->greeted || command.value(QStringLiteral("cmd")).toString() == u"hello") {
        if (!greets(document)) {
            close(socket.data(), QStringLiteral("the first command must be {\"cmd\":\"hello\",\"token\":T} "
                                                "with the token of the inspector's line"));
            return;
        }
        it->greeted = true;
        answer = {{QStringLiteral("ok"), true}};
    } else if (!document.isObject()) {
        // Valid JSON such as [1] has no parse error and gets the first message. The connection
        // stays open in both cases.
        answer = {{QStringLiteral("ok"), false},
                  {QStringLiteral("error"), error.error == QJsonParseError::NoError
                                                ? QStringLiteral("a command is one JSON object")
                                                : QStringLiteral("not JSON: %1").arg(error.errorString())}};
    } else {
        answer = m_commands.run(command);
    }
    if (command.contains(QStringLiteral("id")))
        answer.insert(QStringLiteral("id"), command.value(QStringLiteral("id")));
    // The command may have ended the connection (a tap that quits, say).
    if (!socket)
        return;
    reply(socket.data(), answer);
    if (m_commands.quitRequested()) {
        // Waits up to two seconds, since after exitApplication() no one would send the rest.
        if (socket->bytesToWrite() > 0)
            socket->waitForBytesWritten(2000);
        m_commands.exitApplication();
        return;
    }
    schedule(socket.data());
}

bool RemoteServer::greets(const QJsonDocument &document) const
{
    const QJsonObject command = document.object();
    const QJsonValue token = command.value(QStringLiteral("token"));
    return command.value(QStringLiteral("cmd")).toString() == u"hello" && token.isString()
        && sameToken(token.toString().toUtf8(), m_token);
}

void RemoteServer::close(QTcpSocket *socket, const QString &error)
{
    reply(socket, {{QStringLiteral("ok"), false}, {QStringLiteral("error"), error}});
    // Iterators to this entry are invalid from here on, so callers return right after close().
    m_connections.remove(socket);
    // Read away what came behind: a socket closed over unread input is reset, and the reply lost with it.
    socket->readAll();
    socket->disconnectFromHost();
}

void RemoteServer::reply(QTcpSocket *socket, const QJsonObject &answer)
{
    // Compact output holds no raw newline, as JSON escapes those in strings, so the added one ends
    // the reply.
    socket->write(QJsonDocument(answer).toJson(QJsonDocument::Compact) + '\n');
    // At once: a tap that ended the application leaves no event loop to send it later.
    socket->flush();
}
