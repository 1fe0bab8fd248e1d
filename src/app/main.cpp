#include "Launcher.h"

#include <QGuiApplication>
#include <QQuickStyle>
#include <QtQml/QQmlExtensionPlugin>

#ifdef WAYFINCH_INSPECTOR
#include "InspectorStartup.h"
#endif

Q_IMPORT_QML_PLUGIN(WayfinchPlugin)

int main(int argc, char *argv[])
{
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
