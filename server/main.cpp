// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

// wayfinch-demo-server: the demo booking server as a program of its own.
#include "DemoServer.h"
#include "ServerCommandLine.h"

#include <QGuiApplication>

#include <cstdio>

// Runs the demo server as a console program: it reads the command line, starts the server, prints
// its base address on standard output and then serves from the Qt event loop. The exit status is 0
// after help, 2 for a refused command line and 1 when the server does not start.
int main(int argc, char *argv[])
{
    // Pictures are drawn without any display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("wayfinch-demo-server"));

    ServerCommandLine commandLine;
    switch (commandLine.parse(QGuiApplication::arguments())) {
    case ServerCommandLine::Result::Help:
        std::fputs(qPrintable(commandLine.helpText()), stdout);
        return 0;
    case ServerCommandLine::Result::Error:
        std::fprintf(stderr, "wayfinch-demo-server: %s\n%s", qPrintable(commandLine.errorText()),
                     qPrintable(commandLine.helpText()));
        return 2;
    case ServerCommandLine::Result::Run:
        break;
    }

    DemoServer server;
    if (!server.start(commandLine.options())) {
        std::fprintf(stderr, "wayfinch-demo-server: %s\n", qPrintable(server.errorString()));
        return 1;
    }
    std::printf("%s\n", server.baseUrl().toString().toUtf8().constData());
    // Output to a pipe is held in a buffer, so a parent process waiting for the address might not
    // see it without this.
    std::fflush(stdout);
    return app.exec();
}
