// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QHostAddress>
#include <QObject>
#include <QTcpServer>

class QTcpSocket;

// A TCP relay on loopback that holds every chunk for a fixed time in each
// direction, so a server on the same machine answers as one far away does:
// a round trip costs twice the delay, whatever the request.
class LatencyProxy : public QObject
{
    Q_OBJECT

public:
    LatencyProxy(quint16 targetPort, int oneWayDelayMs, QObject *parent = nullptr);

    bool listen();
    quint16 port() const;

private:
    void relay(QTcpSocket *from, QTcpSocket *to);
    void accept();

    QTcpServer m_server;
    quint16 m_targetPort;
    int m_delayMs;
};
