#include "Launcher.h"

#include "EmbeddedDemoServer.h"
#include "ImageCache.h"
#include "ModelLocator.h"
#include "NetworkAccess.h"
#include "PersistentStore.h"
#include "QtPlatform.h"
#include "Settings.h"
#include "Wayfinch.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QProcessEnvironment>
#include <QQuickImageProvider>
#include <QQuickWindow>
#include <QSettings>

Launcher::Launcher()
    : m_settings(std::make_unique<Settings>())
{
}

// The engine goes first: its QML still refers to the application object.
Launcher::~Launcher() = default;

void Launcher::configure(QGuiApplication &application)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Wayfinch: search, book and keep track of tours and excursions.\n"
                       "With no API base configured the embedded demo booking server is used."));
    parser.addHelpOption();
    parser.addVersionOption();
    Settings::addCommandLineOptions(parser);
    parser.process(application);

    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QSettings file(Settings::settingsFilePath(parser, environment), QSettings::IniFormat);
    m_settings->readFile(file);
    m_settings->readEnvironment(environment);
    m_settings->readCommandLine(parser);
}

bool Launcher::start()
{
    NetworkAccess::setTransferTimeout(m_settings->requestTimeoutMs());

    if (m_settings->needsDemoServer()) {
        m_demoServer = std::make_unique<EmbeddedDemoServer>();
        if (!m_demoServer->start()) {
            qCritical("The embedded demo booking server did not start: %s", qPrintable(m_demoServer->errorString()));
            return false;
        }
        m_settings->useDemoServer(m_demoServer->baseUrl().toString(), m_demoServer->rootUrl().toString());
    }

    m_store = std::make_unique<PersistentStore>(PersistentStore::defaultFilePath());
    m_platform = std::make_unique<QtPlatform>();
    m_wayfinch = std::make_unique<Wayfinch>(m_settings.get(), m_store.get(), m_platform.get(),
                                            ModelLocator::getInstance());
    m_wayfinch->initialize();

    m_window = loadUi(m_engine, m_wayfinch.get());
    if (!m_window)
        return false;
    m_window->installEventFilter(m_wayfinch.get());
    return true;
}

Settings *Launcher::settings() const
{
    return m_settings.get();
}

Wayfinch *Launcher::wayfinch() const
{
    return m_wayfinch.get();
}

QQuickWindow *Launcher::window() const
{
    return m_window;
}

QQuickWindow *Launcher::loadUi(QQmlApplicationEngine &engine, Wayfinch *wayfinch)
{
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.addImageProvider(QStringLiteral("cache"), ImageCache::getInstance()->createImageProvider());
    engine.setInitialProperties({{QStringLiteral("app"), QVariant::fromValue(wayfinch)}});
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Wayfinch/app/Main.qml")));
    const QList<QObject *> roots = engine.rootObjects();
    return roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.constFirst());
}
