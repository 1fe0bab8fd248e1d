// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

// The application as the tests run it: the real core over the demo server on
// loopback, a store in a folder of its own, and a device that hands nothing
// on (or the one a test brings). A test case keeps one rig; the server
// starts once, in initTestCase(), and each test makes a fresh application in
// init() and lets it go in cleanup(), so nothing of one test is left for the
// next. The rendered tests start theirs once, since drawing it is what costs.
//
// A start that fails says why in a warning and answers false, so that the
// test's QVERIFY stops it there.

#include "DemoServer.h"
#include "NoDevice.h"
#include "PopUpProbe.h"
#include "platform/Settings.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class AnswerCache;
class DataPerson;
class ModelLocator;
class Navigator;
class PersistentStore;
class Platform;
class Record;
class Wayfinch;

class AppRig
{
public:
    // How far the application is brought up before a test begins.
    enum class Startup {
        // As the launcher does it: the stored record restored, the master
        // data asked for.
        Initialized,
        // The stored record restored through the store's type tags, and no
        // request: for screens that need the traveller but no server.
        Restored,
        // Made and nothing more: no record read, no request sent.
        Bare,
    };
    // What has arrived from the server before a test begins.
    enum class Settled {
        Nothing,
        // The traveller's currency, which prices and search addresses carry.
        Currency,
        // The currency, the language and the tour types.
        MasterData,
    };
    struct AppOptions
    {
        Startup startup = Startup::Initialized;
        Settled settled = Settled::Nothing;
        // The tab shown once started; -1 leaves the application's own.
        int tab = -1;
    };

    // Without a device, the rig's own that offers nothing.
    explicit AppRig(Platform *device = nullptr);
    ~AppRig();
    AppRig(const AppRig &) = delete;
    AppRig &operator=(const AppRig &) = delete;

    // From initTestCase(); the settings point at the server from then on.
    bool startServer();
    bool startServer(const DemoServer::Options &options);
    // A server that keeps the bookings it takes in a database file (at
    // bookingsPath()), for tests that read what it stored.
    bool startServerKeepingBookings();
    QString bookingsPath() const;

    // A fresh store, model and application; from init(), or from
    // initTestCase() where the case shares one application. (Overloads, as
    // a nested struct with member initializers cannot be a default argument.)
    bool startApp();
    bool startApp(const AppOptions &options);
    // The application, its model and store go, and the server's canned
    // answers with them; the store's file stays until the next start.
    void stopApp();
    // Stopped and started again over the same store file, as after the
    // traveller closed the app and opened it again, with the last start's options.
    bool restartApp();

    Wayfinch *app() const { return m_app.get(); }
    ModelLocator *model() const { return m_model.get(); }
    DataPerson *person() const;
    PopUpManager *popUps() const;
    PersistentStore *store() const { return m_store.get(); }
    // Chooses the server's language with that code as the More screen does;
    // true once the interface speaks it.
    bool chooseLanguage(const QString &code);
    QString storePath() const;
    DemoServer &server() { return m_server; }
    const DemoServer &server() const { return m_server; }
    QString base() const;
    Settings *settings() { return &m_settings; }
    Platform *device() const { return m_device; }

    // The endpoint answers with a server error from now on, after delayMs.
    // (A dropped connection is asked once more by the network layer itself,
    // which would blur the count of requests.)
    void failWithServerError(const QString &endpoint, int delayMs = 0);

    // The answer cache every application made from now on keeps its
    // answers in, as the launcher hands it; null: none. Not owned.
    void useAnswerCache(AnswerCache *cache) { m_answerCache = cache; }

    // Makes this the traveller's currency, in the record and the display alike.
    void selectCurrency(const Record &currency);

    // What a test reads off the open pop-ups.
    PopUp *topPopUp() const { return popUps()->topPopUp(); }
    Alert *topAlert() const { return PopUpProbe::topAlert(popUps()); }
    // The top-most pop-up, if it is a T.
    template<typename T>
    T *top() const
    {
        return PopUpProbe::top<T>(popUps());
    }
    bool waitUntilIdle() const { return PopUpProbe::waitUntilIdle(popUps()); }
    // The busy indicator is up.
    bool busy() const { return LoaderMessage::current(popUps()) != nullptr; }

    // The view-model of the screen on top of a tab's stack, if it is a T.
    template<typename T>
    static T *topScreen(Navigator *navigator)
    {
        return qobject_cast<T *>(topViewModel(navigator));
    }

    // The request targets the server logged that hold piece, in arrival order.
    QStringList requestsWith(const QString &piece) const;
    // The request target the server logs for an address the app loads.
    static QString targetOf(const QString &address);

private:
    static QObject *topViewModel(Navigator *navigator);
    bool bringUp();
    bool settle(Settled settled);

    // The folder outlives the server that keeps its database there.
    QTemporaryDir m_serverFolder;
    DemoServer m_server;
    Settings m_settings;
    NoDevice m_noDevice;
    Platform *m_device;
    std::unique_ptr<QTemporaryDir> m_storeFolder;
    std::unique_ptr<PersistentStore> m_store;
    std::unique_ptr<ModelLocator> m_model;
    std::unique_ptr<Wayfinch> m_app;
    AppOptions m_options;
    AnswerCache *m_answerCache = nullptr;
};
