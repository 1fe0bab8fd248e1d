// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "AppRig.h"
#include "CartFixture.h"
#include "DrawnShell.h"
#include "RecordingPlatform.h"
#include "task/ServerApi.h"
#include "view/base/PopUpManager.h"
#include "view/booking/BookingStep2ViewModel.h"
#include "view/booking/FormEmailContent.h"
#include "view/component/ListDropdown.h"
#include "view/component/LoaderMessage.h"

#include <QDir>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>

// Walks the booking screens with real mouse clicks and key presses, then reads the outcome from
// the drawn items, the tab's navigator and the URLs handed to the recording device. One tour
// record is built from the demo server before the tests run. The first test pushes that record
// itself and the second a deep copy of it. Both push their screens on the Search tab's navigator
// and pop back to its first view at the end, so that the next test starts from the same place.
Q_IMPORT_QML_PLUGIN(WayfinchPlugin)

using namespace Qt::StringLiterals;
using namespace RenderedScene;

namespace {
// A missing item reads as an empty string, so a failed lookup ends in a failed comparison instead
// of a null dereference.
QString textOf(QQuickItem *item)
{
    return item ? item->property("text").toString() : QString();
}

// Key by key into whatever has the keyboard, as a traveller types.
void typeKeys(QWindow *window, const QString &text)
{
    // A character outside Latin-1 would become 0 here, so the text has to stay within Latin-1.
    for (const QChar letter : text)
        QTest::keyClick(window, letter.toLatin1());
}
}

// The three booking steps and their pop-ups, drawn: the drawings load
// without warnings, carry their names, and taps reach the core. With
// WAYFINCH_SCREENSHOTS set to a folder (under an X server) each stop is
// also photographed there.
class TestBookingUi : public QObject, private DrawnShell
{
    Q_OBJECT

private:
    RecordingPlatform m_device;
    // Declared after m_device because it takes its address: members are destroyed in reverse
    // order, so the device outlives the rig that uses it.
    AppRig m_rig{&m_device};
    // Null until initTestCase() finds a fitting tour.
    Record m_item;

    // A screen at rest after its slide.
    bool shows(const QString &screen) { return screenAtRest(m_rig.app()->vn2(), screen); }

    void photograph(const QString &name)
    {
        const QString folder = qEnvironmentVariable("WAYFINCH_SCREENSHOTS");
        if (folder.isEmpty())
            return;
        // Gives movement still on screen time to finish before the window is grabbed. The results
        // of making the folder and saving the picture are not checked, so a picture that cannot be
        // written does not fail a test.
        QTest::qWait(400);
        QDir().mkpath(folder);
        window()->grabWindow().save(QDir(folder).filePath(name + u".png"_s));
    }

    // The row of the date list whose action reads caption (its first).
    QQuickItem *dateRow(const QString &caption)
    {
        const QList<QQuickItem *> rows = allVisible(find(u"dateList"_s), u"row"_s);
        for (QQuickItem *row : rows) {
            // Only visible rows are looked at. A row without a visible button reads as empty and
            // so matches no caption.
            if (textOf(findVisible(row, u"btnAction"_s)) == caption)
                return row;
        }
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        // Set before the application starts, so that text formatted with the default locale does
        // not depend on the machine.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QVERIFY(m_rig.startServer());
        QVERIFY(m_rig.startApp());

        // A tour from the demo server that has both kinds of date next month.
        const Record country = CartFixture::loadList(ServerApi::countriesUrl(m_rig.base())).recordAt(0);
        const Record state = CartFixture::loadList(country.text(u"link_state"_s)).recordAt(0);
        const RecordList entries = Record::fromJsonText(CartFixture::load(ServerApi::searchPageUrl(
            ServerApi::searchBaseUrl({state.text(u"linksearch"_s), {}, u"USD"_s, u"1"_s, {}, {}, {}, {}}), 1))).list(u"data"_s);
        // addMonths() clamps the day, so the result is in the next month even from a long one: 31
        // January gives 28 or 29 February, and the availability link below then asks from 1
        // February.
        const QDate next = QDate::currentDate().addMonths(1);
        // Ends at the first tour that fits, since m_item is then no longer null.
        for (int i = 0; i < entries.size() && m_item.isNull(); ++i) {
            const TourSummary entry(entries.recordAt(i));
            CartItem item(Record::create());
            item.setResult(entry);
            item.setData(TourDetail(CartFixture::loadList(entry.linkdetail()).recordAt(0)));
            item.setImg(CartFixture::loadList(entry.linkpic()));
            item.setIsNearme(false);
            item.setAvability(CartFixture::loadList(ServerApi::availabilityMonthLink(
                item.data().linkAvailability(), QDate(next.year(), next.month(), 1))));
            bool bookable = false;
            bool onRequest = false;
            // Only the first six dates count, because dateRow() can find a date only once its row
            // is drawn. Statuses 1, 1, 0 set both flags and the tour is taken; a month whose first
            // 0 is its seventh date is passed over.
            for (int k = 0; k < item.avability().size() && k < 6; ++k) {
                bookable = bookable || AvailabilityDate(item.avability().recordAt(k)).statusIs(1);
                onRequest = onRequest || AvailabilityDate(item.avability().recordAt(k)).statusIs(0);
            }
            if (bookable && onRequest)
                m_item = item.record();
        }
        // A failure here makes QtTest skip the test functions, so they can rely on m_item being
        // set.
        QVERIFY(!m_item.isNull());

        QVERIFY(drawShell(m_rig, Shown::Screens));
        QVERIFY(openTab(2, u"SearchView"_s));
    }

    // DrawnShell is a base class and is destroyed after the member m_rig, so the drawing is closed
    // here, while the application behind it still exists.
    void cleanupTestCase() { closeShell(); }

    void cleanup()
    {
        // Runs after each test function. The list is shared by the whole process and is not
        // emptied here, so a warning from the start-up or from an earlier test can fail a later
        // one.
        QVERIFY2(warnings().isEmpty(), qPrintable(warnings().join(u'\n')));
    }

    void theStepsAreDrawnAndTapsReachTheCore()
    {
        Navigator *tab = m_rig.app()->vn2();
        tab->pushView(u"SearchResult"_s);
        tab->pushView(u"SearchResult"_s);
        tab->pushView(BookingStep2ViewModel::SCREEN, QVariant::fromValue(m_item));
        QVERIFY(shows(u"BookingStep2View"_s));
        for (const QString &name : {u"btnNavBack"_s, u"btnNavAction"_s, u"lblName"_s, u"btnPrevMonth"_s,
                                    u"dateLabel"_s, u"btnNextMonth"_s, u"dateList"_s})
            QVERIFY2(findIn(u"BookingStep2View"_s, name), qPrintable(name));
        QVERIFY(!findIn(u"BookingStep2View"_s, u"btnContinue"_s));
        QVERIFY(dateRow(u"Book"_s));
        photograph(u"booking-dates"_s);

        // A date on request: the callout beside its button, then the e-mail form.
        QQuickItem *request = dateRow(u"Req"_s);
        QVERIFY(request);
        QVERIFY(click(findVisible(request, u"btnAction"_s)));
        QTRY_VERIFY(find(u"actCallout"_s));
        QQuickItem *card = find(u"actCallout"_s);
        QQuickItem *button = findVisible(request, u"btnAction"_s);
        // Both edges are compared in scene coordinates: a card at x 40 that is 200 wide ends at
        // 240, so the button must begin at 240 or further right.
        QVERIFY(card->mapToScene(QPointF(card->width(), 0)).x() <= button->mapToScene(QPointF(0, 0)).x());
        photograph(u"booking-callout"_s);
        QVERIFY(click(findIn(u"actCallout"_s, u"btnCall"_s)));
        QCOMPARE(m_device.handoffs.size(), 1);
        QCOMPARE(m_device.handoffs.at(0).scheme(), u"tel"_s);
        QVERIFY(click(findIn(u"actCallout"_s, u"btnEmail"_s)));
        QTRY_VERIFY(find(u"formEmailContent"_s));
        QVERIFY(click(findVisible(findIn(u"formEmailContent"_s, u"children"_s), u"btnPlus"_s)));
        // One tap takes the children to 1 and must leave the adults at 2, which shows that the two
        // counters are separate.
        QCOMPARE(textOf(findVisible(findIn(u"formEmailContent"_s, u"children"_s), u"lblCount"_s)), u"1"_s);
        QCOMPARE(textOf(findVisible(findIn(u"formEmailContent"_s, u"adults"_s), u"lblCount"_s)), u"2"_s);
        photograph(u"booking-email"_s);
        QVERIFY(click(findIn(u"formEmailContent"_s, u"btnSend"_s)));
        QCOMPARE(m_device.handoffs.size(), 2);
        QCOMPARE(m_device.handoffs.at(1).scheme(), u"mailto"_s);
        // The form stays open even though the device took the mail, so it has to be cancelled
        // before the callout can be reached.
        QVERIFY(find(u"formEmailContent"_s));
        QVERIFY(click(findIn(u"formEmailContent"_s, u"btnCancel"_s)));
        QTRY_VERIFY(!find(u"formEmailContent"_s));
        // A tap beside the callout closes it.
        QTest::mouseClick(window(), Qt::LeftButton, {}, QPoint(10, window()->height() - 10));
        QTRY_VERIFY(!find(u"actCallout"_s));
        // The tap that closed the callout must not have moved the navigator as well.
        QCOMPARE(tab->activeScreen(), u"BookingStep2View"_s);

        // A bookable date: the passengers.
        QVERIFY(click(dateRow(u"Book"_s)));
        QVERIFY(m_rig.waitUntilIdle());
        QVERIFY(shows(u"BookingView"_s));
        for (const QString &name : {u"pax_A"_s, u"btnNext"_s, u"boxTravelers"_s})
            QVERIFY2(findIn(u"BookingView"_s, name), qPrintable(name));
        // The age box belongs to the children: it is absent until the tap below raises their count
        // from 0 to 1, and then holds an entry for that first child.
        QVERIFY(!find(u"boxAgeChild"_s));
        QQuickItem *children = findIn(u"BookingView"_s, u"pax_C"_s);
        QVERIFY(children);
        QVERIFY(click(findVisible(children, u"btnPlus"_s)));
        QTRY_VERIFY(find(u"boxAgeChild"_s));
        QCOMPARE(textOf(findVisible(children, u"lblCount"_s)), u"1"_s);
        QTRY_VERIFY(findIn(u"contBox"_s, u"age1"_s));
        QVERIFY(click(findVisible(findIn(u"contBox"_s, u"age1"_s), u"btnAge"_s)));
        QTRY_VERIFY(find(u"listDropdown"_s));
        const QList<QQuickItem *> ages = allVisible(find(u"listDropdown"_s), u"row"_s);
        QVERIFY(!ages.isEmpty());
        QVERIFY(click(ages.at(0)));
        QTRY_VERIFY(!find(u"listDropdown"_s));
        QVERIFY(!textOf(findVisible(findVisible(findIn(u"contBox"_s, u"age1"_s), u"btnAge"_s), u"txt"_s)).isEmpty());
        photograph(u"booking-passengers"_s);

        QVERIFY(click(find(u"btnNext"_s)));
        QVERIFY(m_rig.waitUntilIdle());
        QVERIFY(shows(u"BookingStep3View"_s));
        for (const QString &name : {u"boxPass"_s, u"list"_s, u"lblTotal"_s, u"txtEmail"_s, u"txtComment"_s,
                                    u"btnBookNow"_s, u"btnAddToCart"_s})
            QVERIFY2(findIn(u"BookingStep3View"_s, name), qPrintable(name));
        QVERIFY(!findIn(u"BookingStep3View"_s, u"txtPickup"_s));
        QVERIFY(!findIn(u"BookingStep3View"_s, u"btnUpdate"_s));
        QVERIFY(!find(u"btnAddToCart"_s)->isEnabled());
        QVERIFY(textOf(find(u"lblTotal"_s)).startsWith(u"USD "_s) || !textOf(find(u"lblTotal"_s)).isEmpty());
        photograph(u"booking-form"_s);

        tab->popToFirstView();
        QTRY_VERIFY(find(u"SearchView"_s));
    }

    // The busy indicator comes up at the third letter of the pickup field and
    // leaves the keyboard where it was: the whole name lands in the field, and
    // the picker that opens on the answer keeps its search field's keyboard
    // through three searches of its own.
    void pickupTypingKeepsTheKeyboard()
    {
        Navigator *tab = m_rig.app()->vn2();
        tab->pushView(u"SearchResult"_s);
        tab->pushView(u"SearchResult"_s);
        // A deep copy keeps what this screen writes to its record out of m_item.
        tab->pushView(u"BookingStep3View"_s, QVariant::fromValue(m_item.deepCopy()));
        QVERIFY(shows(u"BookingStep3View"_s));
        // Slow answers, so every letter is typed while a search is out.
        DemoServer::Override slow;
        slow.body = R"([{"pickup":"Hotel Azure Kuta","idx_htl":"HAK","status":"2","pickuptime":"08:00"}])";
        // Everything typed up to the last letter of "Hotel Azure" has to fit into these three
        // seconds, or the busy checks would find the search already answered.
        slow.delayMs = 3000;
        m_rig.server().overrideEndpoint(u"msexcursion.ashx?act=pickup"_s, slow);

        QVERIFY(m_rig.waitUntilIdle());
        QTRY_VERIFY(drawnTopOf(tab) && drawnTopOf(tab)->objectName() == u"BookingStep3View"_s);
        // The field that searches for pickups is drawn under the name txtEmail, here and again in
        // the picker. findVisible() takes the first match in tree order.
        QQuickItem *field = findVisible(findVisible(drawnTopOf(tab), u"txtEmail"_s), u"txt"_s);
        QVERIFY(click(field));
        QTRY_VERIFY(field->hasActiveFocus());
        typeKeys(window(), u"Hot"_s);
        // Checked without waiting: the third letter itself must have started the search.
        QVERIFY(m_rig.busy());
        QVERIFY(field->hasActiveFocus());
        // The back key still does nothing while the indicator shows.
        const int depth = tab->depth();
        QTest::keyClick(window(), Qt::Key_Escape);
        QCOMPARE(tab->depth(), depth);
        QVERIFY(m_rig.busy());
        QCOMPARE(field->property("text").toString(), u"Hot"_s);
        typeKeys(window(), u"el Azure"_s);
        QCOMPARE(field->property("text").toString(), u"Hotel Azure"_s);
        QVERIFY(field->hasActiveFocus());

        QVERIFY(m_rig.waitUntilIdle());
        // The picker's own searches are still answered late, so that each
        // letter is checked while its search is out, however fast the
        // machine answers.
        slow.delayMs = 1000;
        m_rig.server().overrideEndpoint(u"msexcursion.ashx?act=pickup"_s, slow);
        QTRY_VERIFY(find(u"listDropdown"_s));
        // The search went out at "Hot", yet the picker must open with all that was typed since.
        QCOMPARE(m_rig.top<ListDropdown>()->searchText(), u"Hotel Azure"_s);
        // The canned answer holds one hotel whatever is searched for, hence one row.
        QCOMPARE(allVisible(find(u"listDropdown"_s), u"row"_s).size(), 1);

        QQuickItem *search = findVisible(findIn(u"listDropdown"_s, u"txtEmail"_s), u"txt"_s);
        QVERIFY(click(search));
        QTRY_VERIFY(search->hasActiveFocus());
        // Each letter is a search of its own, for "Hotel Azure ", "Hotel Azure K" and "Hotel Azure
        // Ku". The keyboard is checked while the search is out and again after its answer, when
        // the rows may have been replaced.
        for (const QString &letter : {u" "_s, u"K"_s, u"u"_s}) {
            typeKeys(window(), letter);
            QVERIFY(m_rig.busy());
            QVERIFY(search->hasActiveFocus());
            QVERIFY(m_rig.waitUntilIdle());
            QVERIFY(search->hasActiveFocus());
        }
        QCOMPARE(search->property("text").toString(), u"Hotel Azure Ku"_s);
        // The drawn field and the core's picker must agree on the text.
        QCOMPARE(m_rig.top<ListDropdown>()->searchText(), u"Hotel Azure Ku"_s);
        m_rig.server().resetOverrides();

        QVERIFY(click(findIn(u"listDropdown"_s, u"btnCancel"_s)));
        QTRY_VERIFY(!find(u"listDropdown"_s));
        tab->popToFirstView();
        QTRY_VERIFY(find(u"SearchView"_s));
    }
};

WAYFINCH_RENDERED_TEST_MAIN(TestBookingUi)

#include "tst_bookingui.moc"
