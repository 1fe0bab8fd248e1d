// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QQmlApplicationEngine>
#include <memory>

class AnswerCache;
class EmbeddedDemoServer;
class FakeDevicePlatform;
class HandoffRecorder;
class ModelLocator;
class PersistentStore;
class Platform;
class QCommandLineParser;
class QGuiApplication;
class QQuickWindow;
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

    // The command line that configure() reads: parts of the app that are
    // not always built in add their options here first.
    QCommandLineParser &commandLine();
    // Reads the settings from the file, the environment and the command line
    // (--help and bad options end the process there).
    void configure(QGuiApplication &application);
    // Answers --help or --version, when asked, and ends the process, before
    // any window system is asked for: both work without a display. Parts of
    // the app that are not always built in add their options to the parser
    // first. Bad options are left to configure(), which alone knows the
    // window system's own options (-platform and the like).
    static void answerInformationRequests(QCommandLineParser &parser, int argc, char *argv[]);
    // From start() on, hand-offs are recorded instead of opened (set before start()).
    void setRecordHandoffs(bool record);
    // Starts the core and shows the window; returns false when either fails.
    bool start();

    Settings *settings() const;
    Wayfinch *wayfinch() const;
    QQuickWindow *window() const;
    // The device the application talks to, and its parts when they are in use.
    Platform *platform() const;
    FakeDevicePlatform *fakeDevice() const;
    HandoffRecorder *handoffRecorder() const;

    // Shows the application's QML in an engine: the module's import path, the
    // application's image cache and the application object. Returns the window.
    static QQuickWindow *loadUi(QQmlApplicationEngine &engine, Wayfinch *wayfinch);

private:
    // Browsed answers are kept in the cache folder's answers/; with offline
    // copies turned off, what earlier runs kept there is removed.
    void openAnswerCache();
    // The app's own options, --help and --version among them.
    static void addOptions(QCommandLineParser &parser);

    std::unique_ptr<QCommandLineParser> m_commandLine;
    std::unique_ptr<Settings> m_settings;
    std::unique_ptr<EmbeddedDemoServer> m_demoServer;
    std::unique_ptr<PersistentStore> m_store;
    std::unique_ptr<Platform> m_device;
    FakeDevicePlatform *m_fakeDevice = nullptr;
    std::unique_ptr<HandoffRecorder> m_handoffRecorder;
    bool m_recordHandoffs = false;
    // Outlives the application object and the engine, whose image provider reads its cache.
    std::unique_ptr<AnswerCache> m_answerCache;
    std::unique_ptr<ModelLocator> m_model;
    std::unique_ptr<Wayfinch> m_wayfinch;
    QQmlApplicationEngine m_engine;
    QQuickWindow *m_window = nullptr;
};
