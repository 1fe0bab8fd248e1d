// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "AppRig.h"
#include "app/Wayfinch.h"
#include "model/ModelLocator.h"
#include "view/base/PopUpManager.h"
#include "view/component/Alert.h"
#include "view/component/InputFieldSearch.h"
#include "view/component/ListDropdown.h"
#include "view/component/LoaderMessage.h"
#include "view/component/SearchDatePopup.h"
#include "view/search/result/SearchResultViewModel.h"
#include "view/search/SearchViewModel.h"
#include "vo/DataPerson.h"

#include <QUrlQuery>
#include <QtTest>

using namespace Qt::StringLiterals;

using PopUpProbe::chooseRow;

// The destination search as a traveller walks it, headless, against the
// demo server: what the form shows, what the server was asked, and what the
// results screen is handed.
class TestSearchFlow : public QObject
{
    Q_OBJECT

private:
    // Declared before the view model, so it is destroyed after it: what m_search is built from
    // comes out of this rig. The server is started once for the whole class, the application anew
    // for each test.
    AppRig m_rig;
    std::unique_ptr<SearchViewModel> m_search;

    // Asked again after each step instead of keeping the pointer, because choosing a country puts
    // the list of states in the place of the list of countries.
    ListDropdown *topPicker() const { return m_rig.top<ListDropdown>(); }

    // Country and state chosen as a traveller does; false when a step fails.
    bool chooseDestination(const QString &country, const QString &state)
    {
        // Expects a form with no state chosen. With one chosen this tap opens the states at once,
        // and the country would then be looked for among the states.
        m_search->cmbWhere()->tap();
        if (!m_rig.waitUntilIdle() || !chooseRow(topPicker(), country))
            return false;
        // With items in the cart, choosing another country raises a question instead of loading
        // states. The helper does not answer it and reports a failed step.
        if (m_rig.topAlert())
            return false;
        // The order of the two operands matters: topPicker() is evaluated only after the wait,
        // when the states have arrived and their list is on top.
        return m_rig.waitUntilIdle() && chooseRow(topPicker(), state);
    }

    // Empty records are enough, since the tests here look only at how many items the cart has and
    // at the badge that shows this number.
    void fillCart(int items)
    {
        for (int i = 0; i < items; ++i)
            m_rig.person()->addCartItem(Record::create());
    }

private slots:
    // One server for all tests, so its request log runs on from test to test. That is why init()
    // clears it.
    void initTestCase() { QVERIFY(m_rig.startServer()); }

    void init()
    {
        // The stored currency and language go into the search address.
        QVERIFY(m_rig.startApp({.settled = AppRig::Settled::MasterData}));
        // Built by hand from the parts of the running application, so it must come after
        // startApp(). A failed QVERIFY above leaves init() before these calls are made.
        m_search = std::make_unique<SearchViewModel>(m_rig.app()->model(), m_rig.popUps(), m_rig.settings(),
                                                     m_rig.app()->cart(), m_rig.app()->vn2(), m_rig.app()->network(),
                                                     m_rig.app()->platform());
        // Start-up may ask the server for things of its own. Emptying the log last lets the tests
        // count requests from zero and compare the whole log with what the form sent.
        m_rig.server().clearRequestLog();
    }

    void cleanup()
    {
        // Pop-ups go with their application; each test makes its own.
        m_search.reset();
        // Comes after the view model is gone, since that was given the application's cart,
        // navigator, network and platform objects.
        m_rig.stopApp();
    }

    void theFormStartsWithItsPlaceholders()
    {
        // A field with no selection shows its placeholder as its text, so later tests compare with
        // these same words to see that a field was cleared.
        QCOMPARE(m_search->cmbWhere()->text(), u"Where"_s);
        QCOMPARE(m_search->cmbWhen()->text(), u"When"_s);
        QCOMPARE(m_search->cmbWhat()->text(), u"What"_s);
        QVERIFY(m_search->cmbSearch()->isEditable());
        QVERIFY(m_search->cmbPromo()->isEditable());
        // Where is filled by tapping and choosing from lists; Search and Promo take typed text.
        QVERIFY(!m_search->cmbWhere()->isEditable());
        // Null stands for "never loaded". The failure test checks for the same null after a failed
        // country request, and the reset test checks that a loaded list is still there.
        QVERIFY(m_search->dataCountry().isNull());
    }

    // Walks one search from the empty form to the results. Each choice supplies the address of the
    // next request: the country gives link_state, the state gives link for its activities and
    // linksearch for the search itself.
    void countryStateActivitySearchDeliversTheFirstPage()
    {
        m_search->cmbWhere()->tap();
        // Checked before any waiting, so the loader must come up within the tap and not with the
        // answer.
        QVERIFY(LoaderMessage::current(m_rig.popUps()));
        QVERIFY(m_rig.waitUntilIdle());
        QCOMPARE(m_rig.requestsWith(u"act=country"_s).size(), 1);
        ListDropdown *countries = topPicker();
        QVERIFY(countries);
        // The mode tells the two steps apart: countries come as "onebutton", states as
        // "twobutton", and from the states back() leads to the countries.
        QCOMPARE(countries->mode(), u"onebutton"_s);
        QCOMPARE(countries->title(), QString());
        QCOMPARE(countries->labelField(), u"country"_s);
        QVERIFY(countries->rows().contains(u"Indonesia"_s));
        // Taken out of the list before the choice, because the picker is replaced afterwards. The
        // contains() check above rules out an index of -1.
        const Record indonesia = countries->dataList().recordAt(int(countries->rows().indexOf(u"Indonesia"_s)));

        QVERIFY(chooseRow(countries, u"Indonesia"_s));
        // The model has the new country at once, before its states have been loaded.
        QVERIFY(m_rig.model()->selectedCountry().isSameAs(indonesia));
        QVERIFY(LoaderMessage::current(m_rig.popUps()));
        QVERIFY(m_rig.waitUntilIdle());
        // Comparing whole lists proves two things: exactly one state request was made, and it went
        // to the address the country record carries, not to one put together by the form.
        QCOMPARE(m_rig.requestsWith(u"act=state"_s), QStringList{AppRig::targetOf(indonesia.text(u"link_state"_s))});
        ListDropdown *states = topPicker();
        QVERIFY(states);
        QCOMPARE(states->mode(), u"twobutton"_s);
        QCOMPARE(states->labelField(), u"name_state"_s);
        QVERIFY(chooseRow(states, u"Bali"_s));
        QCOMPARE(m_search->cmbWhere()->text(), u"Bali"_s);
        const Record bali = m_search->cmbWhere()->selectedData().value<Record>();
        // The field keeps the record itself as its data, not only the name shown, and that record
        // must be one of the loaded states. Its links are used from here on.
        QVERIFY(m_search->dataStates().indexOf(bali) >= 0);

        m_search->cmbWhat()->tap();
        QVERIFY(m_rig.waitUntilIdle());
        QCOMPARE(m_rig.requestsWith(u"act=activity"_s), QStringList{AppRig::targetOf(bali.text(u"link"_s))});
        ListDropdown *activities = topPicker();
        QCOMPARE(activities->labelField(), u"nama"_s);
        QVERIFY(activities->rows().size() > 1);
        QCOMPARE(activities->rows().first(), u"ALL"_s);
        // Row 0 is "ALL" with the index 0, so real activities begin at row 1. This is why more
        // than one row is required before record 1 is read.
        QVERIFY(activities->dataList().recordAt(0).numberEquals(u"idx_activity"_s, 0));
        const Record diving = activities->dataList().recordAt(1);
        activities->choose(1);
        QCOMPARE(m_search->cmbWhat()->text(), diving.text(u"nama"_s));

        // A search with this activity sends its identifier after the link.
        m_search->searchClick();
        QVERIFY(m_rig.waitUntilIdle());
        // The activity index follows linksearch directly, with nothing between. For an index of 7
        // the address runs linksearch, then 7, then "&idx_curr="; for "ALL" nothing stands between
        // linksearch and "&idx_curr=".
        QVERIFY(m_search->baseSearchUri().startsWith(bali.text(u"linksearch"_s) + diving.text(u"idx_activity"_s)
                                                     + u"&idx_curr="_s));
        // Takes the first results screen off again, so that the depth of 2 checked below comes
        // from the second search alone.
        m_rig.app()->vn2()->popView();

        // Tapping What again asks again; "ALL" sends no activity.
        m_search->cmbWhat()->tap();
        QVERIFY(m_rig.waitUntilIdle());
        QCOMPARE(m_rig.requestsWith(u"act=activity"_s).size(), 2);
        // The list has been loaded twice by now, and a second load must not leave a second "ALL"
        // row.
        QCOMPARE(topPicker()->rows().count(u"ALL"_s), 1);
        topPicker()->choose(0);
        QCOMPARE(m_search->cmbWhat()->text(), u"ALL"_s);

        // Emptied here so that the whole log can be compared with the one search request further
        // down.
        m_rig.server().clearRequestLog();
        m_search->searchClick();
        QVERIFY(LoaderMessage::current(m_rig.popUps()));
        QVERIFY(m_rig.waitUntilIdle());
        const QString currency = m_rig.person()->selectedCurrency().text(u"code"_s);
        const QString language = m_rig.person()->selectedLanguage().text(u"idx"_s);
        // Parameters without a value are still sent, empty and in this order. The base ends in
        // "page=" with no number, so the request for the first page is the base with "1" added.
        const QString base = bali.text(u"linksearch"_s) + u"&idx_curr="_s + currency + u"&idx_lang="_s + language
            + u"&t_find=&t_promo=&tgl1=&tgl2=&page="_s;
        QCOMPARE(m_search->baseSearchUri(), base);
        QCOMPARE(m_rig.server().requestLog(), QStringList{AppRig::targetOf(base + u"1"_s)});

        Navigator *tab = m_rig.app()->vn2();
        // The form is at index 0 and the results at index 1, hence dataAt(1) and viewModelAt(1)
        // below. A depth of 1 means that no results screen was opened.
        QCOMPARE(tab->depth(), 2);
        QCOMPARE(tab->activeScreen(), u"SearchResult"_s);
        const Record handed = tab->dataAt(1).value<Record>();
        // The results screen gets the address without a page number together with the page already
        // loaded. The log above holds one request, so showing page 1 cost no second one.
        QCOMPARE(handed.text(u"searchUri"_s), base);
        const Record page = handed.record(u"firstData"_s);
        QVERIFY(page.number(u"item"_s) > 0);
        const RecordList rows = page.list(u"data"_s);
        // Row 0 is the label and the tours start at row 1, so at least two rows are needed for the
        // loop below to check a tour.
        QVERIFY(rows.size() > 1);
        QCOMPARE(rows.recordAt(0).text(u"label"_s), u"Search Result from Bali"_s);
        QVERIFY(rows.recordAt(0).flag(u"isSearchLabel"_s));
        for (int i = 1; i < rows.size(); ++i) {
            // The label is known by the presence of the key, so a tour must not carry it even with
            // the value false.
            QVERIFY(!rows.recordAt(i).contains(u"isSearchLabel"_s));
            QVERIFY(rows.recordAt(i).record(u"country"_s).isSameAs(indonesia));
        }
        auto *results = qobject_cast<SearchResultViewModel *>(tab->viewModelAt(1));
        QVERIFY(results);
        QVERIFY(results->listData().isSameAs(rows));

        // Back on the form, everything is as it was left.
        tab->popView();
        QCOMPARE(m_search->cmbWhere()->text(), u"Bali"_s);
        QCOMPARE(m_search->cmbWhat()->text(), u"ALL"_s);
        QCOMPARE(m_search->baseSearchUri(), base);
    }

    // Follows typed text, promo code and dates through the address and reads them back from the
    // request the server logged.
    void textCodeAndPeriodReachTheServerUnchanged()
    {
        QVERIFY(chooseDestination(u"Indonesia"_s, u"Bali"_s));
        // Chosen for characters that have a meaning in an address: a bare "&" would end the
        // parameter, and "é" has to be percent-encoded.
        m_search->cmbSearch()->typed(u"Sunset & rice + café"_s);
        m_search->cmbPromo()->typed(u"BALI 10"_s);

        m_search->cmbWhen()->tap();
        auto *period = m_rig.top<SearchDatePopup>();
        QVERIFY(period);
        QVERIFY(!period->cmbTime()->hasSelection());
        // Accepted just as it opened. The dates are the pop-up's own, so the test reads them back
        // from the field instead of expecting fixed ones.
        period->selectClick();
        const DateRangeChoice chosen(m_search->cmbWhen()->selectedData().value<Record>());
        // The field shows the pop-up's label in capitals, so the expected text is raised the same
        // way.
        QCOMPARE(m_search->cmbWhen()->text(), SearchDatePopup::label(chosen.dateStart(), chosen.dateEnd()).toUpper());

        // Reopened, it shows the period it gave.
        m_search->cmbWhen()->tap();
        period = m_rig.top<SearchDatePopup>();
        QCOMPARE(period->dateStart(), chosen.dateStart());
        QCOMPARE(period->dateEnd(), chosen.dateEnd());
        period->selectClick();

        m_rig.server().clearRequestLog();
        m_search->searchClick();
        QVERIFY(m_rig.waitUntilIdle());
        QCOMPARE(m_rig.server().requestLog().size(), 1);
        // Everything after the first question mark is the query.
        const QUrlQuery query(m_rig.server().requestLog().first().section(u'?', 1));
        // All values of the name are compared with a list of one, so a parameter sent twice fails
        // as well as one cut short at the ampersand.
        QCOMPARE(query.allQueryItemValues(u"t_find"_s, QUrl::FullyDecoded), QStringList{u"Sunset & rice + café"_s});
        // The space has to arrive as %20. QUrlQuery leaves a plus sign as it is, so "BALI+10"
        // would not compare equal.
        QCOMPARE(query.allQueryItemValues(u"t_promo"_s, QUrl::FullyDecoded), QStringList{u"BALI 10"_s});
        // The C locale keeps the month names English whatever the language of the machine: 5 March
        // 2031 becomes 2031-Mar-05.
        QCOMPARE(query.queryItemValue(u"tgl1"_s),
                 QLocale::c().toString(chosen.dateStart().date(), u"yyyy-MMM-dd"_s));
        QCOMPARE(query.queryItemValue(u"tgl2"_s), QLocale::c().toString(chosen.dateEnd().date(), u"yyyy-MMM-dd"_s));
        QCOMPARE(query.queryItemValue(u"page"_s), u"1"_s);
        // Nothing was found with that text: the results screen comes all the same.
        QCOMPARE(m_rig.app()->vn2()->activeScreen(), u"SearchResult"_s);
    }

    void choosingAStateClearsPeriodAndActivity()
    {
        QVERIFY(chooseDestination(u"Indonesia"_s, u"Bali"_s));
        m_search->cmbWhat()->tap();
        QVERIFY(m_rig.waitUntilIdle());
        // Row 1 is the first real activity, row 0 being "ALL".
        topPicker()->choose(1);
        m_search->cmbWhen()->tap();
        m_rig.top<SearchDatePopup>()->selectClick();
        QVERIFY(m_search->cmbWhen()->hasSelection());

        // With a state chosen, Where opens the states at once.
        const int requests = int(m_rig.server().requestLog().size());
        m_search->cmbWhere()->tap();
        // Compared without waiting: the states are already held, so the tap opens the picker by
        // itself and sends nothing.
        QCOMPARE(int(m_rig.server().requestLog().size()), requests);
        QCOMPARE(topPicker()->mode(), u"twobutton"_s);
        // Whichever state comes first will do, so the expected name is read from the same list.
        topPicker()->choose(0);
        QCOMPARE(m_search->cmbWhere()->text(), m_search->dataStates().recordAt(0).text(u"name_state"_s));
        // The activities were loaded from the link of the state chosen before, so a kept one could
        // belong to the wrong state. The period is cleared along with it.
        QVERIFY(!m_search->cmbWhen()->hasSelection());
        QVERIFY(!m_search->cmbWhat()->hasSelection());
        QCOMPARE(m_search->cmbWhen()->text(), u"When"_s);
        QCOMPARE(m_search->cmbWhat()->text(), u"What"_s);
    }

    void changingTheCountryAsksBeforeTheCartGoes_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }

    // Both rows run the same way up to the question. The "no" row checks that nothing changed and
    // returns early; what follows that return belongs to "yes" alone.
    void changingTheCountryAsksBeforeTheCartGoes()
    {
        QFETCH(bool, yes);

        QVERIFY(chooseDestination(u"Indonesia"_s, u"Bali"_s));
        const Record indonesia = m_rig.model()->selectedCountry();
        const Record bali = m_search->cmbWhere()->selectedData().value<Record>();
        fillCart(2);
        QCOMPARE(m_rig.app()->vn3()->badgeText(), u"2"_s);
        // Connected after the cart was filled, so the two additions are not counted, only what the
        // answer to the question sets off.
        int cartUpdates = 0;
        connect(m_rig.app(), &Wayfinch::updateCart, this, [&cartUpdates] { ++cartUpdates; });

        // Back from the states leads to the countries, with no new request.
        m_rig.server().clearRequestLog();
        m_search->cmbWhere()->tap();
        topPicker()->back();
        ListDropdown *countries = topPicker();
        QVERIFY(countries);
        QCOMPARE(countries->labelField(), u"country"_s);
        QVERIFY(m_rig.server().requestLog().isEmpty());
        QVERIFY(chooseRow(countries, u"Thailand"_s));

        Alert *question = m_rig.topAlert();
        QVERIFY(question);
        QCOMPARE(question->text(), u"If you change the Country, your cart will be deleted, are you sure...?"_s);
        QCOMPARE(question->title(), u"Confirmation"_s);
        QCOMPARE(question->buttonFlags(), unsigned(Alert::YES | Alert::NO));
        // As long as the question is open nothing is sent; the states of the new country are asked
        // for only after YES.
        QVERIFY(m_rig.server().requestLog().isEmpty());

        if (!yes) {
            question->press(Alert::NO);
            QCOMPARE(m_rig.person()->myCartData().size(), 2);
            // NO leaves the old country in the model, and with the question the picker is gone
            // too: no pop-up is left open.
            QVERIFY(m_rig.model()->selectedCountry().isSameAs(indonesia));
            QCOMPARE(m_rig.app()->vn3()->badgeText(), u"2"_s);
            QCOMPARE(cartUpdates, 0);
            QVERIFY(m_rig.popUps()->popUps().isEmpty());
            QVERIFY(m_rig.server().requestLog().isEmpty());
            QCOMPARE(m_search->cmbWhere()->text(), u"Bali"_s);
            return;
        }

        question->press(Alert::YES);
        QCOMPARE(m_rig.person()->myCartData().size(), 0);
        QCOMPARE(cartUpdates, 1);
        // An empty cart has no badge text at all, which is a null string and not "0".
        QVERIFY(m_rig.app()->vn3()->badgeText().isNull());
        QCOMPARE(m_rig.model()->selectedCountry().text(u"country"_s), u"Thailand"_s);
        QVERIFY(m_rig.waitUntilIdle());
        QCOMPARE(m_rig.requestsWith(u"act=state"_s).size(), 1);
        // A state of Thailand in the list shows that the new country's states came, not the ones
        // held before.
        QVERIFY(topPicker()->rows().contains(u"Phuket"_s));

        // Cancelled, the old state stays; the search then goes to its link
        // while the entries carry the new country.
        topPicker()->cancel();
        QCOMPARE(m_search->cmbWhere()->text(), u"Bali"_s);
        m_search->searchClick();
        QVERIFY(m_rig.waitUntilIdle());
        QVERIFY(m_search->baseSearchUri().startsWith(bali.text(u"linksearch"_s)));
        const RecordList rows =
            m_rig.app()->vn2()->dataAt(1).value<Record>().record(u"firstData"_s).list(u"data"_s);
        QVERIFY(rows.size() > 1);
        // The entries take their country from the model, while the address and the label still
        // come from the state left in the Where field.
        QVERIFY(rows.recordAt(1).record(u"country"_s).isSameAs(m_rig.model()->selectedCountry()));
        QCOMPARE(rows.recordAt(0).text(u"label"_s), u"Search Result from Bali"_s);
    }

    void theSameCountryAsksNothingAndReloadsItsStates()
    {
        QVERIFY(chooseDestination(u"Indonesia"_s, u"Bali"_s));
        // The cart must hold something here: with an empty one, the missing question further down
        // would prove nothing.
        fillCart(2);
        m_rig.server().clearRequestLog();
        m_search->cmbWhere()->tap();
        topPicker()->back();
        QVERIFY(chooseRow(topPicker(), u"Indonesia"_s));
        QVERIFY(!m_rig.topAlert());
        QVERIFY(m_rig.waitUntilIdle());
        // Choosing the country already selected still loads its states again, although they were
        // held from before.
        QCOMPARE(m_rig.requestsWith(u"act=state"_s).size(), 1);
        QCOMPARE(topPicker()->mode(), u"twobutton"_s);
        QCOMPARE(m_rig.person()->myCartData().size(), 2);
    }

    void aFailedRequestLeavesTheFormAsItWas_data()
    {
        // The first column names the request that is made to fail, the second the action on the
        // form that sends it.
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QString>("step");

        QTest::newRow("country list") << "master.ashx?act=country" << "where";
        QTest::newRow("state list") << "master.ashx?act=state" << "country";
        QTest::newRow("activity list") << "master.ashx?act=activity" << "what";
        QTest::newRow("search page") << "msexcursion.ashx?act=search" << "search";
    }

    void aFailedRequestLeavesTheFormAsItWas()
    {
        QFETCH(QString, endpoint);
        QFETCH(QString, step);

        // The "where" row needs a form that has never loaded its countries; the others need a
        // destination first. Both happen before the failure is set up, so these requests still
        // succeed.
        if (step != u"where") {
            QVERIFY(chooseDestination(u"Indonesia"_s, u"Bali"_s));
            m_search->cmbSearch()->typed(u"rice"_s);
        }
        const QString where = m_search->cmbWhere()->text();
        m_rig.failWithServerError(endpoint);
        m_rig.server().clearRequestLog();

        if (step == u"where") {
            m_search->cmbWhere()->tap();
        } else if (step == u"country") {
            // With a state chosen the tap opens the states, so the way to a new state request
            // leads back to the countries and through choosing one again.
            m_search->cmbWhere()->tap();
            topPicker()->back();
            QVERIFY(chooseRow(topPicker(), u"Indonesia"_s));
        } else if (step == u"what") {
            m_search->cmbWhat()->tap();
        } else {
            m_search->searchClick();
        }
        QVERIFY(LoaderMessage::current(m_rig.popUps()));
        QVERIFY(m_rig.waitUntilIdle());
        // Exactly one request: a failed one is not repeated by itself.
        QCOMPARE(m_rig.server().requestLog().size(), 1);
        // Neither the loader nor a picker nor an alert is left on the form.
        QVERIFY(m_rig.popUps()->popUps().isEmpty());
        QCOMPARE(m_rig.app()->vn2()->depth(), 1);
        QCOMPARE(m_search->cmbWhere()->text(), where);
        QCOMPARE(m_search->cmbWhat()->text(), u"What"_s);
        QCOMPARE(m_search->cmbSearch()->text(), step == u"where" ? QString() : u"rice"_s);

        // Nothing was kept from the failure: the next tap asks again.
        m_rig.server().resetOverrides();
        if (step == u"where") {
            // A failed load must leave the list null and not empty, as on a new form. The tap that
            // follows then loads it and opens the picker.
            QVERIFY(m_search->dataCountry().isNull());
            m_search->cmbWhere()->tap();
            QVERIFY(m_rig.waitUntilIdle());
            QVERIFY(topPicker());
        }
    }

    void aSearchAnswerThatIsNoPageLeavesTheFormAsItWas()
    {
        QVERIFY(chooseDestination(u"Indonesia"_s, u"Bali"_s));
        DemoServer::Override garbage;
        // The answer arrives but is not JSON, so this fails in the reading of the body and not in
        // the transfer.
        garbage.body = "<html>busy</html>";
        m_rig.server().overrideEndpoint(u"msexcursion.ashx?act=search"_s, garbage);
        m_search->searchClick();
        QVERIFY(m_rig.waitUntilIdle());
        QCOMPARE(m_rig.app()->vn2()->depth(), 1);
    }

    void aPageWithoutItemsIsHandedOnWithoutTheLabel()
    {
        QVERIFY(chooseDestination(u"Indonesia"_s, u"Bali"_s));
        DemoServer::Override empty;
        // A well-formed page with nothing in it. Unlike the HTML answer above it counts as an
        // answer, so the results screen opens, and its list has no label row.
        empty.body = R"({"record":0,"item":0,"data":[]})";
        m_rig.server().overrideEndpoint(u"msexcursion.ashx?act=search"_s, empty);
        m_search->searchClick();
        QVERIFY(m_rig.waitUntilIdle());
        QCOMPARE(m_rig.app()->vn2()->activeScreen(), u"SearchResult"_s);
        const Record page = m_rig.app()->vn2()->dataAt(1).value<Record>().record(u"firstData"_s);
        QCOMPARE(page.list(u"data"_s).size(), 0);
    }

    void searchWithoutADestinationOnlyTellsSo()
    {
        m_search->searchClick();
        Alert *notice = m_rig.topAlert();
        QVERIFY(notice);
        QCOMPARE(notice->text(), u"Please select your destination"_s);
        QCOMPARE(notice->title(), u"Information"_s);
        QCOMPARE(notice->buttonFlags(), unsigned(Alert::OK));
        // The missing destination is noticed before anything starts: no loader and no request.
        QVERIFY(!LoaderMessage::current(m_rig.popUps()));
        QVERIFY(m_rig.server().requestLog().isEmpty());
    }

    void whatWithoutADestinationDoesNothing()
    {
        // The activities are asked for through the state's link, so without a state there is
        // nothing to ask, and unlike a search this raises no notice.
        m_search->cmbWhat()->tap();
        QVERIFY(m_rig.popUps()->popUps().isEmpty());
        QVERIFY(m_rig.server().requestLog().isEmpty());
    }

    // Where, When and What go back to their placeholders. Type, typed text, promo code, the
    // country in the model and the loaded country list all stay.
    void resetClearsTheDestinationOnly()
    {
        QVERIFY(chooseDestination(u"Indonesia"_s, u"Bali"_s));
        m_search->cmbType()->tap();
        ListDropdown *types = topPicker();
        QCOMPARE(types->title(), u"Select Type"_s);
        QCOMPARE(types->labelField(), u"name"_s);
        // The types come from the master data the application loaded at its start, so the picker
        // is there without a wait.
        QCOMPARE(types->rows().size(), m_rig.model()->dataMaster().size());
        types->choose(0);
        const QString type = m_search->cmbType()->text();
        QCOMPARE(type, m_rig.model()->dataMaster().recordAt(0).text(u"name"_s));
        m_search->cmbWhen()->tap();
        m_rig.top<SearchDatePopup>()->selectClick();
        m_search->cmbSearch()->typed(u"temple"_s);
        m_search->cmbPromo()->typed(u"X1"_s);
        const Record country = m_rig.model()->selectedCountry();

        m_search->resetClick();
        QCOMPARE(m_search->cmbWhere()->text(), u"Where"_s);
        QCOMPARE(m_search->cmbWhen()->text(), u"When"_s);
        QCOMPARE(m_search->cmbWhat()->text(), u"What"_s);
        QVERIFY(!m_search->cmbWhere()->hasSelection());
        QCOMPARE(m_search->cmbType()->text(), type);
        QCOMPARE(m_search->cmbSearch()->text(), u"temple"_s);
        QCOMPARE(m_search->cmbPromo()->text(), u"X1"_s);
        QVERIFY(m_rig.model()->selectedCountry().isSameAs(country));
        // The country list survives the reset, so the next tap on Where has it at hand.
        QVERIFY(!m_search->dataCountry().isEmpty());

        // The type is no part of the search.
        QVERIFY(chooseDestination(u"Indonesia"_s, u"Bali"_s));
        m_rig.server().clearRequestLog();
        m_search->searchClick();
        QVERIFY(m_rig.waitUntilIdle());
        // The whole logged address is searched, so neither a parameter name nor a value may
        // contain this word.
        QVERIFY(!m_rig.server().requestLog().first().contains(u"type"_s));
    }
};

// Runs with a QCoreApplication only, so nothing these tests touch may need a QGuiApplication.
QTEST_GUILESS_MAIN(TestSearchFlow)
#include "tst_searchflow.moc"
