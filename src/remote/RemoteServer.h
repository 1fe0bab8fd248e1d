#pragma once

#include "remote/RemoteCommands.h"

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>

class QTcpSocket;

// Lets a test drive the running application from outside: one JSON object
// per line each way over TCP, one reply line per command. It listens on the
// loopback interface only, so nothing outside the machine can reach it.
//
// A command runs after the events already queued when it arrived (the
// answers, timers and repaints a tap set off), one command at a time.
class RemoteServer : public QObject
{
    Q_OBJECT

public:
    // A line longer than this is refused and its connection closed.
    static constexpr qsizetype MAX_LINE_BYTES = 1 << 20;

    explicit RemoteServer(const RemoteContext &context, QObject *parent = nullptr);
    ~RemoteServer() override;

    // Port 0 takes a free one. Any address but a loopback one is refused.
    bool listen(const QHostAddress &address, quint16 port);
    static bool isAllowedAddress(const QHostAddress &address);
    quint16 port() const;
    QString errorString() const;

private:
    struct Connection
    {
        QByteArray buffer;
        QList<QByteArray> lines;
        bool scheduled = false;
    };

    void accept();
    void read(QTcpSocket *socket);
    void schedule(QTcpSocket *socket);
    void runNext(const QPointer<QTcpSocket> &socket);
    void reply(QTcpSocket *socket, const QJsonObject &answer);

    QTcpServer m_listener;
    RemoteCommands m_commands;
    QHash<QTcpSocket *, Connection> m_connections;
    QString m_errorString;
};
