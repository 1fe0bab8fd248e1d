// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "remote/RemoteStartup.h"

#include "app/Launcher.h"
#include "remote/RemoteCommands.h"
#include "remote/RemoteServer.h"

#include <QCommandLineParser>
#include <QProcessEnvironment>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>
#include <array>
#include <cstdio>

namespace {
// Turns the command line and the environment into a running inspector, in two steps. configure()
// checks the address, the port, the token and the picture folder and keeps them in members;
// start() hands them to a RemoteServer and prints the line a test waits for. m_enabled links the
// two: it is set after the last check has passed, and without it start() does nothing. Not asking
// for the inspector counts as success in both.
const QString kOption = QStringLiteral("inspector");
const QString kFolderOption = QStringLiteral("inspector-dir");
const QString kEnvironment = QStringLiteral("WAYFINCH_INSPECTOR");
const QString kTokenEnvironment = QStringLiteral("WAYFINCH_INSPECTOR_TOKEN");

// The IPv4 loopback written out in full: no shortened ("127.1"), octal or
// hexadecimal spellings, which read differently to different parsers.
bool isDottedLoopback(const QString &host)
{
    static const QRegularExpression dotted(QStringLiteral("^127(\\.(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])){3}$"));
    return dotted.match(host).hasMatch();
}
}

RemoteStartup::RemoteStartup(Launcher &launcher)
    : m_launcher(launcher)
{
    addOptions(launcher.commandLine());
}

void RemoteStartup::addOptions(QCommandLineParser &parser)
{
    parser.addOption(QCommandLineOption(
        kOption,
        QStringLiteral("Let tests drive the app over TCP on the loopback interface (port 0: a free one, "
                       "announced on the first line of standard output)."),
        QStringLiteral("[address:]port")));
    parser.addOption(QCommandLineOption(
        kFolderOption,
        QStringLiteral("The folder the inspector's screenshots are written to, and no other (default: the cache "
                       "folder)."),
        QStringLiteral("folder")));
}

// Defined here because destroying the unique_ptr needs the complete RemoteServer, which the header
// only declares.
RemoteStartup::~RemoteStartup() = default;

bool RemoteStartup::parseListenAddress(const QString &text, QHostAddress *address, quint16 *port,
                                          QString *error)
{
    const QString value = text.trimmed();
    // The last colon separates the port, so "[::1]:8080" gives "[::1]" and "8080". Without the
    // brackets, "::1" gives host ":" and port 1, and is refused below.
    const qsizetype colon = value.lastIndexOf(u':');
    const QString host = colon < 0 ? QString() : value.left(colon);
    const QString portText = colon < 0 ? value : value.mid(colon + 1);

    bool ok = false;
    const uint number = portText.toUInt(&ok);
    // Checked before narrowing: 70000 fits a uint but would become port 4464 as a quint16.
    if (!ok || number > 65535) {
        *error = QStringLiteral("\"%1\" is not a port (0 to 65535)").arg(portText);
        return false;
    }
    *port = quint16(number);

    // ":8080" and "8080" both arrive here with an empty host. No name is looked up, so a resolver
    // has no say in the address.
    if (host.isEmpty() || host.compare(u"localhost", Qt::CaseInsensitive) == 0) {
        *address = QHostAddress(QHostAddress::LocalHost);
    } else if (host == u"[::1]") {
        *address = QHostAddress(QHostAddress::LocalHostIPv6);
    } else if (isDottedLoopback(host)) {
        address->setAddress(host);
    } else {
        *error = QStringLiteral("the inspector listens on the loopback interface only (127.0.0.0/8, localhost or "
                                "[::1]); \"%1\" is refused")
                     .arg(host);
        return false;
    }
    return true;
}

QByteArray RemoteStartup::newToken()
{
    std::array<quint32, 4> bits;
    // Four values of 32 bits make 16 bytes, which toHex() turns into 32 characters, within the
    // limits of isUsableToken().
    QRandomGenerator::system()->fillRange(bits.data(), bits.size());
    return QByteArray(reinterpret_cast<const char *>(bits.data()), sizeof(bits)).toHex();
}

bool RemoteStartup::isUsableToken(const QByteArray &token)
{
    if (token.size() < MIN_TOKEN_LENGTH || token.size() > MAX_TOKEN_LENGTH)
        return false;
    // Bytes of non-ASCII characters fail whether char is signed (they are negative) or unsigned
    // (they are above 0x7f).
    return std::all_of(token.cbegin(), token.cend(), [](char c) { return c > ' ' && c < 0x7f; });
}

bool RemoteStartup::configure()
{
    const QCommandLineParser &parser = m_launcher.commandLine();
    QString value;
    // An option given with an empty value still hides the environment variable, and so leaves the
    // inspector off.
    if (parser.isSet(kOption))
        value = parser.value(kOption);
    else
        value = QProcessEnvironment::systemEnvironment().value(kEnvironment);
    if (value.trimmed().isEmpty())
        return true;

    QString error;
    if (!parseListenAddress(value, &m_address, &m_port, &error)) {
        std::fprintf(stderr, "wayfinch: --inspector: %s\n", qPrintable(error));
        return false;
    }
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    m_token = environment.value(kTokenEnvironment).toUtf8();
    // A variable that is set but empty counts as not set.
    if (m_token.isEmpty()) {
        m_token = newToken();
    } else if (!isUsableToken(m_token)) {
        std::fprintf(stderr, "wayfinch: %s: a token is %d to %d printable characters without spaces\n",
                     qPrintable(kTokenEnvironment), int(MIN_TOKEN_LENGTH), int(MAX_TOKEN_LENGTH));
        return false;
    }
    const QString folder = parser.isSet(kFolderOption)
        ? parser.value(kFolderOption)
        : QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (folder.isEmpty() || !m_pictures.open(folder)) {
        std::fprintf(stderr, "wayfinch: --inspector-dir: %s\n",
                     qPrintable(folder.isEmpty() ? QStringLiteral("no folder") : m_pictures.error()));
        return false;
    }
    // Last, so that an early return leaves the inspector off.
    m_enabled = true;
    m_launcher.setRecordHandoffs(true);
    return true;
}

bool RemoteStartup::isEnabled() const
{
    return m_enabled;
}

bool RemoteStartup::start()
{
    if (!m_enabled)
        return true;
    RemoteContext context;
    context.window = m_launcher.window();
    context.app = m_launcher.wayfinch();
    context.handoffs = m_launcher.handoffRecorder();
    context.device = m_launcher.fakeDevice();
    // The server keeps a pointer to this member. m_pictures is declared before m_server and
    // therefore outlives it.
    context.pictures = &m_pictures;
    m_server = std::make_unique<RemoteServer>(context, m_token);
    if (!m_server->listen(m_address, m_port)) {
        std::fprintf(stderr, "wayfinch: the inspector cannot listen: %s\n", qPrintable(m_server->errorString()));
        return false;
    }
    // Keys typed by a test go to the focused field, as on a device.
    context.window->requestActivate();
    // Printed after listen() has succeeded, so whoever reads the line can connect at once. port()
    // gives the real number where m_port is 0.
    std::printf("inspector: %u %s\n", unsigned(m_server->port()), m_token.constData());
    // Output to a pipe is buffered; without the flush a waiting test might not see the line.
    std::fflush(stdout);
    return true;
}
