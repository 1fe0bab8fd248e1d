// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "E2ePaths.h"

#include <QUrl>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {
// Drives one running app through a shared E2eSession and checks each step against what the screen
// shows, the server's request log and the app's own model. Both tests look for a suitable tour by
// walking result rows 1 to 6, opening each tour's dates and stepping back to the results when it
// does not fit. Order matters: the first test starts on the news and ends on the results list, and
// the second begins from that list without searching again.
QString activeScreen(E2eSession &app, int tab)
{
    const QJsonArray screens = Read::stackOf(app, tab);
    // The last entry of the tab's stack counts as the active screen; an empty stack gives an empty
    // string.
    return screens.isEmpty() ? QString() : screens.last().toString();
}
}

// Booking as a traveller does it in the real app: a tour from the results,
// a date, two adults and a child of 7, a pickup and a note into the cart;
// and a date on request handed to the mail client.
class TestE2eBooking : public QObject
{
    Q_OBJECT

private:
    E2eSession m_app;

    QString text(const QString &path) { return Read::text(m_app, path); }

    // Opens result row and its dates.
    bool toDates(int row)
    {
        // Each step runs only if the one before succeeded. Waiting for the rows comes last because
        // callers read them straight away.
        return Steps::openResult(m_app, row) && Steps::openDates(m_app) && m_app.waitForVisible(Paths::dateRows);
    }

private slots:
    // A failure here makes QtTest skip the test functions, so none runs without an app.
    void initTestCase() { QVERIFY2(m_app.start(), qPrintable(m_app.error())); }
    // Runs after each test function, also when a failed check has returned from it early.
    void cleanup() { m_app.keepEvidenceOfFailure(); }

    void twoAdultsAndAChildOfSevenGoIntoTheCart()
    {
        QVERIFY(m_app.waitForScreen(Tabs::news, Screens::news));
        QVERIFY(Steps::searchFor(m_app, u"Indonesia"_s, u"Bali"_s));
        // The first tour that takes a child of 7 on its first bookable date.
        bool passengers = false;
        // A round that finds no fitting tour must end on the results list, since toDates opens the
        // next row from there.
        for (int row = 1; row <= 6 && !passengers; ++row) {
            QVERIFY(toDates(row));
            const int date = Read::dateRowReading(m_app, u"Book"_s);
            if (date >= 0) {
                QVERIFY(Steps::chooseDate(m_app, date));
                // A tour without a child counter is no failure, so the query result is only read
                // and the search goes on.
                if (m_app.query(u"//BookingView//pax_C"_s).value(u"found"_s).toBool()) {
                    QVERIFY(Steps::addChild(m_app, 1));
                    QVERIFY(Steps::openAgePicker(m_app, 1));
                    if (Read::pickerRowOf(m_app, u"7"_s) >= 0) {
                        QVERIFY(Steps::pick(m_app, u"7"_s));
                        passengers = true;
                        // Leaving here skips both steps back, so the app stays on the party screen
                        // with the age chosen.
                        break;
                    }
                    // The age picker lies over the party screen and has to be gone before goBack
                    // can leave that screen.
                    QVERIFY(Steps::pressBack(m_app));
                    QVERIFY(m_app.waitForGone(Paths::picker));
                }
                QVERIFY(Steps::goBack(m_app, Tabs::search, Screens::party, Screens::dates));
            }
            QVERIFY(Steps::backToResultsFromDates(m_app));
        }
        QVERIFY2(passengers, "no tour of the first page takes a child of 7");
        QVERIFY(m_app.waitForGone(Paths::picker));
        QCOMPARE(text(Paths::textIn(Paths::childAgeButton(1))), u"7"_s);
        // From a count of 1 this clicks once, from 2 not at all. A count of 3 would skip the loop
        // and fail the comparison below.
        while (text(u"//pax_A//lblCount"_s).toInt() < 2)
            QVERIFY(m_app.click(u"//pax_A//btnPlus"_s));
        QCOMPARE(text(u"//pax_A//lblCount"_s), u"2"_s);

        // Emptied just before the step, so the counts below cover only the requests that
        // continuing sends.
        m_app.server().clearRequestLog();
        QVERIFY(Steps::continueToBookingForm(m_app, Tabs::search));
        QCOMPARE(m_app.server().requestLog().filter(u"act=price"_s).size(), 1);
        QCOMPARE(m_app.server().requestLog().filter(u"act=surcharge"_s).size(), 1);
        QVERIFY(m_app.server().requestLog().filter(u"act=surcharge"_s).first().contains(u"&pax_a=2&pax_c=1"_s));
        QVERIFY(!m_app.query(Paths::addToCartButton).value(u"enabled"_s).toBool());

        // A name typed on letter by letter: every letter lands in the field,
        // each change from the third asks the server, and the answers fill the
        // one picker that opened on the first of them.
        m_app.server().clearRequestLog();
        const QString name = u"Hotel Azure"_s;
        for (const QChar letter : name) {
            QVERIFY(m_app.type(Paths::pickupField, QString(letter)));
            // Letting the app settle after each letter keeps the requests apart, which the exact
            // count below relies on.
            QVERIFY(Steps::waitUntilIdle(m_app));
        }
        QCOMPARE(text(Paths::textIn(Paths::pickupField)), name);
        // The name has 11 characters, the space included. The first two send nothing, so
        // characters 3 to 11 make 9 requests.
        QCOMPARE(m_app.server().requestLog().filter(u"act=pickup"_s).size(), 9);
        int pickers = 0;
        // Goes through all open pop-ups, because a second picker lying under the top one would not
        // show in topPopUp.
        for (const QJsonValue &popUp : Read::popUps(m_app))
            pickers += popUp.toObject().value(u"type"_s).toString() == u"ListDropdown"_s ? 1 : 0;
        QCOMPARE(pickers, 1);
        QCOMPARE(Read::topPopUp(m_app).value(u"searchText"_s).toString(), name);
        QVERIFY(Steps::pressBack(m_app));
        QVERIFY(m_app.waitForGone(Paths::picker));
        QVERIFY(m_app.clear(Paths::pickupField));
        // Cleared again after the field is emptied, so the next count starts from zero.
        m_app.server().clearRequestLog();

        // The pickup: three letters ask the server and open the picker.
        QVERIFY(m_app.type(Paths::pickupField, u"kut"_s));
        QVERIFY(Steps::waitUntilIdle(m_app));
        QVERIFY(m_app.waitForVisible(Paths::pickerRows));
        QCOMPARE(Read::topPopUp(m_app).value(u"mode"_s).toString(), u"withsearch"_s);
        QCOMPARE(m_app.server().requestLog().filter(u"act=pickup"_s).size(), 1);
        // Read before the tap, because the picker closes with it and the field is then compared
        // with this text.
        const QString place = Read::topPopUp(m_app).value(u"rows"_s).toArray().at(0).toString();
        QVERIFY(m_app.click(Paths::rowOf(Paths::picker, 0)));
        QVERIFY(m_app.waitForGone(Paths::picker));
        QCOMPARE(text(Paths::textIn(Paths::pickupField)), place);
        QVERIFY(m_app.type(Paths::noteField, u"Window seat"_s));
        QVERIFY(m_app.query(Paths::addToCartButton).value(u"enabled"_s).toBool());

        QVERIFY(m_app.click(Paths::addToCartButton));
        QVERIFY(m_app.waitForVisible(Paths::alert));
        QCOMPARE(text(Paths::alertText), u"Item added to cart successfullly"_s);
        QCOMPARE(m_app.state().value(u"badge"_s).toString(), u"1"_s);
        QVERIFY(Steps::acknowledgeAlert(m_app));
        QVERIFY(m_app.waitForScreen(Tabs::search, Screens::results));

        const QJsonArray cart = m_app.model().value(u"cart"_s).toArray();
        QCOMPARE(cart.size(), 1);
        const QJsonObject item = cart.at(0).toObject();
        QCOMPARE(item.value(u"directBooking"_s).toBool(), false);
        QVERIFY(item.value(u"totalCount"_s).toDouble() > 0);
        const QJsonArray travellers = item.value(u"travellers"_s).toArray();
        QCOMPARE(travellers.at(0).toObject().value(u"code"_s).toString(), u"A"_s);
        QCOMPARE(travellers.at(0).toObject().value(u"count"_s).toInt(), 2);
        QCOMPARE(travellers.at(1).toObject().value(u"code"_s).toString(), u"C"_s);
        // Ages are stored as text: a numeric 7 would not equal this array.
        QCOMPARE(travellers.at(1).toObject().value(u"ages"_s).toArray(), QJsonArray{u"7"_s});
    }

    void aDateOnRequestIsAskedForByMail()
    {
        QVERIFY(m_app.waitForScreen(Tabs::search, Screens::results));
        bool asked = false;
        for (int row = 1; row <= 6 && !asked; ++row) {
            QVERIFY(toDates(row));
            // "Req" also marks dates confirmed later; only status 0 opens the callout.
            for (int date = Read::dateRowReading(m_app, u"Req"_s); date >= 0 && !asked;
                 date = Read::dateRowReading(m_app, u"Req"_s, date + 1)) {
                const QString day = text(Paths::date(date) + u"//lblDate"_s);
                QVERIFY(m_app.click(Paths::dateButton(date)));
                QVERIFY(Steps::waitUntilIdle(m_app));
                // Without the callout the tap has opened the party screen, so the test must return
                // to the dates before trying another row.
                if (Read::topPopUp(m_app).value(u"type"_s).toString() != u"ActCallout"_s) {
                    QVERIFY(m_app.waitForScreen(Tabs::search, Screens::party));
                    QVERIFY(Steps::goBack(m_app, Tabs::search, Screens::party, Screens::dates));
                    continue;
                }
                const QString tour = text(u"//BookingStep2View//lblName"_s);
                QVERIFY(m_app.waitForVisible(u"//actCallout//btnEmail"_s));
                QVERIFY(m_app.click(u"//actCallout//btnEmail"_s));
                QVERIFY(m_app.waitForVisible(u"//formEmailContent//btnSend"_s));
                QCOMPARE(text(u"//formEmailContent//txtTanggal"_s), day);
                QVERIFY(m_app.click(u"//formEmailContent//btnSend"_s));
                QVERIFY(m_app.waitFor([this] { return !m_app.handoffs().isEmpty(); }));
                const QString mail = m_app.handoffs().last();
                // Percent-encoding also covers spaces and colons: "Request Package:" becomes
                // "Request%20Package%3A".
                const QString subject = QString::fromLatin1(QUrl::toPercentEncoding(u"Request Package:"_s + tour));
                // The expected counts are 2, 0 and 0 for whichever tour is found; the child booked
                // in the earlier test does not appear.
                const QString body = QString::fromLatin1(QUrl::toPercentEncoding(
                    u"Package Name: "_s + tour + u"\r\nDate:"_s + day
                    + u"\r\nTravelers: Adult [2], Children [0], Infant [0]\r\n"_s));
                QVERIFY2(mail.startsWith(u"mailto:"_s), qPrintable(mail));
                QVERIFY2(mail.section(u'?', 0, 0).contains(u'@'), qPrintable(mail));
                // Takes everything after the first question mark. One inside the tour name is
                // encoded as %3F and cannot split the text early.
                QCOMPARE(mail.section(u'?', 1), u"subject="_s + subject + u"&body="_s + body);
                // The form stays open after send.
                QVERIFY(m_app.query(u"//formEmailContent"_s).value(u"found"_s).toBool());
                QVERIFY(m_app.click(u"//formEmailContent//btnCancel"_s));
                QVERIFY(m_app.waitForGone(u"//formEmailContent"_s));
                // The callout is still open under the form, so it needs its own step back before
                // the dates are on top again.
                QVERIFY(Steps::pressBack(m_app));
                QVERIFY(m_app.waitForGone(u"//actCallout"_s));
                QCOMPARE(activeScreen(m_app, Tabs::search), Screens::dates);
                // Ends both loops, but the step back to the results below still runs first.
                asked = true;
            }
            QVERIFY(Steps::backToResultsFromDates(m_app));
        }
        QVERIFY2(asked, "no tour of the first page has a date on request");
    }
};

// The test process needs no GUI application of its own, as the screens belong to the app it
// drives.
QTEST_GUILESS_MAIN(TestE2eBooking)
#include "tst_e2ebooking.moc"
