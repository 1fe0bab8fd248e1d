// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "LinkBuilder.h"

#include "DemoServer.h"

LinkBuilder::LinkBuilder(const QHostAddress &host, quint16 port)
    : m_root(rootFor(host, port).toString())
{
}

QUrl LinkBuilder::rootFor(const QHostAddress &host, quint16 port)
{
    QHostAddress address = host;
    bool mapped = false;
    const quint32 ipv4 = address.toIPv4Address(&mapped);
    if (mapped)
        address = QHostAddress(ipv4);
    // A scope id such as "%eth0" means something only on this machine.
    address.setScopeId(QString());
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(address.toString());
    url.setPort(port);
    url.setPath(QStringLiteral("/"));
    return url;
}

QString LinkBuilder::api(const QString &relative) const
{
    // The root already ends in "/", so the path's first character is dropped.
    return m_root + DemoServer::apiPath().mid(1) + relative;
}

QString LinkBuilder::root(const QString &relative) const
{
    return m_root + relative;
}
