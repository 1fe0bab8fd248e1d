// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "ServerCommandLine.h"

namespace {

// Declares the server's options and turns the arguments into DemoServer::Options. The constructor
// registers the options with the parser; parse() then checks syntax, help, stray arguments and
// each value in turn, and stops at the first fault with its message stored for errorText().
// Options are filled in as the checks go along, so they are complete only after Result::Run. The
// option objects are built during static initialisation, so no ServerCommandLine may be created
// before that has happened.
const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port to listen on (0: any free port)."),
                                    QStringLiteral("N"), QStringLiteral("0"));
const QCommandLineOption bindOption(QStringLiteral("bind"), QStringLiteral("Address to listen on."),
                                    QStringLiteral("ADDR"), QStringLiteral("127.0.0.1"));
// With no value name given, this option is a plain switch that isSet() reads.
const QCommandLineOption remoteOption(QStringLiteral("allow-remote"),
                                      QStringLiteral("Allow a --bind address other than loopback."));
const QCommandLineOption databaseOption(QStringLiteral("db"),
                                        QStringLiteral("SQLite file to keep bookings in across restarts "
                                                       "(default: a fresh in-memory database)."),
                                        QStringLiteral("PATH"));
// There is no default here, so value() gives an empty string when the option is absent, and
// RequestLog::open() takes that as memory only.
const QCommandLineOption logOption(QStringLiteral("request-log"),
                                   QStringLiteral("Append one line per request to FILE (card data masked)."),
                                   QStringLiteral("FILE"));
const QCommandLineOption seedOption(QStringLiteral("seed"),
                                    QStringLiteral("Seed of the generated catalogue (default 1)."),
                                    QStringLiteral("N"), QStringLiteral("1"));

} // namespace

ServerCommandLine::ServerCommandLine()
{
    m_parser.setApplicationDescription(
        QStringLiteral("Wayfinch demo booking server. Prints its API base URL on the first line, then serves "
                       "until it is stopped."));
    m_parser.addHelpOption();
    m_parser.addOptions({portOption, bindOption, remoteOption, databaseOption, logOption, seedOption});
}

ServerCommandLine::Result ServerCommandLine::parse(const QStringList &arguments)
{
    // QCommandLineParser::parse() only reports faults, where process() would print and exit by
    // itself. That is also why help is tested by hand below. A faulty option wins over --help, as
    // it is found first.
    if (!m_parser.parse(arguments))
        return error(m_parser.errorText());
    if (m_parser.isSet(QStringLiteral("help")))
        return Result::Help;
    if (!m_parser.positionalArguments().isEmpty())
        return error(QStringLiteral("unexpected argument: %1").arg(m_parser.positionalArguments().first()));

    bool ok = false;
    const uint port = m_parser.value(portOption).toUInt(&ok);
    // The range must be checked before the cast: 70000 is a valid uint, but quint16 would turn it
    // into 4464.
    if (!ok || port > 65535)
        return error(QStringLiteral("--port needs a number from 0 to 65535, not \"%1\"").arg(m_parser.value(portOption)));
    m_options.port = quint16(port);

    // QHostAddress reads numeric addresses only and does no lookup, so a host name such as
    // "localhost" ends up null and is refused.
    const QHostAddress address(m_parser.value(bindOption));
    if (address.isNull())
        return error(QStringLiteral("--bind needs an IP address, not \"%1\"").arg(m_parser.value(bindOption)));
    m_options.bindAddress = address;
    m_options.allowRemote = m_parser.isSet(remoteOption);
    if (!address.isLoopback() && !m_options.allowRemote) {
        return error(QStringLiteral("--bind %1 is not a loopback address; add --allow-remote to serve other hosts")
                         .arg(address.toString()));
    }

    m_options.seed = m_parser.value(seedOption).toUInt(&ok);
    if (!ok)
        return error(QStringLiteral("--seed needs a whole number, not \"%1\"").arg(m_parser.value(seedOption)));
    m_options.databasePath = m_parser.value(databaseOption);
    m_options.requestLogPath = m_parser.value(logOption);
    return Result::Run;
}

QString ServerCommandLine::helpText() const
{
    return m_parser.helpText();
}

// Returns the result as well as storing the message, so that parse() can fail in one statement.
ServerCommandLine::Result ServerCommandLine::error(const QString &message)
{
    m_error = message;
    return Result::Error;
}
