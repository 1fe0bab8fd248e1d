// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

// An API base on the loopback interface where nothing listens: a request to
// it is refused at once, as when the network is there but the server is not.

#include <QHostAddress>
#include <QString>
#include <QTcpServer>

namespace ClosedPort {

// Empty when no port could be had.
inline QString apiBase()
{
    QTcpServer listener;
    if (!listener.listen(QHostAddress::LocalHost))
        return {};
    const quint16 port = listener.serverPort();
    listener.close();
    return QStringLiteral("http://127.0.0.1:%1/api/").arg(port);
}

} // namespace ClosedPort
