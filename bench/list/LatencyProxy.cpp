// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "LatencyProxy.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

// Relays TCP connections on loopback to a local port and holds the bytes back for a fixed time
// each way. accept pairs each client with an upstream socket of its own, and relay is set up once
// per direction. The delays are timers on the event loop, so the thread has to keep running it.
LatencyProxy::LatencyProxy(quint16 targetPort, int oneWayDelayMs, QObject *parent)
    : QObject(parent)
    , m_targetPort(targetPort)
    , m_delayMs(oneWayDelayMs)
{
    connect(&m_server, &QTcpServer::newConnection, this, &LatencyProxy::accept);
}

bool LatencyProxy::listen()
{
    // Port 0 lets the system choose a free one; port tells which after this succeeds.
    return m_server.listen(QHostAddress::LocalHost, 0);
}

quint16 LatencyProxy::port() const
{
    return m_server.serverPort();
}

void LatencyProxy::accept()
{
    while (QTcpSocket *client = m_server.nextPendingConnection()) {
        // A child of the client, so deleting the client deletes both.
        auto *upstream = new QTcpSocket(client);
        upstream->connectToHost(QHostAddress::LocalHost, m_targetPort);
        // Loopback: the connection stands at once; the delay is added to the bytes.
        if (!upstream->waitForConnected(2000)) {
            client->close();
            client->deleteLater();
            continue;
        }
        relay(client, upstream);
        relay(upstream, client);
        connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
    }
}

void LatencyProxy::relay(QTcpSocket *from, QTcpSocket *to)
{
    // Every chunk waits the same time, so they arrive in the order sent.
    connect(from, &QTcpSocket::readyRead, this, [this, from, to = QPointer<QTcpSocket>(to)] {
        const QByteArray chunk = from->readAll();
        // The target is held by a QPointer, as it may be gone when the timer fires.
        QTimer::singleShot(m_delayMs, Qt::PreciseTimer, this, [to, chunk] {
            if (to && to->state() == QAbstractSocket::ConnectedState)
                to->write(chunk);
        });
    });
    connect(from, &QTcpSocket::disconnected, this, [this, to = QPointer<QTcpSocket>(to)] {
        // The close waits as long as the bytes, so the server's last chunk reaches the client
        // first.
        QTimer::singleShot(m_delayMs, Qt::PreciseTimer, this, [to] {
            if (to)
                to->disconnectFromHost();
        });
    });
}
