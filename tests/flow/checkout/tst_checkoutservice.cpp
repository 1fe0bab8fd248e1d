// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "AppRig.h"
#include "CartFixture.h"
#include "app/Wayfinch.h"
#include "business/BookingSubmission.h"
#include "business/CartService.h"
#include "business/CheckoutService.h"
#include "model/PersistentStore.h"
#include "view/base/BadgeViewNavigator.h"
#include "vo/DataPerson.h"
#include "vo/KeptBooking.h"
#include "vo/PaymentInfo.h"
#include "vo/PersonInfo.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QUrlQuery>
#include <QtTest>

using namespace Qt::StringLiterals;

// The checkout's service against the demo server and a real store file: the
// guest and card it keeps, the submission it makes, which takes its road as
// the payment screen always did (one save, a confirmation, the booking kept on
// the device), and what leaves the cart once the booking is confirmed.
class TestCheckoutService : public QObject
{
    Q_OBJECT

private:
    AppRig m_rig;
    // Booked once in initTestCase() and used only as templates: fillCart() puts deep copies in the
    // cart, so a test that writes to a cart item leaves these as they were.
    QList<CartItem> m_items;

    // Looked up on each call because init() starts the app anew for every test; a pointer must not
    // be held from one test to the next.
    CheckoutService *checkout() const { return m_rig.app()->checkout(); }

    // Adds one item per entry of `direct`, each flagged with that entry's value. The templates are
    // reused in turn: with two of them, a third entry would copy the first again. The modulo needs
    // m_items to be non-empty, which initTestCase() checks.
    void fillCart(const QList<bool> &direct)
    {
        for (int i = 0; i < direct.size(); ++i) {
            CartItem copy(m_items.at(i % m_items.size()).record().deepCopy());
            copy.setDirectBooking(direct.at(i));
            m_rig.person()->addCartItem(copy.record());
        }
    }

    // The card holder is passed empty, and theGuestAndTheCardAreKept() depends on that to see the
    // guest's name filled in.
    void keepGuestAndCard()
    {
        checkout()->keepGuest(u"Mr"_s, u"Ann"_s, u"Lee"_s, u"."_s, u"+62 812 555 0101"_s, u"ann.lee@example.com"_s);
        checkout()->keepCard(u"Visa"_s, u"4111 1111 1111 1111"_s, u"12 2030"_s, u"737"_s, QString(),
                             u"Jl. Pantai Kuta 1"_s, u"Kuta"_s, u"Bali"_s, u"80361"_s, u"Indonesia"_s);
    }

    // The stored record as the file holds it, once written.
    QJsonObject storedPerson() const
    {
        // Without the flush the file could still lack the latest changes.
        m_rig.store()->flush();
        QFile file(m_rig.storePath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        // A missing key turns into an empty object at each step, so an absent record reads the
        // same as a file that could not be opened.
        return QJsonDocument::fromJson(file.readAll()).object().value(u"entries"_s).toObject().value(u"dataperson"_s).toObject();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_rig.startServerKeepingBookings());
        m_items = CartFixture::bookSeveral(m_rig.base(), u"USD"_s, 2);
        QCOMPARE(m_items.size(), 2);
    }

    void init()
    {
        QVERIFY(m_rig.startApp({.settled = AppRig::Settled::Currency}));
        m_rig.selectCurrency(CartFixture::currency(m_rig.base(), u"USD"_s));
        // The server outlives the single test, so its log is emptied here; the count of saves then
        // covers this test alone.
        m_rig.server().clearRequestLog();
    }

    void cleanup() { m_rig.stopApp(); }

    void theGuestAndTheCardAreKept()
    {
        QVERIFY(!checkout()->guest());
        QVERIFY(!checkout()->card());
        keepGuestAndCard();
        QCOMPARE(checkout()->guest()->email(), u"ann.lee@example.com"_s);
        // A holder left empty is the guest's name.
        QCOMPARE(checkout()->card()->cardHolderName(), u"Ann Lee"_s);
        const QJsonObject stored = storedPerson();
        // Finding the name also shows that a record was really read; an empty object would pass
        // the next check unnoticed.
        QCOMPARE(stored.value(u"personInfo"_s).toObject().value(u"lastName"_s).toString(), u"Lee"_s);
        QVERIFY(!QJsonDocument(stored).toJson().contains("4111"));

        checkout()->forgetGuest();
        checkout()->forgetCard();
        QVERIFY(!checkout()->guest());
        QVERIFY(!checkout()->card());
    }

    void theAmountIsToldAgainWhenTheCartChanges()
    {
        QSignalSpy totalChanged(checkout(), &CheckoutService::totalChanged);
        fillCart({false, false});
        // One signal for each item added.
        QCOMPARE(totalChanged.size(), 2);
        // A total written into a stored item, as the booking form's ticks do.
        CartItem(m_rig.app()->cart()->items().recordAt(0)).setTotalCount(1);
        m_rig.app()->cart()->itemChanged(m_rig.app()->cart()->items().recordAt(0));
        QCOMPARE(totalChanged.size(), 3);
    }

    void aConfirmedBookingLeavesTheCart_data()
    {
        QTest::addColumn<QList<bool>>("direct");
        QTest::addColumn<bool>("wholeCart");
        QTest::addColumn<int>("left");

        // In both rows the first item is a cart item and the second a direct booking. Sending the
        // whole cart leaves 0 items; sending only the direct booking leaves 1, the first.
        QTest::newRow("checkout of the cart") << QList<bool>{false, true} << true << 0;
        QTest::newRow("a direct booking beside cart items") << QList<bool>{false, true} << false << 1;
    }

    void aConfirmedBookingLeavesTheCart()
    {
        QFETCH(QList<bool>, direct);
        QFETCH(bool, wholeCart);
        QFETCH(int, left);

        fillCart(direct);
        keepGuestAndCard();
        // Taken before anything is sent, to be matched by identity against the item left at the
        // end.
        const Record kept = m_rig.person()->myCartData().recordAt(0);
        BookingSubmission *submission = checkout()->submission(wholeCart, this);
        QSignalSpy confirmed(submission, &BookingSubmission::confirmed);
        QSignalSpy failed(submission, &BookingSubmission::failed);

        QVERIFY(submission->send());
        QVERIFY(submission->isSending());
        // Waiting for either outcome lets a failure end the wait at once instead of using up the
        // 20 seconds.
        QVERIFY(QTest::qWaitFor([&] { return confirmed.size() + failed.size() > 0; }, 20000));
        QCOMPARE(failed.size(), 0);
        QVERIFY(!submission->isSending());
        QVERIFY(!submission->isOutcomeUnknown());

        // One save, carrying the guest's address and the booking number the device keeps.
        const QStringList saves = m_rig.requestsWith(u"act=save"_s);
        QCOMPARE(saves.size(), 1);
        QVERIFY(saves.first().contains(u"email=ann.lee%40example.com"_s));
        // The booking number is the second field of `dt`, split at the bars: "a|b|c" would give
        // "b".
        const QString reference =
            QUrlQuery(QUrl(saves.first()).query()).queryItemValue(u"dt"_s, QUrl::FullyDecoded).section(u'|', 1, 1);
        // Rules out a later match between two empty strings.
        QVERIFY(!reference.isEmpty());
        QCOMPARE(checkout()->keptBookings().size(), 1);
        const KeptBooking booking(checkout()->keptBookings().recordAt(0));
        QCOMPARE(booking.reference(), reference);
        QCOMPARE(booking.email(), u"ann.lee@example.com"_s);
        QVERIFY(m_rig.person()->pendingCheckout().isNull());

        // Takes the same flag as submission(), so what is removed corresponds to what was sent.
        checkout()->bookingConfirmed(wholeCart);
        QCOMPARE(m_rig.app()->cart()->count(), left);
        if (left > 0)
            QVERIFY(m_rig.app()->cart()->items().recordAt(0).isSameAs(kept));
        // An empty cart shows no badge text at all, not "0".
        QCOMPARE(m_rig.app()->vn3()->badgeText(), left > 0 ? QString::number(left) : QString());
        QCOMPARE(storedPerson().value(u"myCartData"_s).toArray().size(), left);

        // The kept booking can be forgotten, once.
        QSignalSpy keptChanged(checkout(), &CheckoutService::keptBookingsChanged);
        QVERIFY(checkout()->forgetKeptBooking(booking.record()));
        QVERIFY(!checkout()->forgetKeptBooking(booking.record()));
        // The second, refused call must not signal a change.
        QCOMPARE(keptChanged.size(), 1);
        QVERIFY(checkout()->keptBookings().isEmpty());
    }
};

QTEST_MAIN(TestCheckoutService)
#include "tst_checkoutservice.moc"
