#pragma once

#include <QQmlApplicationEngine>
#include <memory>

class EmbeddedDemoServer;
class ModelLocator;
class PersistentStore;
class QGuiApplication;
class QQuickWindow;
class QtPlatform;
class Settings;
class Wayfinch;

// Puts the application together: settings, the embedded demo server when no
// booking server is configured, the stored record, the application object and
// its QML window.
class Launcher
{
public:
    Launcher();
    ~Launcher();

    // Reads the settings from the file, the environment and the command line
    // (--help and bad options end the process there).
    void configure(QGuiApplication &application);
    // Starts the core and shows the window; returns false when either fails.
    bool start();

    Settings *settings() const;
    Wayfinch *wayfinch() const;
    QQuickWindow *window() const;

    // Shows the application's QML in an engine: the module's import path, the
    // shared image cache and the application object. Returns the window.
    static QQuickWindow *loadUi(QQmlApplicationEngine &engine, Wayfinch *wayfinch);

private:
    std::unique_ptr<Settings> m_settings;
    std::unique_ptr<EmbeddedDemoServer> m_demoServer;
    std::unique_ptr<PersistentStore> m_store;
    std::unique_ptr<QtPlatform> m_platform;
    std::unique_ptr<Wayfinch> m_wayfinch;
    QQmlApplicationEngine m_engine;
    QQuickWindow *m_window = nullptr;
};
