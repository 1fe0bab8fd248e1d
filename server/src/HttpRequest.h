// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QPair>
#include <QString>

// One request as it came off the wire: the raw target is kept byte for byte
// (the request log needs it), path and query are decoded once. The query is
// read as RFC 3986 says: "%XX" is a byte, "+" stays a plus sign; any other
// "%" leaves the target unreadable (isValid() false).
class HttpRequest
{
public:
    HttpRequest(const QByteArray &method, const QByteArray &rawTarget);

    bool isValid() const { return m_valid; }
    QByteArray method() const { return m_method; }
    QByteArray rawTarget() const { return m_rawTarget; }
    QString path() const { return m_path; }
    QList<QPair<QString, QString>> queryItems() const { return m_query; }

    bool hasQueryItem(const QString &key) const;
    // The first value of the key, decoded; empty when missing.
    QString queryValue(const QString &key) const;

    // The address and port the client reached: every link the server hands
    // out points back there.
    void setLocalEndpoint(const QHostAddress &address, quint16 port);
    QHostAddress localAddress() const { return m_localAddress; }
    quint16 localPort() const { return m_localPort; }

    // The Cookie header as sent; empty without one. Nothing of the booking
    // interface reads it: the tests look whether a client sends one back.
    void setCookie(const QByteArray &cookie) { m_cookie = cookie; }
    QByteArray cookie() const { return m_cookie; }

private:
    QString decodeComponent(const QByteArray &encoded);

    bool m_valid = true;
    QByteArray m_method;
    QByteArray m_rawTarget;
    QString m_path;
    QList<QPair<QString, QString>> m_query;
    QHostAddress m_localAddress;
    quint16 m_localPort = 0;
    QByteArray m_cookie;
};
