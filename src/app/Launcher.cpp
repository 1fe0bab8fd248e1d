// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "app/Launcher.h"

#include "app/EmbeddedDemoServer.h"
#include "app/PoppedScreenSweep.h"
#include "platform/FakeDevicePlatform.h"
#include "platform/HandoffRecorder.h"
#include "platform/QtPlatform.h"
#include "platform/Settings.h"
#include "app/Wayfinch.h"
#include "model/ImageCache.h"
#include "model/ModelLocator.h"
#include "model/PersistentStore.h"
#include "task/AnswerCache.h"
#include "task/LogCategories.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QProcessEnvironment>
#include <QQuickImageProvider>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QSettings>

// Builds the application in order of dependency and owns its parts. configure() comes before
// start(), which decides from the settings on the demo server, the device and the cache limits.
// start() then makes the store, device, answer cache, model and application object, and the QML
// window last. Later parts are handed plain pointers to earlier ones, so the order of the members,
// undone in reverse on destruction, keeps those pointers valid.
Launcher::Launcher()
    : m_commandLine(std::make_unique<QCommandLineParser>())
    , m_settings(std::make_unique<Settings>())
{
}

// The engine goes first: its QML still refers to the application object.
Launcher::~Launcher() = default;

QCommandLineParser &Launcher::commandLine()
{
    return *m_commandLine;
}

void Launcher::addOptions(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        QStringLiteral("Wayfinch: search, book and keep track of tours and excursions.\n"
                       "With no API base configured the embedded demo booking server is used."));
    parser.addHelpOption();
    parser.addVersionOption();
    Settings::addCommandLineOptions(parser);
}

void Launcher::answerInformationRequests(QCommandLineParser &parser, int argc, char *argv[])
{
    addOptions(parser);
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Only to find --help or --version: a window system's option reads as an
    // unknown one here, and configure() reports the truly unknown ones.
    parser.parse(arguments);
    const bool version = parser.isSet(QStringLiteral("version"));
    if (!version && !parser.isSet(QStringLiteral("help")))
        return;
    // The help's usage line names the program as it was started.
    QCoreApplication information(argc, argv);
    // Both calls end the process, so with --version and --help together only the version is
    // printed.
    if (version)
        parser.showVersion();
    parser.showHelp();
}

void Launcher::configure(QGuiApplication &application)
{
    QCommandLineParser &parser = *m_commandLine;
    addOptions(parser);
    parser.process(application);

    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The file's path is worked out from the command line and the environment, so the parser must
    // have processed its arguments by now.
    const QSettings file(Settings::settingsFilePath(parser, environment), QSettings::IniFormat);
    m_settings->readFile(file);
    m_settings->readEnvironment(environment);
    m_settings->readCommandLine(parser);
    if (m_settings->verbose())
        LogCategories::enableVerbose();
}

void Launcher::setRecordHandoffs(bool record)
{
    m_recordHandoffs = record;
}

bool Launcher::start()
{
    if (m_settings->needsDemoServer()) {
        m_demoServer = std::make_unique<EmbeddedDemoServer>();
        if (!m_demoServer->start()) {
            qCritical("The embedded demo booking server did not start: %s", qPrintable(m_demoServer->errorString()));
            return false;
        }
        // The address is known only once the server's port is bound. It must reach the settings
        // before initialize() below copies the API base into the model.
        m_settings->useDemoServer(m_demoServer->baseUrl().toString(), m_demoServer->rootUrl().toString());
    }

    m_store = std::make_unique<PersistentStore>(PersistentStore::defaultFilePath());
    if (m_settings->fakeDevice()) {
        auto fake = std::make_unique<FakeDevicePlatform>();
        // Taken before the move: afterwards m_device knows the object only as a Platform, and
        // fakeDevice() still needs its own type. It stays null with a real device.
        m_fakeDevice = fake.get();
        m_device = std::move(fake);
    } else {
        // A desktop demo still finds itself near tours: it replays a walk
        // through a region the demo server knows.
        const QString log = QtPlatform::positionLog(m_settings->nmeaLog(), m_demoServer != nullptr,
                                                    [] { return QtPlatform().geolocation(); });
        m_device = std::make_unique<QtPlatform>(log);
    }
    // The recorder is given the device, so it is made after it and, by the order of the members,
    // destroyed before it. From here on platform() answers with the recorder, which is why the
    // application object is made later.
    if (m_recordHandoffs)
        m_handoffRecorder = std::make_unique<HandoffRecorder>(m_device.get());
    openAnswerCache();
    m_model = std::make_unique<ModelLocator>();
    m_model->imageCache()->setMaxBytes(m_settings->pictureCacheBytes());
    m_model->imageCache()->useDiskCache(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
                                        QStringLiteral("/pictures"));
    m_wayfinch = std::make_unique<Wayfinch>(m_settings.get(), m_store.get(), platform(), m_model.get());
    // Before the first request: the master data are kept too.
    m_wayfinch->network()->setAnswerCache(m_answerCache.get());
    m_wayfinch->initialize();

    // The QML binds to the application object as it loads, so this comes after initialize().
    m_window = loadUi(m_engine, m_wayfinch.get());
    if (!m_window)
        return false;
    // The application object sees the window's events ahead of the window itself, which is how it
    // catches the back key.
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

Platform *Launcher::platform() const
{
    if (m_handoffRecorder)
        return m_handoffRecorder.get();
    return m_device.get();
}

FakeDevicePlatform *Launcher::fakeDevice() const
{
    return m_fakeDevice;
}

HandoffRecorder *Launcher::handoffRecorder() const
{
    return m_handoffRecorder.get();
}

QQuickWindow *Launcher::loadUi(QQmlApplicationEngine &engine, Wayfinch *wayfinch)
{
    // Import path, image provider and initial properties must all be set before load(): imports
    // are resolved while loading, and initial properties are applied only when the root object is
    // created.
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.addImageProvider(QStringLiteral("cache"), wayfinch->model()->imageCache()->createImageProvider());
    engine.setInitialProperties({{QStringLiteral("app"), QVariant::fromValue(wayfinch)}});
    // Every qsTr() binding reads its text again, so a new language shows at once.
    QObject::connect(wayfinch->language(), &InterfaceLanguage::languageChanged, &engine, &QQmlEngine::retranslate);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Wayfinch/app/Main.qml")));
    // The engine is its parent and deletes it.
    new PoppedScreenSweep(wayfinch, &engine);
    const QList<QObject *> roots = engine.rootObjects();
    // Null covers both a failed load, which leaves no root object, and a root that is not a
    // window. start() reports either as a failure.
    return roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.constFirst());
}

void Launcher::openAnswerCache()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/answers");
    m_answerCache = std::make_unique<AnswerCache>(folder, m_settings->offlineCacheBytes());
    // The cache is opened even with offline copies off, because clear() needs it to reach the
    // folder. m_answerCache is then null again, and start() hands the network that null.
    if (!m_settings->offlineCopies()) {
        m_answerCache->clear();
        m_answerCache.reset();
    }
}
