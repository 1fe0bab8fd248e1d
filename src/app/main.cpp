// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "app/Launcher.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQuickStyle>
#include <QtQml/QQmlExtensionPlugin>
#include <QQuickWindow>

#include <unistd.h>

#ifdef WAYFINCH_INSPECTOR
#include "remote/RemoteStartup.h"
#endif

Q_IMPORT_QML_PLUGIN(WayfinchPlugin)

namespace {
// The offscreen platform has no OpenGL for a web engine to share, and the
// terms pop-up does not make a web view there.
bool offscreenPlatform(int argc, char *argv[])
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "-platform") == 0 || qstrcmp(argv[i], "--platform") == 0)
            return qstrcmp(argv[i + 1], "offscreen") == 0;
    }
    return qgetenv("QT_QPA_PLATFORM") == "offscreen";
}
}

int main(int argc, char *argv[])
{
    QGuiApplication::setOrganizationName(QStringLiteral("Wayfinch"));
    QGuiApplication::setApplicationName(QStringLiteral("Wayfinch"));
    QGuiApplication::setApplicationVersion(QStringLiteral(WAYFINCH_VERSION));
    {
        QCommandLineParser information;
#ifdef WAYFINCH_INSPECTOR
        RemoteStartup::addOptions(information);
#endif
        Launcher::answerInformationRequests(information, argc, argv);
    }

    // The terms page's web engine refuses to start as root unless its
    // sandbox is off; any other user keeps the sandbox.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The terms page's web engine shares OpenGL contexts with the window, which
    // must be asked for before the application object exists (what
    // QtWebView::initialize() does; linking its library instead would load
    // the engine at start-up on every platform, offscreen included).
    if (!offscreenPlatform(argc, argv)) {
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGLRhi);
    }
    QGuiApplication application(argc, argv);
    // Wayland matches the window to its desktop entry, and so to its icon, by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(WAYFINCH_APP_ID));
    QQuickStyle::setStyle(QStringLiteral("Material"));

    Launcher launcher;
#ifdef WAYFINCH_INSPECTOR
    RemoteStartup inspector(launcher);
#endif
    launcher.configure(application);
#ifdef WAYFINCH_INSPECTOR
    if (!inspector.configure())
        return 1;
#endif
    if (!launcher.start())
        return 1;
#ifdef WAYFINCH_INSPECTOR
    if (!inspector.start())
        return 1;
#endif
    return QGuiApplication::exec();
}
