// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

// What the tests of the results and the tour detail share, over the rig's
// application: the search hand-on built the way the search form builds it,
// from real requests to the demo server.

#include "AppRig.h"
#include "app/Wayfinch.h"
#include "model/ModelLocator.h"
#include "task/NetworkAccess.h"
#include "task/SearchQuery.h"
#include "task/ServerApi.h"
#include "view/search/result/SearchResultViewModel.h"
#include "vo/DataPerson.h"
#include "vo/Record.h"

#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>

#include <memory>

class BrowseFixture
{
public:
    explicit BrowseFixture(AppRig &rig)
        : m_rig(rig)
    {
    }

    // A GET through a network of its own, as an application's goes; the
    // body, or a null string.
    static QString get(const QString &address)
    {
        NetworkAccess network;
        std::unique_ptr<QNetworkReply> reply(network.manager()->get(network.request(QUrl(address))));
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        if (!finished.wait(10000) || reply->error() != QNetworkReply::NoError)
            return {};
        return QString::fromUtf8(reply->readAll());
    }

    Record country(const QString &name)
    {
        const RecordList countries = RecordList::fromJsonText(get(m_rig.settings()->countryListUrl()));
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
        m_rig.model()->setSelectedCountry(chosenCountry);

        SearchQuery query;
        query.linkSearch = chosenState.text(QStringLiteral("linksearch"));
        query.currencyCode = m_rig.person()->selectedCurrency().text(QStringLiteral("code"));
        query.languageIdx = m_rig.person()->selectedLanguage().text(QStringLiteral("idx"));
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
            m_rig.app()->vn2()->pushView(SearchResultViewModel::SCREEN, QVariant::fromValue(handOn)));
        m_rig.server().clearRequestLog();
        return results;
    }

    // The request target the server logs for an address the app loads.
    static QString target(const QString &address)
    {
        return QString::fromLatin1(QUrl(address).toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority));
    }

private:
    AppRig &m_rig;
};
