#include "Launcher.h"

#include <QGuiApplication>
#include <QQuickStyle>
#include <QtQml/QQmlExtensionPlugin>
#include <QtWebView/QtWebView>

#include <unistd.h>

#ifdef WAYFINCH_INSPECTOR
#include "InspectorStartup.h"
#endif

Q_IMPORT_QML_PLUGIN(WayfinchPlugin)

int main(int argc, char *argv[])
{
    // The terms page's web engine refuses to start as root unless its
    // sandbox is off; any other user keeps the sandbox.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The web view needs its engine set up before the application object exists.
    QtWebView::initialize();
    QGuiApplication application(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("Wayfinch"));
    QGuiApplication::setApplicationName(QStringLiteral("Wayfinch"));
    QGuiApplication::setApplicationVersion(QStringLiteral(WAYFINCH_VERSION));
    QQuickStyle::setStyle(QStringLiteral("Material"));

    Launcher launcher;
#ifdef WAYFINCH_INSPECTOR
    InspectorStartup inspector(launcher);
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
