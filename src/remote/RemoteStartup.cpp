#include "remote/RemoteStartup.h"

#include "app/Launcher.h"
#include "remote/RemoteCommands.h"
#include "remote/RemoteServer.h"

#include <QCommandLineParser>
#include <QProcessEnvironment>
#include <QQuickWindow>
#include <cstdio>

namespace {
const QString kOption = QStringLiteral("inspector");
const QString kEnvironment = QStringLiteral("WAYFINCH_INSPECTOR");
}

RemoteStartup::RemoteStartup(Launcher &launcher)
    : m_launcher(launcher)
{
    launcher.commandLine().addOption(QCommandLineOption(
        kOption,
        QStringLiteral("Let tests drive the app over TCP on the loopback interface (port 0: a free one, "
                       "announced on the first line of standard output)."),
        QStringLiteral("[address:]port")));
}

RemoteStartup::~RemoteStartup() = default;

bool RemoteStartup::parseListenAddress(const QString &text, QHostAddress *address, quint16 *port,
                                          QString *error)
{
    const QString value = text.trimmed();
    const qsizetype colon = value.lastIndexOf(u':');
    QString host = colon < 0 ? QString() : value.left(colon);
    const QString portText = colon < 0 ? value : value.mid(colon + 1);

    bool ok = false;
    const uint number = portText.toUInt(&ok);
    if (!ok || number > 65535) {
        *error = QStringLiteral("\"%1\" is not a port (0 to 65535)").arg(portText);
        return false;
    }
    *port = quint16(number);

    if (host.startsWith(u'[') && host.endsWith(u']'))
        host = host.mid(1, host.size() - 2);
    if (host.isEmpty() || host.compare(u"localhost", Qt::CaseInsensitive) == 0) {
        *address = QHostAddress(QHostAddress::LocalHost);
    } else if (!address->setAddress(host)) {
        *error = QStringLiteral("\"%1\" is not an IP address").arg(host);
        return false;
    }
    if (!RemoteServer::isAllowedAddress(*address)) {
        *error = QStringLiteral("the inspector listens on the loopback interface only; %1 is refused")
                     .arg(address->toString());
        return false;
    }
    return true;
}

bool RemoteStartup::configure()
{
    const QCommandLineParser &parser = m_launcher.commandLine();
    QString value;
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
    m_server = std::make_unique<RemoteServer>(context);
    if (!m_server->listen(m_address, m_port)) {
        std::fprintf(stderr, "wayfinch: the inspector cannot listen: %s\n", qPrintable(m_server->errorString()));
        return false;
    }
    // Keys typed by a test go to the focused field, as on a device.
    context.window->requestActivate();
    std::printf("inspector: %u\n", unsigned(m_server->port()));
    std::fflush(stdout);
    return true;
}
