// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "remote/RemoteCommands.h"

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>

class QJsonDocument;
class QTcpSocket;

// Lets a test drive the running application from outside: one JSON object
// per line each way over TCP, one reply line per command. It listens on the
// loopback interface only, so nothing outside the machine can reach it; and
// since any user of the machine can reach a loopback port, a connection's
// first command must be {"cmd":"hello","token":T} with the token the
// application announced, or the connection is closed.
//
// A command runs after the events already queued when it arrived (the
// answers, timers and repaints a tap set off), one command at a time.
class RemoteServer : public QObject
{
    Q_OBJECT

public:
    // A line longer than this is refused and its connection closed.
    static constexpr qsizetype MAX_LINE_BYTES = 1 << 20;

    // An empty token lets no connection in.
    RemoteServer(const RemoteContext &context, const QByteArray &token, QObject *parent = nullptr);
    ~RemoteServer() override;

    // Port 0 takes a free one. Any address but a loopback one is refused.
    bool listen(const QHostAddress &address, quint16 port);
    static bool isAllowedAddress(const QHostAddress &address);
    quint16 port() const;
    QString errorString() const;

    // Compares in a time that does not depend on where the two differ, so
    // that the answer times do not spell out the token.
    static bool sameToken(QByteArrayView given, QByteArrayView expected);

private:
    struct Connection
    {
        QByteArray buffer;
        QList<QByteArray> lines;
        bool scheduled = false;
        bool greeted = false;
    };

    void accept();
    void read(QTcpSocket *socket);
    void schedule(QTcpSocket *socket);
    void runNext(const QPointer<QTcpSocket> &socket);
    void reply(QTcpSocket *socket, const QJsonObject &answer);
    // The first command: true when it greets with the token.
    bool greets(const QJsonDocument &document) const;
    void close(QTcpSocket *socket, const QString &error);

    QTcpServer m_listener;
    RemoteCommands m_commands;
    QByteArray m_token;
    QHash<QTcpSocket *, Connection> m_connections;
    QString m_errorString;
};
