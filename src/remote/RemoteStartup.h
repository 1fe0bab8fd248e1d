// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "remote/PictureFolder.h"

#include <QByteArray>
#include <QHostAddress>
#include <QString>
#include <memory>

class Launcher;
class QCommandLineParser;
class RemoteServer;

// Puts the inspector into the application when it is asked for with
// --inspector [ADDRESS:]PORT or WAYFINCH_INSPECTOR=[ADDRESS:]PORT (the
// option wins). Port 0 takes a free one. The first line the application
// writes to its standard output is "inspector: PORT TOKEN": the port in use
// and the token a connection must greet with. The token is
// WAYFINCH_INSPECTOR_TOKEN when the caller sets it, else a fresh random one.
// Screenshots go below --inspector-dir (the application's cache folder by
// default) and nowhere else.
class RemoteStartup
{
public:
    // A token the caller sets is at least this long, of printable ASCII
    // without spaces (it is one word of the announced line).
    static constexpr qsizetype MIN_TOKEN_LENGTH = 16;
    static constexpr qsizetype MAX_TOKEN_LENGTH = 256;

    // Adds the options to the launcher's command line.
    explicit RemoteStartup(Launcher &launcher);
    // The inspector's options, for a command line read before the launcher exists.
    static void addOptions(QCommandLineParser &parser);
    ~RemoteStartup();

    // After the launcher has read its settings. False (with a message) for a
    // malformed value, an address other than a loopback one, a token unfit
    // for use or a screenshot folder that cannot be made.
    bool configure();
    bool isEnabled() const;
    // After the launcher has started: listens and announces the port and the token.
    bool start();

    // "PORT", "ADDRESS:PORT" or "[::1]:PORT". ADDRESS is "localhost" (the
    // IPv4 loopback) or a dotted IPv4 address in 127.0.0.0/8; the IPv6
    // loopback is written "[::1]".
    static bool parseListenAddress(const QString &text, QHostAddress *address, quint16 *port, QString *error);
    // 128 random bits from the system's generator, as 32 hexadecimal digits.
    static QByteArray newToken();
    static bool isUsableToken(const QByteArray &token);

private:
    Launcher &m_launcher;
    bool m_enabled = false;
    QHostAddress m_address;
    quint16 m_port = 0;
    QByteArray m_token;
    PictureFolder m_pictures;
    std::unique_ptr<RemoteServer> m_server;
};
