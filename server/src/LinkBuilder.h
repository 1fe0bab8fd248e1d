// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QHostAddress>
#include <QString>
#include <QUrl>

// Builds the addresses the server hands out, always on the host and port
// that the client reached, so links work whatever the server was bound to.
class LinkBuilder
{
public:
    LinkBuilder(const QHostAddress &host, quint16 port);

    static QUrl rootFor(const QHostAddress &host, quint16 port);

    // The API base plus a relative path and query, written as given.
    QString api(const QString &relative) const;
    QString root(const QString &relative) const;

private:
    QString m_root;
};
