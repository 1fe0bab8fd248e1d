#include "Launcher.h"

#include <QGuiApplication>
#include <QQuickStyle>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(WayfinchPlugin)

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("Wayfinch"));
    QGuiApplication::setApplicationName(QStringLiteral("Wayfinch"));
    QGuiApplication::setApplicationVersion(QStringLiteral(WAYFINCH_VERSION));
    QQuickStyle::setStyle(QStringLiteral("Material"));

    Launcher launcher;
    launcher.configure(application);
    if (!launcher.start())
        return 1;
    return QGuiApplication::exec();
}
