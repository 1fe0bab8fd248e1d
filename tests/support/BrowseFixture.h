#pragma once

// What the flow tests of the results and the tour detail share: the real
// core over the demo server on loopback, and the search hand-on built the
// way the search form builds it, from real requests.

#include "platform/Settings.h"
#include "app/Wayfinch.h"
#include "DemoServer.h"
#include "model/ModelLocator.h"
#include "model/PersistentStore.h"
#include "NoDevice.h"
#include "task/NetworkAccess.h"
#include "task/SearchQuery.h"
#include "task/ServerApi.h"
#include "view/base/PopUpManager.h"
#include "view/component/LoaderMessage.h"
#include "view/search/result/SearchResultViewModel.h"
#include "vo/DataPerson.h"
#include "vo/Record.h"

#include <QNetworkReply>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class BrowseFixture
{
public:
    // Called from initTestCase().
    bool startServer()
    {
        if (!m_server.start()) {
            qWarning("%s", qPrintable(m_server.errorString()));
            return false;
        }
        m_settings.useDemoServer(m_server.baseUrl().toString(), m_server.rootUrl().toString());
        return true;
    }

    // Called from init(): a fresh store, model and application; the display
    // currency is settled before a test begins.
    bool startApp()
    {
        m_server.resetOverrides();
        m_dir = std::make_unique<QTemporaryDir>();
        m_store = std::make_unique<PersistentStore>(m_dir->filePath(QStringLiteral("store.json")));
        m_model = std::make_unique<ModelLocator>();
        m_app = std::make_unique<Wayfinch>(&m_settings, m_store.get(), &m_device, m_model.get());
        m_app->initialize();
        if (!QTest::qWaitFor([this] { return !m_model->selectedCurrency().isNull(); }))
            return false;
        m_server.clearRequestLog();
        return true;
    }

    // Called from cleanup().
    void stopApp()
    {
        m_app.reset();
        m_model.reset();
        m_store.reset();
        m_server.resetOverrides();
    }

    // A GET through the app's network access; the body, or a null string.
    static QString get(const QString &address)
    {
        std::unique_ptr<QNetworkReply> reply(NetworkAccess::manager()->get(NetworkAccess::request(QUrl(address))));
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        if (!finished.wait(10000) || reply->error() != QNetworkReply::NoError)
            return {};
        return QString::fromUtf8(reply->readAll());
    }

    Record country(const QString &name)
    {
        const RecordList countries = RecordList::fromJsonText(get(m_settings.countryListUrl()));
        for (int i = 0; i < countries.size(); ++i) {
            if (countries.recordAt(i).text(QStringLiteral("country")) == name)
                return countries.recordAt(i);
        }
        return {};
    }

    Record state(const Record &country, const QString &name)
    {
        const RecordList states = RecordList::fromJsonText(get(country.text(QStringLiteral("link_state"))));
        for (int i = 0; i < states.size(); ++i) {
            if (states.recordAt(i).text(QStringLiteral("name_state")) == name)
                return states.recordAt(i);
        }
        return {};
    }

    // What the search form hands the results: the search's base address and
    // its first page, each entry carrying the country and, when the page has
    // a size, a section label row naming the state at its head.
    Record searchHandOn(const QString &countryName, const QString &stateName)
    {
        const Record chosenCountry = country(countryName);
        const Record chosenState = state(chosenCountry, stateName);
        m_model->setSelectedCountry(chosenCountry);

        SearchQuery query;
        query.linkSearch = chosenState.text(QStringLiteral("linksearch"));
        query.currencyCode = m_model->dataPerson()->selectedCurrency().text(QStringLiteral("code"));
        query.languageIdx = m_model->dataPerson()->selectedLanguage().text(QStringLiteral("idx"));
        const QString base = ServerApi::searchBaseUrl(query);
        Record page = Record::fromJsonText(get(ServerApi::searchPageUrl(base, 1)));
        if (page.number(QStringLiteral("item")) > 0) {
            RecordList rows = page.list(QStringLiteral("data"));
            for (int i = 0; i < rows.size(); ++i) {
                Record entry = rows.recordAt(i);
                entry.setValue(QStringLiteral("country"), chosenCountry);
            }
            Record label = Record::create();
            label.setValue(QStringLiteral("label"), QStringLiteral("Search Result from ") + stateName);
            label.setValue(QStringLiteral("isSearchLabel"), true);
            rows.insert(0, label);
        }
        Record handOn = Record::create();
        handOn.setValue(QStringLiteral("searchUri"), base);
        handOn.setValue(QStringLiteral("firstData"), page);
        return handOn;
    }

    // The results screen pushed on the Search tab, as the search form does.
    SearchResultViewModel *pushResults(const Record &handOn)
    {
        auto *results = qobject_cast<SearchResultViewModel *>(
            m_app->vn2()->pushView(SearchResultViewModel::SCREEN, QVariant::fromValue(handOn)));
        m_server.clearRequestLog();
        return results;
    }

    // The requests whose target holds fragment, in arrival order.
    QStringList requestsWith(const QString &fragment) const
    {
        return m_server.requestLog().filter(fragment);
    }

    // The request target the server logs for an address the app loads.
    static QString target(const QString &address)
    {
        return QString::fromLatin1(QUrl(address).toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority));
    }

    bool busy() const { return LoaderMessage::current(m_app->popUpManager()) != nullptr; }

    DemoServer m_server;
    Settings m_settings;
    NoDevice m_device;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<PersistentStore> m_store;
    std::unique_ptr<ModelLocator> m_model;
    std::unique_ptr<Wayfinch> m_app;
};
