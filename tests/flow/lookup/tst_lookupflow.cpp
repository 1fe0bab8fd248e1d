// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "AppRig.h"
#include "CartFixture.h"
#include "app/Wayfinch.h"
#include "model/ModelLocator.h"
#include "task/ResourceLoader.h"
#include "view/base/ScreenNames.h"
#include "view/checkout/ConfirmationViewModel.h"
#include "view/checkout/PaymentViewModel.h"
#include "view/component/Alert.h"
#include "view/more/booking/CheckBookingViewModel.h"
#include "view/more/booking/ConfirmationBookingViewModel.h"
#include "vo/DataPerson.h"
#include "vo/KeptBooking.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QUrlQuery>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {
// Serves both as the endpoint that an override replaces and as the text that picks look-ups out of
// the request log, so both mean the same request. VOUCHER is used the same way for the resend.
const QString REVIEW = u"master.ashx?act=review"_s;
const QString VOUCHER = u"master.ashx?act=voucher"_s;
const QString ANN = u"ann.lee@example.com"_s;
// An address with the two characters a query must not take as they are.
const QString PLUS_AND = u"ann+trips&co@example.com"_s;

// A query value of a logged request target, as the server decodes it.
QString decoded(const QString &target, const QString &key)
{
    // FullyDecoded turns escapes such as %26 back into the character, so the result compares
    // directly with what was typed. An absent key gives an empty string, just as an empty value
    // does.
    return QUrlQuery(QUrl(target).query()).queryItemValue(key, QUrl::FullyDecoded);
}

QStringList keysOf(const QString &target)
{
    // Names are kept in the order of the query, repeats included. Comparing the whole list
    // therefore fails on an extra, missing, doubled or moved parameter.
    QStringList keys;
    for (const auto &item : QUrlQuery(QUrl(target).query()).queryItems())
        keys << item.first;
    return keys;
}
}

// The booking look-up and the voucher resend of the More tab, headless
// against the demo server: what the form sends and when it sends nothing,
// what the result shows of each kind of answer, the resend, and the bookings
// a checkout on this device keeps for the traveller, also after a restart.
class TestLookupFlow : public QObject
{
    Q_OBJECT

private:
    // One rig for the whole class: the server is started once in initTestCase() and keeps its
    // bookings, while init() and cleanup() start and stop the app around each test.
    AppRig m_rig;
    // Filled once and then only read. The order counts, as kept tours and result rows are compared
    // with these items by index.
    QList<CartItem> m_items;
    // A booking the server holds for PLUS_AND, of the two items.
    QString m_booked;

    // Asked of the rig at each use instead of being stored, because the app is started anew for
    // each test and again by restartApp().
    Navigator *more() const { return m_rig.app()->vn4(); }

    // The form, pushed by name on the More tab as its menu entry pushes it.
    CheckBookingViewModel *openForm()
    {
        // The cast gives null when the pushed screen is missing or of another type, which callers
        // can check before using the form.
        return qobject_cast<CheckBookingViewModel *>(more()->pushView(ScreenNames::CheckBookingView));
    }

    ConfirmationBookingViewModel *result() const
    {
        return AppRig::topScreen<ConfirmationBookingViewModel>(more());
    }

    // Typed into both fields and checked; the look-up's answer is in when this answers true.
    bool lookUp(CheckBookingViewModel *form, const QString &code, const QString &email)
    {
        // typed() goes to the view-model's own fields, so the values take the same way into the
        // form as in the tests that fill it by hand.
        form->txtCode()->typed(code);
        form->txtEmail()->typed(email);
        form->checkClick();
        // The busy state is read straight after the tap, before any waiting: a form that sent
        // nothing is idle already and would otherwise pass. True means that the request has ended,
        // not that it succeeded; the 503 row gets true here too.
        return m_rig.busy() && m_rig.waitUntilIdle();
    }

    // Both items checked out on the Cart tab with a stored guest and card, up
    // to the confirmation; the booking's reference as the record sent it.
    QString checkOut(const QString &email)
    {
        // A failed step ends in an empty string, since QVERIFY returns without a value and cannot
        // stand in a function that returns one. Callers have to check the reference for emptiness
        // before they go on.
        DataPerson *person = m_rig.person();
        // The cart gets deep copies, so that nothing the checkout does to its records reaches
        // m_items, which later checkouts and comparisons use again.
        for (const CartItem &item : std::as_const(m_items))
            person->addCartItem(item.record().deepCopy());
        person->setPersonInfo(u"Ms"_s, u"Ann"_s, u"Lee"_s, u"."_s, u"+62 812 555 0101"_s, email);
        // The expiry is counted from today, one year on, so the stored card is not out of date on
        // whatever day the test runs.
        person->setPaymentInfo(u"Visa"_s, u"4111111111111111"_s,
                               PaymentViewModel::expiryText(QDate::currentDate().addYears(1)), u"737"_s, u"Ann Lee"_s,
                               u"Jl. Pantai Kuta 1"_s, u"Kuta"_s, u"Bali"_s, u"80361"_s, u"Indonesia"_s);
        // Set before the payment screen is pushed, so the screen finds it in place from the start.
        m_rig.model()->setHistoryBooking(ModelLocator::FROM_CART);
        m_rig.app()->setSelectedIndex(3);
        auto *payment = qobject_cast<PaymentViewModel *>(m_rig.app()->vn3()->pushView(ScreenNames::PaymentView));
        if (!payment)
            return {};
        // The check is set before Next is tapped. The tap has to bring up a question; without one
        // the payment did not get as far as asking, and the checkout counts as failed.
        payment->setCheckCOnfirm(true);
        payment->nextClick();
        Alert *question = m_rig.topAlert();
        if (!question)
            return {};
        question->press(Alert::YES);
        // Being idle is not enough, as a failed save ends idle as well: the confirmation has to be
        // on top of the Cart tab.
        if (!m_rig.waitUntilIdle() || !AppRig::topScreen<ConfirmationViewModel>(m_rig.app()->vn3()))
            return {};
        const QStringList saves = m_rig.requestsWith(u"act=save"_s);
        // The last save is this checkout's, whatever the log held before. section() counts from 0,
        // so the second field is taken: a "dt" of "x|BK-7|y" would give "BK-7".
        return saves.isEmpty() ? QString() : decoded(saves.last(), u"dt"_s).section(u'|', 1, 1);
    }

    void answerLookUpWith(int status, const QByteArray &body)
    {
        // Replaces the look-up endpoint alone, and has to be set before the form sends.
        // resetOverrides() brings the server's own answer back.
        DemoServer::Override answer;
        answer.status = status;
        answer.body = body;
        m_rig.server().overrideEndpoint(REVIEW, answer);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_rig.startServer());
        // The items are booked from the running server, so this has to follow startServer(). They
        // are booked in USD, the currency that is then selected in the app before the checkout.
        m_items = CartFixture::bookSeveral(m_rig.base(), u"USD"_s, 2);
        QCOMPARE(m_items.size(), 2);
        QVERIFY(m_rig.startApp({.settled = AppRig::Settled::Currency}));
        m_rig.selectCurrency(CartFixture::currency(m_rig.base(), u"USD"_s));
        // Made once for all tests: the booking stays with the server while the app is started and
        // stopped around it.
        m_booked = checkOut(PLUS_AND);
        QVERIFY(!m_booked.isEmpty());
    }

    void init()
    {
        // Opens on tab 4, the More tab, whose navigator more() returns.
        QVERIFY(m_rig.startApp({.settled = AppRig::Settled::Currency, .tab = 4}));
        m_rig.selectCurrency(CartFixture::currency(m_rig.base(), u"USD"_s));
        // Cleared last, so that requests from starting the app are not among those a test counts.
        m_rig.server().clearRequestLog();
    }

    void cleanup() { m_rig.stopApp(); }

    void onlyAFilledFormWithAnAddressSends_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("reset");
        QTest::addColumn<bool>("sends");
        QTest::newRow("a reference and an address") << m_booked << PLUS_AND << false << true;
        QTest::newRow("no reference") << QString() << PLUS_AND << false << false;
        QTest::newRow("no address") << m_booked << QString() << false << false;
        // Filled, but not an address: tells the check of the address's form apart from the check
        // for an empty field.
        QTest::newRow("an address that is none") << m_booked << u"abc"_s << false << false;
        // The same pair as in the first row, which does send, so the reset alone accounts for the
        // silence.
        QTest::newRow("reset, then check") << m_booked << PLUS_AND << true << false;
    }

    void onlyAFilledFormWithAnAddressSends()
    {
        QFETCH(QString, code);
        QFETCH(QString, email);
        QFETCH(bool, reset);
        QFETCH(bool, sends);
        CheckBookingViewModel *form = openForm();
        QVERIFY(form);
        form->txtCode()->typed(code);
        form->txtEmail()->typed(email);
        if (reset)
            form->resetClick();
        // Read after the reset and before the tap: canCheck() has to foretell what checkClick()
        // then does.
        QCOMPARE(form->canCheck(), sends);

        form->checkClick();
        // No waiting in between: the look-up makes the app busy within the tap itself, so an idle
        // app here means that nothing went out.
        QCOMPARE(m_rig.busy(), sends);
        if (!sends) {
            // Nothing sent, nothing said; the fields as they were (or emptied by the reset).
            QVERIFY(!m_rig.topPopUp());
            QCOMPARE(more()->activeScreen(), ScreenNames::CheckBookingView);
            QCOMPARE(form->txtCode()->text(), reset ? QString() : code);
            QCOMPARE(form->txtEmail()->text(), reset ? QString() : email);
            QCOMPARE(form->txtCode()->prompt(), u"Booking Reference"_s);
            QCOMPARE(form->txtEmail()->prompt(), u"Email Address"_s);
            // A look-up that does go out is then the only one the server has seen.
            QVERIFY(lookUp(form, m_booked, ANN));
            // Had the refused tap sent anything, the log would hold two. ANN is not the address of
            // this booking, which does not matter here, as only the request is counted.
            QCOMPARE(m_rig.requestsWith(REVIEW).size(), 1);
            return;
        }
        QVERIFY(m_rig.waitUntilIdle());
        const QStringList asked = m_rig.requestsWith(REVIEW);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(keysOf(asked.first()), (QStringList{u"act"_s, u"ref"_s, u"email"_s}));
        QCOMPARE(decoded(asked.first(), u"ref"_s), code);
        // "+" and "&" reach the server as typed: it finds the booking made with them.
        QCOMPARE(decoded(asked.first(), u"email"_s), email);
        ConfirmationBookingViewModel *found = result();
        QVERIFY(found);
        // m_booked was checked out with two items, and each gives one row.
        QCOMPARE(found->dataList()->rowCount(), 2);
        QCOMPARE(found->code(), code);
        QCOMPARE(found->email(), email);
    }

    void eachAnswerShowsItsResultOrLeavesTheForm_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<int>("rows");
        QTest::newRow("two entries") << 200 << QByteArray(R"([{"nama":"Ubud"},{"nama":"Tanah Lot"}])") << true << 2;
        // An empty list is a valid answer: the result opens with no rows, unlike the failures
        // below, which leave the traveller on the form.
        QTest::newRow("none found") << 200 << QByteArray("[]") << true << 0;
        // Parsed but not a list, so it counts as no bookings. The entry inside "data" is not
        // looked for, hence 0 rows and not 1.
        QTest::newRow("JSON but not a list") << 200 << QByteArray(R"({"data":[{"nama":"Ubud"}]})") << true << 0;
        // Status 200 does not help a body that cannot be parsed: it ends like the failed load in
        // the next row.
        QTest::newRow("not JSON at all") << 200 << QByteArray("<html>Service Unavailable</html>") << false << 0;
        QTest::newRow("a failed load") << 503 << QByteArray("Service Unavailable") << false << 0;
    }

    void eachAnswerShowsItsResultOrLeavesTheForm()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, opens);
        QFETCH(int, rows);
        answerLookUpWith(status, body);
        CheckBookingViewModel *form = openForm();
        // The reference need not exist, as the override answers whatever is asked.
        QVERIFY(lookUp(form, u"BK-1"_s, ANN));
        // Checked for all rows, the failing ones included: a look-up that fails does so without an
        // alert.
        QVERIFY(!m_rig.topPopUp());
        if (!opens) {
            // Busy gone, texts kept, and the form still sends.
            QCOMPARE(more()->activeScreen(), ScreenNames::CheckBookingView);
            QCOMPARE(form->txtCode()->text(), u"BK-1"_s);
            QCOMPARE(form->txtEmail()->text(), ANN);
            // The override is still in force, so this second look-up fails too. It is the log that
            // counts: one request from lookUp() and one from this tap make 2.
            form->checkClick();
            QVERIFY(m_rig.busy() && m_rig.waitUntilIdle());
            QCOMPARE(m_rig.requestsWith(REVIEW).size(), 2);
            return;
        }
        ConfirmationBookingViewModel *found = result();
        QVERIFY(found);
        QCOMPARE(found->dataList()->rowCount(), rows);
        // None of the bodies carries a reference or an address, so the result must have both from
        // the form.
        QCOMPARE(found->code(), u"BK-1"_s);
        QCOMPARE(found->email(), ANN);
    }

    void resendAlertsForAnyCompletedAnswer_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("alerts");
        // Status 0 stands for no override: the test skips overrideEndpoint() and the demo server
        // answers for itself.
        QTest::newRow("the server's own answer") << 0 << QByteArray() << true;
        // The alert follows from the load having completed, not from what the body says; the next
        // row shows the same for a body that cannot be parsed.
        QTest::newRow("a body saying nothing was sent") << 200 << QByteArray(R"([{"sent":false}])") << true;
        QTest::newRow("a body that is not JSON") << 200 << QByteArray("OK") << true;
        QTest::newRow("a failed load") << 500 << QByteArray("Internal Server Error") << false;
    }

    void resendAlertsForAnyCompletedAnswer()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, alerts);
        if (status) {
            DemoServer::Override answer;
            answer.status = status;
            answer.body = body;
            m_rig.server().overrideEndpoint(VOUCHER, answer);
        }
        CheckBookingViewModel *form = openForm();
        QVERIFY(lookUp(form, m_booked, PLUS_AND));
        ConfirmationBookingViewModel *found = result();
        QVERIFY(found);
        // Both spies are attached before the tap, so neither outcome can slip by unseen. Watching
        // the fault as well lets the wait below end at once in the 500 row instead of running into
        // its timeout.
        QSignalSpy completed(found->resentVoucer(), &Task::complete);
        QSignalSpy faulted(found->resentVoucer(), &Task::fault);

        found->resendClick();
        // No busy indicator for the resend.
        QVERIFY(!m_rig.busy());
        // As the resend never makes the app busy, waitUntilIdle() would have nothing to wait for;
        // the task's own signals tell when it has ended.
        QVERIFY(QTest::qWaitFor([&] { return completed.size() + faulted.size() > 0; }));
        const QStringList sent = m_rig.requestsWith(VOUCHER);
        QCOMPARE(sent.size(), 1);
        // The order differs from the look-up's: here the address comes before the reference.
        QCOMPARE(keysOf(sent.first()), (QStringList{u"act"_s, u"email"_s, u"ref"_s}));
        QCOMPARE(decoded(sent.first(), u"email"_s), PLUS_AND);
        QCOMPARE(decoded(sent.first(), u"ref"_s), m_booked);
        Alert *alert = m_rig.topAlert();
        // Checks both ways: the three completed rows need an alert, the failed one must not have
        // any.
        QCOMPARE(alert != nullptr, alerts);
        if (alerts) {
            QCOMPARE(alert->text(), u"We already resent the voucher in your email."_s);
            QCOMPARE(alert->title(), u"Information"_s);
            QCOMPARE(alert->buttonFlags(), unsigned(Alert::OK));
        }
        QCOMPARE(more()->activeScreen(), ScreenNames::ConfirmationBookingView);
    }

    void everyResendTapSendsAgain()
    {
        answerLookUpWith(200, "[]");
        CheckBookingViewModel *form = openForm();
        // Nothing is found for this reference, yet the result opens and its resend stays usable.
        QVERIFY(lookUp(form, u"NO-SUCH-REF"_s, ANN));
        ConfirmationBookingViewModel *found = result();
        QVERIFY(found);
        QCOMPARE(found->dataList()->rowCount(), 0);
        for (int tap = 1; tap <= 2; ++tap) {
            // The alert of each round is pressed away before the next tap. Left open, it would
            // satisfy the wait of the second round before that round's answer was in. The log then
            // holds 1 request after the first tap and 2 after the second.
            found->resendClick();
            QVERIFY(QTest::qWaitFor([&] { return m_rig.topAlert() != nullptr; }));
            m_rig.topAlert()->press(Alert::OK);
            QCOMPARE(m_rig.requestsWith(VOUCHER).size(), tap);
        }
    }

    void formIsEmptyAgainWhenTheTravellerComesBack()
    {
        // The form is held throughout: it stays beneath the result, so the checks after
        // backClick() are made on the very form that was filled in.
        CheckBookingViewModel *form = openForm();
        QVERIFY(lookUp(form, m_booked, PLUS_AND));
        QVERIFY(result());
        result()->backClick();
        QCOMPARE(more()->activeScreen(), ScreenNames::CheckBookingView);
        QCOMPARE(form->txtCode()->text(), QString());
        QCOMPARE(form->txtEmail()->text(), QString());
        QCOMPARE(form->txtCode()->prompt(), u"Booking Reference"_s);
        QCOMPARE(form->txtEmail()->prompt(), u"Email Address"_s);
        QVERIFY(!form->canCheck());
    }

    void bookingMadeHereIsOneTapAwayAfterARestart()
    {
        // Uses ANN, so this booking differs from m_booked in its address.
        const QString reference = checkOut(ANN);
        QVERIFY(!reference.isEmpty());
        QVERIFY(m_rig.restartApp());

        CheckBookingViewModel *form = openForm();
        QVERIFY(form);
        // Exactly one row, so the checkout made in initTestCase() is not among the bookings kept
        // here.
        QCOMPARE(form->myBookings()->rowCount(), 1);
        const KeptBooking kept(m_rig.person()->myBookings().recordAt(0));
        QCOMPARE(kept.reference(), reference);
        QCOMPARE(kept.email(), ANN);
        QCOMPARE(kept.tours().size(), 2);
        // The name is taken from the first tour and the date from the second, which checks both
        // fields and the order of the tours.
        QCOMPARE(kept.tours().at(0).name, m_items.at(0).data().nama());
        QCOMPARE(kept.tours().at(1).date, m_items.at(1).date().tgl());
        QCOMPARE(kept.total(), m_items.at(0).totalCount() + m_items.at(1).totalCount());
        QCOMPARE(kept.currency(), u"USD"_s);
        QVERIFY(kept.confirmed().isValid());
        // Nothing of the card is kept with it.
        QCOMPARE(kept.record().keys(),
                 (QStringList{u"confirmed"_s, u"curr"_s, u"email"_s, u"ref"_s, u"total"_s, u"tours"_s}));

        // Drops the requests of the checkout and the restart, so the single look-up counted below
        // is the one openBooking() sent.
        m_rig.server().clearRequestLog();
        // Row 0 is the only booking. The one call fills both fields and sends the look-up, with no
        // checkClick() from the test.
        form->openBooking(0);
        QCOMPARE(form->txtCode()->text(), reference);
        QCOMPARE(form->txtEmail()->text(), ANN);
        QVERIFY(m_rig.busy() && m_rig.waitUntilIdle());
        QCOMPARE(m_rig.requestsWith(REVIEW).size(), 1);
        ConfirmationBookingViewModel *found = result();
        QVERIFY(found);
        QCOMPARE(found->dataList()->rowCount(), 2);
        QCOMPARE(found->dataList()->list().recordAt(0).text(u"nama"_s), m_items.at(0).data().nama());
        QCOMPARE(found->dataList()->list().recordAt(1).text(u"ref"_s), reference);
    }

    // At the pickup point with no signal: the kept booking shows what its
    // confirmation said at once, and stays when the look-up finds no server;
    // with the server back, a tap on refresh brings the server's details,
    // which are kept in their turn, also for the next start.
    void keptBookingShowsItsDetailsWithoutAServer()
    {
        const QString reference = checkOut(ANN);
        QVERIFY(!reference.isEmpty());
        // Noted before the restart, as the time against which savedAt() and saved() are held later
        // on.
        const QDateTime confirmed = KeptBooking(m_rig.person()->myBookings().recordAt(0)).confirmed();
        DemoServer::Override gone;
        // The connection is dropped instead of answered with an error status, so the app gets no
        // reply at all. Other endpoints are not overridden, and the restart below still has its
        // server.
        gone.dropConnection = true;
        m_rig.server().overrideEndpoint(REVIEW, gone);
        QVERIFY(m_rig.restartApp());

        CheckBookingViewModel *form = openForm();
        m_rig.server().clearRequestLog();
        form->openBooking(0);
        // Read without waiting for the look-up: the details have to come from the device while the
        // request is still under way.
        ConfirmationBookingViewModel *shown = result();
        QVERIFY2(shown, "the details show without waiting for the server");
        QVERIFY(shown->isKept());
        QCOMPARE(shown->code(), reference);
        QCOMPARE(shown->dataList()->rowCount(), 2);
        // These fields are compared with the first booked item, because no answer of the look-up
        // has come in that could have supplied them.
        const Record first = shown->dataList()->list().recordAt(0);
        QCOMPARE(first.text(u"nama"_s), m_items.at(0).data().nama());
        QCOMPARE(first.text(u"tgl"_s), m_items.at(0).date().tgl());
        QCOMPARE(first.text(u"pickup"_s), m_items.at(0).selectedPickup().pickup());
        QCOMPARE(first.text(u"curr"_s), u"USD"_s);
        QCOMPARE(first.number(u"total"_s), m_items.at(0).totalCount());
        QVERIFY(!first.text(u"pax"_s).isEmpty());
        QCOMPARE(shown->savedAt(), confirmed);

        QVERIFY(m_rig.waitUntilIdle());
        // (A dropped connection is asked once more by the network layer itself.)
        QVERIFY(!m_rig.requestsWith(REVIEW).isEmpty());
        // The same pointer means that the failed look-up neither replaced the result nor pushed a
        // second one over it.
        QCOMPARE(result(), shown);
        QCOMPARE(shown->dataList()->rowCount(), 2);
        QCOMPARE(shown->savedAt(), confirmed);

        m_rig.server().resetOverrides();
        shown->refresh();
        QVERIFY(m_rig.busy() && m_rig.waitUntilIdle());
        // An invalid savedAt() marks rows that come from the server just now; while the kept
        // details are shown it holds the time they were saved.
        QVERIFY(!shown->savedAt().isValid());
        QCOMPARE(shown->dataList()->list().recordAt(0).text(u"ref"_s), reference);
        // The status is the server's to choose, so the test notes whatever came and expects the
        // same value after the restart.
        const QString status = shown->dataList()->list().recordAt(0).text(u"status"_s);
        QVERIFY(!status.isEmpty());

        QVERIFY(m_rig.restartApp());
        const KeptBooking kept(m_rig.person()->myBookings().recordAt(0));
        QCOMPARE(kept.tours().size(), 2);
        QCOMPARE(kept.tours().at(0).status, status);
        // The refresh has moved the time of saving past the confirmation. Before it, savedAt()
        // equalled confirmed.
        QVERIFY(kept.saved() > confirmed);
        // Only the tours' fields were taken from the answer: no guest, no address.
        const QStringList tourFields = kept.record().list(u"tours"_s).recordAt(0).keys();
        QVERIFY2(!tourFields.contains(u"guest"_s) && !tourFields.contains(u"email"_s), qPrintable(tourFields.join(u',')));
    }

    void keptBookingIsRemovedOnlyWhenTheTravellerSaysSo()
    {
        DataPerson *person = m_rig.person();
        // Made without tours, as only the reference and the row count matter here.
        person->checkoutConfirmed(KeptBooking::make(u"B1"_s, ANN, {}, 10, u"USD"_s, {}).record());
        person->checkoutConfirmed(KeptBooking::make(u"B2"_s, ANN, {}, 20, u"USD"_s, {}).record());
        CheckBookingViewModel *form = openForm();
        QCOMPARE(form->myBookings()->rowCount(), 2);

        // The booking confirmed last is listed first, so row 0 is B2; the question has to name it.
        form->removeBooking(0);
        QVERIFY(m_rig.topAlert());
        QVERIFY(m_rig.topAlert()->text().contains(u"B2"_s));
        m_rig.topAlert()->press(Alert::NO);
        QCOMPARE(form->myBookings()->rowCount(), 2);

        form->removeBooking(0);
        m_rig.topAlert()->press(Alert::YES);
        QCOMPARE(form->myBookings()->rowCount(), 1);
        // Row 0 is now B1, which shows that the answer removed the booking asked about and not the
        // other.
        QCOMPARE(KeptBooking(person->myBookings().recordAt(0)).reference(), u"B1"_s);
        // Nothing was asked of the server, and the device remembers.
        QVERIFY(m_rig.requestsWith(REVIEW).isEmpty());
        // The person is asked of the rig again after this, since the pointer taken above belongs
        // to the run that ends here.
        QVERIFY(m_rig.restartApp());
        QCOMPARE(m_rig.person()->myBookings().size(), 1);
    }
};

// The class is declared in this source and not in a header, so its moc output has to be included
// after it; without that, what Q_OBJECT declares would have no definition.
QTEST_MAIN(TestLookupFlow)
#include "tst_lookupflow.moc"
