// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "AppRig.h"

#include "StoreTypes.h"
#include "app/Wayfinch.h"
#include "model/ModelLocator.h"
#include "model/PersistentStore.h"
#include "view/base/InterfaceLanguage.h"
#include "view/base/Navigator.h"
#include "vo/DataPerson.h"

#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {
// Start-up waits as long as a request may take on a loaded machine.
constexpr int SETTLE_TIMEOUT_MS = 20000;
}

// A device passed in is held as a plain pointer and not owned, so it has to outlive the rig; given
// null, m_device points at the rig's own m_noDevice member.
AppRig::AppRig(Platform *device)
    : m_device(device ? device : &m_noDevice)
{
}

AppRig::~AppRig()
{
    stopApp();
}

bool AppRig::startServer()
{
    return startServer(DemoServer::Options());
}

bool AppRig::startServer(const DemoServer::Options &options)
{
    if (!m_server.start(options)) {
        qWarning("the demo server did not start: %s", qPrintable(m_server.errorString()));
        return false;
    }
    // Reached only after a successful start, so a failed one leaves the settings as they were.
    m_settings.useDemoServer(m_server.baseUrl().toString(), m_server.rootUrl().toString());
    return true;
}

bool AppRig::startServerKeepingBookings()
{
    if (!m_serverFolder.isValid()) {
        qWarning("no folder for the bookings: %s", qPrintable(m_serverFolder.errorString()));
        return false;
    }
    DemoServer::Options options;
    // This folder is separate from the store's, so the fresh store folder that startApp() makes
    // leaves the bookings file alone.
    options.databasePath = bookingsPath();
    return startServer(options);
}

QString AppRig::bookingsPath() const
{
    return m_serverFolder.filePath(QStringLiteral("bookings.sqlite"));
}

bool AppRig::startApp()
{
    return startApp(AppOptions());
}

bool AppRig::startApp(const AppOptions &options)
{
    // The old application goes first, while its store folder still exists; the next line then
    // deletes that folder together with its file.
    stopApp();
    m_storeFolder = std::make_unique<QTemporaryDir>();
    // Kept in a member because restartApp() goes through bringUp() again with no options of its
    // own.
    m_options = options;
    return bringUp();
}

void AppRig::stopApp()
{
    // Pop-ups go with their application; each test makes its own.
    m_app.reset();
    // The application was built on raw pointers to the model and the store, so it is destroyed
    // before both.
    m_model.reset();
    m_store.reset();
    m_server.resetOverrides();
}

// Unlike stopApp(), this keeps the server's overrides, so an endpoint set to fail still fails
// after the restart. Without an earlier startApp() there is no store folder and bringUp() answers
// false.
bool AppRig::restartApp()
{
    m_app.reset();
    m_model.reset();
    m_store.reset();
    return bringUp();
}

bool AppRig::bringUp()
{
    if (!m_storeFolder || !m_storeFolder->isValid()) {
        qWarning("no folder for the store");
        return false;
    }
    m_store = std::make_unique<PersistentStore>(storePath());
    m_model = std::make_unique<ModelLocator>();
    // initialize() is not called for this choice, so the record is restored here, with the type
    // tags registered beforehand.
    if (m_options.startup == Startup::Restored) {
        StoreTypes::registerAll(*m_store);
        m_model->restoreDataPerson(m_store.get());
    }
    m_app = std::make_unique<Wayfinch>(&m_settings, m_store.get(), m_device, m_model.get());
    // Set before initialize(), so that the start-up requests already find the cache in place.
    m_app->network()->setAnswerCache(m_answerCache);
    if (m_options.startup == Startup::Initialized)
        m_app->initialize();
    if (!settle(m_options.settled))
        return false;
    if (m_options.tab >= 0)
        m_app->setSelectedIndex(m_options.tab);
    // Comes last, so that requestsWith() leaves out whatever start-up and the tab change have
    // logged so far.
    m_server.clearRequestLog();
    return true;
}

bool AppRig::settle(Settled settled)
{
    if (settled == Settled::Nothing)
        return true;
    // The condition is tried again while events are processed, so the traveller is fetched anew
    // each time and may still be null.
    const bool arrived = QTest::qWaitFor([this, settled] {
        const DataPerson *traveller = person();
        // After a restart the traveller's stored currency is there at once;
        // the display takes it over only when the currency list has answered.
        if (!traveller || traveller->selectedCurrency().isNull()
            || !m_model->selectedCurrency().isSameAs(traveller->selectedCurrency()))
            return false;
        return settled == Settled::Currency
            || (!traveller->selectedLanguage().isNull() && !m_model->dataMaster().isEmpty());
    }, SETTLE_TIMEOUT_MS);
    if (!arrived)
        qWarning("the master data did not arrive from %s", qPrintable(base()));
    return arrived;
}

DataPerson *AppRig::person() const
{
    return m_model ? m_model->dataPerson() : nullptr;
}

// Code must match exactly, case included. The result is read straight after both setters, without
// waiting for events.
bool AppRig::chooseLanguage(const QString &code)
{
    const RecordList languages = m_model->dataLanguage();
    for (int i = 0; i < languages.size(); ++i) {
        const Record record = languages.recordAt(i);
        if (record.text(u"code"_s) == code) {
            m_model->setSelectedLanguage(record);
            person()->setSelectedLanguage(record);
            return m_app->language()->name() == code;
        }
    }
    qWarning("the server lists no language %s", qPrintable(code));
    return false;
}

PopUpManager *AppRig::popUps() const
{
    return m_app ? m_app->popUpManager() : nullptr;
}

// Empty before the first startApp(); after stopApp() it still names the last store's file.
QString AppRig::storePath() const
{
    return m_storeFolder ? m_storeFolder->filePath(QStringLiteral("store.json")) : QString();
}

QString AppRig::base() const
{
    return m_server.baseUrl().toString();
}

// Lasts until stopApp() resets the overrides.
void AppRig::failWithServerError(const QString &endpoint, int delayMs)
{
    DemoServer::Override broken;
    broken.status = 500;
    broken.body = "Internal Server Error";
    broken.contentType = "text/plain";
    broken.delayMs = delayMs;
    m_server.overrideEndpoint(endpoint, broken);
}

// Both are set because settle() counts the currency as arrived only when the two agree.
void AppRig::selectCurrency(const Record &currency)
{
    person()->setSelectedCurrency(currency);
    m_model->setSelectedCurrency(currency);
}

QStringList AppRig::requestsWith(const QString &piece) const
{
    return m_server.requestLog().filter(piece);
}

// Scheme, host and port are dropped: path "/a/b" with query "act=price" gives "/a/b?act=price".
// The question mark is added even when the query is empty.
QString AppRig::targetOf(const QString &address)
{
    const QUrl url(address);
    return url.path() + u'?' + url.query(QUrl::FullyEncoded);
}

QObject *AppRig::topViewModel(Navigator *navigator)
{
    // Positions count from 0 at the bottom, so a stack of depth 3 is read at 2.
    return navigator->viewModelAt(navigator->depth() - 1);
}
