#pragma once

#include <QHostAddress>
#include <QString>
#include <memory>

class Launcher;
class RemoteServer;

// Puts the inspector into the application when it is asked for with
// --inspector [ADDRESS:]PORT or WAYFINCH_INSPECTOR=[ADDRESS:]PORT (the
// option wins). Port 0 takes a free one; the port in use is the first line
// the application writes to its standard output: "inspector: PORT".
class RemoteStartup
{
public:
    // Adds the option to the launcher's command line.
    explicit RemoteStartup(Launcher &launcher);
    ~RemoteStartup();

    // After the launcher has read its settings. False (with a message) for a
    // malformed value or an address other than a loopback one.
    bool configure();
    bool isEnabled() const;
    // After the launcher has started: listens and announces the port.
    bool start();

    // "PORT", "ADDRESS:PORT" or "[IPv6]:PORT"; "localhost" is the IPv4 loopback.
    static bool parseListenAddress(const QString &text, QHostAddress *address, quint16 *port, QString *error);

private:
    Launcher &m_launcher;
    bool m_enabled = false;
    QHostAddress m_address;
    quint16 m_port = 0;
    std::unique_ptr<RemoteServer> m_server;
};
