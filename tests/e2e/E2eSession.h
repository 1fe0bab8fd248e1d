// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "DemoServer.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QProcess>
#include <QStringList>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <functional>
#include <memory>

// One end-to-end run: the demo booking server in this process, the real
// wayfinch program in another (offscreen, a fresh data folder, the fake
// device), and a connection to its inspector, greeted with the token the app
// announced. Every wait keeps this process's event loop turning, so the
// server answers the app meanwhile.
//
// Waits are generous (a loaded two-core machine is slow to start Qt Quick);
// they end as soon as their condition holds.
class E2eSession : public QObject
{
    Q_OBJECT

public:
    static constexpr int START_TIMEOUT_MS = 60000;
    static constexpr int REPLY_TIMEOUT_MS = 30000;
    static constexpr int WAIT_TIMEOUT_MS = 20000;

    struct Options
    {
        QStringList arguments;             // added after the harness's own
        QStringList environment;           // "NAME=VALUE", set after the harness's own
        bool fakeDevice = true;
        QString inspector = QStringLiteral("0"); // --inspector's value; empty: no inspector
        bool inspectorInEnvironment = false;     // WAYFINCH_INSPECTOR instead of --inspector
        QString platform = QStringLiteral("offscreen"); // empty: the caller's QT_QPA_PLATFORM / DISPLAY
        QString program;                   // empty: the wayfinch program of this build
        QString inspectorDir;              // --inspector-dir; empty: a folder of this run's own
        // No addresses given: the app starts its embedded demo server, as ./run does.
        bool embeddedServer = false;
        // The data, cache and settings folders of the last start, as the next
        // start of an installed app finds them; a fresh set otherwise.
        bool keepHome = false;
        // Called with the data folder before the app starts (to seed a store, say).
        std::function<void(const QString &dataHome)> prepare;
    };

    E2eSession();
    ~E2eSession() override;

    // Starts the server and the app and connects; false with error() when any fails.
    bool start();
    bool start(const Options &options);
    QString error() const;

    DemoServer &server();
    // XDG_DATA_HOME of the app, and where its stored traveller record lives.
    QString dataHome() const;
    QString storeFile() const;
    // What the app wrote to its standard error and its standard output so far.
    QString appOutput();
    QString standardOutput();
    // What the app announced on its first line, and the only folder it writes screenshots to.
    quint16 inspectorPort() const;
    QByteArray inspectorToken() const;
    QString inspectorFolder() const;

    // One command, one reply; {"ok":false,"error":...} when the reply does not come.
    QJsonObject send(const QJsonObject &command, int timeoutMs = REPLY_TIMEOUT_MS);
    // Any line as it is, and the next reply line.
    QJsonObject sendLine(const QByteArray &line, int timeoutMs = REPLY_TIMEOUT_MS);
    QJsonObject state();
    QJsonObject query(const QString &path);
    QJsonValue property(const QString &path, const QString &name);
    QJsonObject model();
    QStringList handoffs();
    // These answer whether the inspector did it; a refusal is logged with its reason.
    bool click(const QString &path);
    bool type(const QString &path, const QString &text);
    bool clear(const QString &path);
    bool key(const QString &name);
    // Anywhere the test likes: the app writes into its folder, the harness moves the picture on.
    bool screenshot(const QString &file);

    // Polls condition until it holds or timeoutMs passes.
    bool waitFor(const std::function<bool()> &condition, int timeoutMs = WAIT_TIMEOUT_MS);
    bool waitForVisible(const QString &path, int timeoutMs = WAIT_TIMEOUT_MS);
    bool waitForGone(const QString &path, int timeoutMs = WAIT_TIMEOUT_MS);
    // Tab selected and its top screen drawn, at rest after its slide.
    bool waitForScreen(int tab, const QString &screen, int timeoutMs = WAIT_TIMEOUT_MS);

    // Orderly end through the inspector; true when the app replied and exited with 0.
    bool quit();
    // Ends the program at once (SIGKILL), as a phone does to an app in the background.
    bool killHard();
    bool waitForExit(int timeoutMs = WAIT_TIMEOUT_MS);
    bool isRunning() const;
    // The program's process id, for a client that finds it by its process (0 when not running).
    qint64 processId() const;
    int exitCode() const;
    QProcess::ExitStatus exitStatus() const;

    // For cleanup(): when the current test failed, a screenshot and the app's
    // output go to the build's e2e-failures folder.
    void keepEvidenceOfFailure();

private:
    bool fail(const QString &message);
    bool readAnnouncement();

    DemoServer m_server;
    bool m_serverStarted = false;
    std::unique_ptr<QTemporaryDir> m_home;
    QProcess m_process;
    QTcpSocket m_socket;
    quint16 m_port = 0;
    QByteArray m_token;
    QString m_inspectorFolder;
    QByteArray m_received;
    QByteArray m_stdout;
    QByteArray m_stderr;
    QString m_error;
    int m_nextId = 1;
};
