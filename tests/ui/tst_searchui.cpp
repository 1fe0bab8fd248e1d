// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "AppRig.h"
#include "DrawnShell.h"
#include "view/component/DateComponent.h"
#include "view/component/ListDropdown.h"
#include "view/component/LoaderMessage.h"
#include "view/component/SearchDatePopup.h"
#include "view/more/booking/LookupResult.h"

#include <QQmlContext>
#include <QQmlProperty>

#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>

// Works the search form with clicks and keys on a drawn shell, then compares the drawn text with
// what is expected or with the core's own objects. One application, started in initTestCase(),
// serves all the tests, so a destination chosen in one is still there in the next: cleanup()
// closes pop-ups and pops the search tab to its first screen, but has no step that resets the
// fields. Items are looked up by object name among the visible ones, so a null result means not
// shown, and the QTRY checks wait out loading and transitions.
Q_IMPORT_QML_PLUGIN(WayfinchPlugin)

using namespace Qt::StringLiterals;
using namespace RenderedScene;

namespace {
// The visible row whose label reads text.
QQuickItem *findRow(QQuickItem *root, const QString &text)
{
    // A row without a visible rowLabel is passed over. The match is exact, case included, and with
    // two equal labels the first one listed wins.
    for (QQuickItem *row : allVisible(root, u"row"_s)) {
        if (QQuickItem *label = findVisible(row, u"rowLabel"_s); label && label->property("text") == text)
            return row;
    }
    // Also the answer while the rows are still loading, which is why tapRow() keeps asking.
    return nullptr;
}

}

// The search form and its pop-ups, rendered offscreen: the drawings load
// without warnings, carry their names, and taps and typing reach the core.
class TestSearchUi : public QObject, private DrawnShell
{
    Q_OBJECT

private:
    AppRig m_rig;

    // Polls for up to five seconds, because rows can appear after their list does; false means
    // that no such row showed or that the click failed. The search covers the whole scene, not
    // just the top pop-up, so the text should be unique among the rows on show.
    bool tapRow(const QString &text)
    {
        QQuickItem *row = nullptr;
        if (!QTest::qWaitFor([&] { return (row = findRow(scene(), text)) != nullptr; }, 5000))
            return false;
        return click(row);
    }

private slots:
    void initTestCase()
    {
        // Set before the application starts, because a default-made QLocale keeps the default in
        // force when it was made. Text formatted through it then does not depend on the machine's
        // language.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QVERIFY(m_rig.startServer());
        QVERIFY(m_rig.startApp());

        QVERIFY(drawShell(m_rig, Shown::Screens));
        QVERIFY(openTab(2, u"SearchView"_s));
    }

    // DrawnShell is a base class and m_rig a member, so on destruction the rig would go first.
    // Closing the shell here happens while the rig still exists.
    void cleanupTestCase() { closeShell(); }

    // One drawn application serves the whole case, so what a test left open closes here.
    void cleanup()
    {
        m_rig.popUps()->closeAll();
        m_rig.app()->vn2()->popToFirstView();
        // Nothing in this class clears the list, so a warning fails the cleanup of its own test
        // and of those that follow.
        QVERIFY2(warnings().isEmpty(), qPrintable(warnings().join(u'\n')));
    }

    // Has to run before a destination is chosen, since the field then reads Bali instead of Where.
    // Qt Test runs the slots in the order they are declared, so keep this one ahead of the tests
    // that fill the form.
    void theFormCarriesItsNames()
    {
        for (const QString &name : {u"cmbWhere"_s, u"cmbWhat"_s, u"cmbWhen"_s, u"cmbType"_s, u"cmbSearch"_s,
                                    u"cmbPromo"_s, u"btnSearch"_s, u"btnReset"_s, u"btnHome"_s})
            QVERIFY2(findIn(u"SearchView"_s, name), qPrintable(name));
        QCOMPARE(findIn(u"cmbWhere"_s, u"txt"_s)->property("text").toString(), u"Where"_s);
        QVERIFY(!findIn(u"cmbSearch"_s, u"btnDelete"_s));
    }

    // Where, a country, a state: each tap reaches the core and the picker is drawn.
    void aDestinationIsChosenByTaps()
    {
        QVERIFY(click(find(u"cmbWhere"_s)));
        QVERIFY(m_rig.waitUntilIdle());
        QTRY_VERIFY(find(u"listDropdown"_s));
        QVERIFY(findIn(u"listDropdown"_s, u"btnCancel"_s));
        QVERIFY(!findIn(u"listDropdown"_s, u"btnBack"_s));
        QVERIFY(!findIn(u"listDropdown"_s, u"txtEmail"_s));
        QVERIFY(tapRow(u"Indonesia"_s));
        QVERIFY(m_rig.waitUntilIdle());
        // Countries and states are both drawn as listDropdown, so the back button is what shows
        // that the states have replaced the countries.
        QTRY_VERIFY(findIn(u"listDropdown"_s, u"btnBack"_s));
        QVERIFY(tapRow(u"Bali"_s));
        QTRY_VERIFY(!find(u"listDropdown"_s));
        QCOMPARE(findIn(u"cmbWhere"_s, u"txt"_s)->property("text").toString(), u"Bali"_s);

        // The back button of the states leads to the countries.
        QVERIFY(click(find(u"cmbWhere"_s)));
        // With Bali already chosen, the picker opens at the states, not at the countries.
        QTRY_VERIFY(findIn(u"listDropdown"_s, u"btnBack"_s));
        QVERIFY(click(findIn(u"listDropdown"_s, u"btnBack"_s)));
        QTRY_VERIFY(find(u"listDropdown"_s) && !findIn(u"listDropdown"_s, u"btnBack"_s));
        QVERIFY(click(findIn(u"listDropdown"_s, u"btnCancel"_s)));
        QTRY_VERIFY(!find(u"listDropdown"_s));
        // Cancelling after a step back to the countries leaves the earlier choice in place.
        QCOMPARE(findIn(u"cmbWhere"_s, u"txt"_s)->property("text").toString(), u"Bali"_s);
    }

    void typingReachesTheFieldAndDeleteEmptiesIt()
    {
        QQuickItem *txt = findIn(u"cmbSearch"_s, u"txt"_s);
        QVERIFY(click(txt));
        // Key events go to the window's focus item, so typing before the field has focus would
        // lose letters.
        QTRY_VERIFY(txt->hasActiveFocus());
        for (const char key : {'r', 'i', 'c', 'e'})
            QTest::keyClick(window(), key);
        QCOMPARE(txt->property("text").toString(), u"rice"_s);
        // It arrived empty: no delete button while typing.
        QVERIFY(!findIn(u"cmbSearch"_s, u"btnDelete"_s));

        // Focus elsewhere and back: now it holds text, so delete is offered.
        QVERIFY(click(findIn(u"cmbPromo"_s, u"txt"_s)));
        // The focus must really have left the first field, because its delete button is decided
        // when focus comes back, not while typing.
        QTRY_VERIFY(findIn(u"cmbPromo"_s, u"txt"_s)->hasActiveFocus());
        QVERIFY(click(txt));
        QTRY_VERIFY(findIn(u"cmbSearch"_s, u"btnDelete"_s));
        QVERIFY(click(findIn(u"cmbSearch"_s, u"btnDelete"_s)));
        QCOMPARE(txt->property("text").toString(), QString());
    }

    void theDatePopUpsAreDrawnAndStep()
    {
        QVERIFY(click(find(u"cmbWhen"_s)));
        QTRY_VERIFY(find(u"searchDatePopup"_s));
        for (const QString &name : {u"cmbTime"_s, u"cmbDateStart"_s, u"cmbDateEnd"_s, u"btnSelect"_s})
            QVERIFY2(findIn(u"searchDatePopup"_s, name), qPrintable(name));
        QVERIFY(!findIn(u"searchDatePopup"_s, u"btnCancel"_s));

        QVERIFY(click(find(u"cmbTime"_s)));
        QTRY_VERIFY(find(u"listDropdownAlpha"_s));
        QVERIFY(tapRow(u"Next 7 Days"_s));
        QTRY_VERIFY(!find(u"listDropdownAlpha"_s));
        QCOMPARE(findIn(u"cmbTime"_s, u"txt"_s)->property("text").toString(), u"Next 7 Days"_s);

        QVERIFY(click(find(u"cmbDateStart"_s)));
        QTRY_VERIFY(find(u"dateComponent"_s));
        // The core object behind the drawing, so the date drawn can be compared with the date
        // held.
        auto *stepper = qobject_cast<DateComponent *>(m_rig.popUps()->topPopUp());
        QVERIFY(stepper);
        for (const QString &name : {u"btnDayUp"_s, u"btnDayDown"_s, u"btnMonthUp"_s, u"btnMonthDown"_s,
                                    u"btnYearUp"_s, u"btnYearDown"_s, u"btnOk"_s, u"btnCancel"_s})
            QVERIFY2(findIn(u"dateComponent"_s, name), qPrintable(name));
        const QDate start = stepper->currentDate().date();
        QVERIFY(click(findIn(u"dateComponent"_s, u"btnYearUp"_s)));
        // The expected date comes from the same stepDate(), so this checks that the button steps
        // the year once, not the calendar arithmetic.
        QCOMPARE(stepper->currentDate().date(), DateComponent::stepDate(start, DateComponent::Part::Year, 1));
        QCOMPARE(findIn(u"dateComponent"_s, u"lblDate"_s)->property("text").toString(), stepper->dateString());
        QVERIFY(click(findIn(u"dateComponent"_s, u"btnOk"_s)));
        QTRY_VERIFY(!find(u"dateComponent"_s));

        auto *period = qobject_cast<SearchDatePopup *>(m_rig.popUps()->topPopUp());
        QVERIFY(period);
        // The start moved on a year after the period was chosen, and the end has to follow: a
        // start of 10 March 2031 needs an end of 17 March 2031.
        QCOMPARE(period->dateEnd(), period->dateStart().addDays(7));
        // Worked out before the tap on btnSelect, so the pop-up object is not touched once it has
        // closed. The form draws the label in capitals.
        const QString label = SearchDatePopup::label(period->dateStart(), period->dateEnd()).toUpper();
        QVERIFY(click(findIn(u"searchDatePopup"_s, u"btnSelect"_s)));
        QTRY_VERIFY(!find(u"searchDatePopup"_s));
        QCOMPARE(findIn(u"cmbWhen"_s, u"txt"_s)->property("text").toString(), label);
    }

    // The results screen covers the form; back shows the form as it was.
    void searchShowsTheResultsAndBackKeepsTheForm()
    {
        // An earlier test may have left Bali chosen, and the picker would then open at the states,
        // where there is no Indonesia row to tap.
        QVERIFY(click(find(u"btnReset"_s)));
        QVERIFY(click(find(u"cmbWhere"_s)));
        QVERIFY(m_rig.waitUntilIdle());
        QVERIFY(tapRow(u"Indonesia"_s));
        QVERIFY(m_rig.waitUntilIdle());
        QVERIFY(tapRow(u"Bali"_s));
        QTRY_VERIFY(!find(u"listDropdown"_s));

        // Kept to compare by address after the return: the same item must come back, not a new
        // form filled with the same values.
        QQuickItem *searchView = find(u"SearchView"_s);
        QVERIFY(click(find(u"btnSearch"_s)));
        QVERIFY(m_rig.waitUntilIdle());
        QTRY_VERIFY(find(u"SearchResult"_s));
        // Covered once the push has ended, and kept alive under the results.
        QTRY_VERIFY(!find(u"SearchView"_s));
        QVERIFY(searchView);
        QTRY_VERIFY(findIn(u"SearchResult"_s, u"lblSection"_s));
        QCOMPARE(findIn(u"SearchResult"_s, u"lblSection"_s)->property("text").toString(),
                 u"Search Result from Bali"_s);
        QVERIFY(findIn(u"SearchResult"_s, u"lblPrice"_s)->property("text").toString().startsWith(u"Price From : "_s));
        // The rows lie over the device's background picture.
        QQuickItem *background = findIn(u"SearchResult"_s, u"backgroundPicture"_s);
        QVERIFY(background);
        // The rest of the file name depends on the device class, so just the prefix is compared.
        QVERIFY(background->property("source").toUrl().fileName().startsWith(u"background-"_s));
        // 1 is Image.Ready, so the picture has been loaded.
        QTRY_COMPARE(background->property("status").toInt(), 1);

        QVERIFY(click(findIn(u"SearchResult"_s, u"btnNavBack"_s)));
        QTRY_VERIFY(find(u"SearchView"_s));
        QTRY_VERIFY(!find(u"SearchResult"_s));
        QCOMPARE(find(u"SearchView"_s), searchView);
        QCOMPARE(findIn(u"cmbWhere"_s, u"txt"_s)->property("text").toString(), u"Bali"_s);

        QVERIFY(click(find(u"btnSearch"_s)));
        QVERIFY(m_rig.waitUntilIdle());
        QTRY_VERIFY(find(u"SearchResult"_s));
        QTRY_VERIFY(!find(u"SearchView"_s));
        QVERIFY(click(findIn(u"SearchResult"_s, u"btnNavAction"_s)));
        QTRY_VERIFY(!find(u"SearchResult"_s));
        // A depth of 1 shows that the results were popped, not covered by a second form.
        QCOMPARE(m_rig.app()->vn2()->depth(), 1);
    }

    // A search that found no tour says so with a hint and a way back to the
    // form, under its section label when the page has one; one that found
    // tours says how many beside that label.
    void theResultsSayWhatWasFound_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("nothingFound");
        QTest::addColumn<QString>("found");
        const QString label = u"{'isSearchLabel':true,'label':'Search Result from Bali'}"_s;
        const QString tour = u"{'idx_excur':'1201','nama':'Reef <b>trip</b>','state':'Bali','price':51.61}"_s;
        // The data array holds one entry here, the label, yet no tour was found, so a non-empty
        // array alone must not count as a result.
        QTest::newRow("label only, a page size") << u"{'record':0,'item':10,'data':["_s + label + u"]}"_s << true << QString();
        QTest::newRow("label only, no page size") << u"{'record':0,'item':0,'data':["_s + label + u"]}"_s << true << QString();
        QTest::newRow("no rows at all") << u"{'record':0,'item':0,'data':[]}"_s << true << QString();
        // The count drawn comes from record, not from the rows: one tour is in the page, but 23
        // are reported.
        QTest::newRow("tours found") << u"{'record':23,'item':10,'data':["_s + label + u","_s + tour + u"]}"_s << false
                                     << u"23 tours"_s;
    }

    void theResultsSayWhatWasFound()
    {
        QFETCH(QString, page);
        QFETCH(bool, nothingFound);
        QFETCH(QString, found);
        Record data = Record::create();
        data.setValue(u"searchUri"_s, m_rig.base() + u"msexcursion.ashx?act=search&page="_s);
        // The rows are written with single quotes for legibility and turned into JSON here. An
        // apostrophe inside a value would be turned as well and break the text.
        data.setValue(u"firstData"_s, Record::fromJsonText(QString(page).replace(u'\'', u'"')));
        m_rig.app()->vn2()->pushView(u"SearchResult"_s, QVariant::fromValue(data));
        QTRY_VERIFY(find(u"SearchResult"_s));
        QTRY_VERIFY(!find(u"SearchView"_s));

        QQuickItem *noData = findIn(u"SearchResult"_s, u"noData"_s);
        // One comparison covers both directions: the hint must be there when nothing was found and
        // absent when tours were.
        QCOMPARE(noData != nullptr, nothingFound);
        if (!nothingFound) {
            QTRY_VERIFY(findIn(u"SearchResult"_s, u"lblFound"_s));
            QCOMPARE(findIn(u"SearchResult"_s, u"lblFound"_s)->property("text").toString(), found);
            QVERIFY(!findIn(u"SearchResult"_s, u"btnChangeSearch"_s));
            return;
        }
        QVERIFY(!findIn(u"SearchResult"_s, u"lblFound"_s));
        QVERIFY(findVisible(noData, u"btnChangeSearch"_s));
        QVERIFY(click(findVisible(noData, u"btnChangeSearch"_s)));
        QTRY_VERIFY(find(u"SearchView"_s));
        QCOMPARE(m_rig.app()->vn2()->depth(), 1);
    }

    // A looked-up booking's tour name draws its inline styling as the other
    // screens do, and a screen reader reads it without the tags.
    void aLookedUpTourNameIsDrawnStyled()
    {
        // The result is built by hand, so the screen can be drawn without looking up a booking.
        RecordList tours = RecordList::create();
        Record tour = Record::create();
        tour.setValue(u"nama"_s, u"Sunset at Nusa Penida <i>(small group)</i>"_s);
        tours.append(tour);
        m_rig.app()->vn2()->pushView(u"ConfirmationBookingView"_s,
                                     QVariant::fromValue(LookupResult::make(u"ID123456789"_s, u"ann@example.com"_s, tours).record()));
        QTRY_VERIFY(findIn(u"ConfirmationBookingView"_s, u"lblTour"_s));
        QQuickItem *name = findIn(u"ConfirmationBookingView"_s, u"lblTour"_s);
        // Text.StyledText: inline styling, never a picture or a link.
        QCOMPARE(name->property("textFormat").toInt(), 4);
        QCOMPARE(name->property("text").toString(), u"Sunset at Nusa Penida <i>(small group)</i>"_s);
        // Accessible is an attached type, so its name has to be resolved through the item's own
        // QML context; a plain property() call would not find it.
        QCOMPARE(QQmlProperty(name, u"Accessible.name"_s, qmlContext(name)).read().toString(),
                 u"Sunset at Nusa Penida (small group)"_s);
    }
};

WAYFINCH_RENDERED_TEST_MAIN(TestSearchUi)

#include "tst_searchui.moc"
