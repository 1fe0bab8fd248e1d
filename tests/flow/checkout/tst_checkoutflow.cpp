// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "AppRig.h"
#include "app/Wayfinch.h"
#include "business/CartSenderGenerator.h"
#include "CartFixture.h"
#include "CheckoutProbe.h"
#include "LogCapture.h"
#include "model/ModelLocator.h"
#include "model/PersistentStore.h"
#include "task/NetworkAccess.h"
#include "ModelRows.h"
#include "StoreTypes.h"
#include "view/base/PopUpManager.h"
#include "view/checkout/BookingFormViewModel.h"
#include "business/BookingSubmission.h"
#include "view/checkout/ConfirmationViewModel.h"
#include "view/checkout/PaymentViewModel.h"
#include "view/component/Alert.h"
#include "view/component/DateComponent.h"
#include "view/component/InputFieldSearch.h"
#include "view/component/LoaderMessage.h"
#include "view/component/PriceText.h"
#include "view/more/shop/ShoppingCartViewModel.h"
#include "vo/DataPerson.h"
#include "vo/PendingCheckout.h"

#include <QFile>
#include <QJsonArray>
#include <QProcessEnvironment>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpServer>
#include <QUrlQuery>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {
const QString VISA = u"4111 1111 1111 1111"_s;
}

// The checkout as a traveller walks it, headless, against the demo server:
// from a cart built of the server's own answers through the guest form and
// the payment to the confirmation, and the booking found again by the
// server's look-up.
class TestCheckoutFlow : public QObject
{
    Q_OBJECT

private:
    AppRig m_rig;
    QList<CartItem> m_items;

    QString badge() const { return m_rig.app()->vn3()->badgeText(); }

    // The cart's items as add to cart and book now leave them.
    void fillCart(const QList<bool> &direct)
    {
        for (int i = 0; i < direct.size(); ++i) {
            CartItem copy(m_items.at(i % m_items.size()).record().deepCopy());
            copy.setDirectBooking(direct.at(i));
            m_rig.person()->addCartItem(copy.record());
        }
    }

    // Bookings the server has stored, read from its own database.
    int storedBookings() const
    {
        QSqlDatabase database = QSqlDatabase::contains(u"check"_s) ? QSqlDatabase::database(u"check"_s)
                                                                   : QSqlDatabase::addDatabase(u"QSQLITE"_s, u"check"_s);
        database.setDatabaseName(m_rig.bookingsPath());
        if (!database.isOpen() && !database.open())
            return -1;
        QSqlQuery query(database);
        return query.exec(u"SELECT count(*) FROM bookings"_s) && query.next() ? query.value(0).toInt() : -1;
    }

    // The booking number of a save request, as the record carries it.
    static QString bookingNumberOf(const QString &saveTarget)
    {
        return QUrlQuery(QUrl(saveTarget).query()).queryItemValue(u"dt"_s, QUrl::FullyDecoded).section(u'|', 1, 1);
    }

    void trustHosts(const QString &hosts)
    {
        QProcessEnvironment environment;
        environment.insert(u"WAYFINCH_TRUSTED_HOSTS"_s, hosts);
        m_rig.settings()->readEnvironment(environment);
    }

    // A cart of these items at the payment screen, card filled in.
    PaymentViewModel *paymentForCart(ShoppingCartViewModel &cart, const QList<bool> &direct = {false, false})
    {
        fillCart(direct);
        return paymentForStoredCart(cart);
    }

    // The cart as it is stored at the payment screen, card filled in.
    PaymentViewModel *paymentForStoredCart(ShoppingCartViewModel &cart)
    {
        m_rig.app()->setSelectedIndex(3);
        if (!m_rig.waitUntilIdle())
            return nullptr;
        PaymentViewModel *payment = checkoutFromCart(cart);
        if (payment)
            fillCard(payment);
        return payment;
    }

    static void typeInto(InputFieldSearch *field, const QString &text) { field->typed(text); }

    void fillGuest(BookingFormViewModel *form)
    {
        typeInto(form->txtfirstname(), u"Ann"_s);
        typeInto(form->txtlastname(), u"Lee"_s);
        typeInto(form->txtMobile(), u"+62 812 555 0101"_s);
        typeInto(form->txtEmail(), u"ann.lee@example.com"_s);
    }

    void fillCard(PaymentViewModel *payment, const QString &number = VISA)
    {
        typeInto(payment->txtccnumber(), number);
        typeInto(payment->txtvcc(), u"737"_s);
        typeInto(payment->txtName(), u"Ann Lee"_s);
        typeInto(payment->txtAddress(), u"Jl. Pantai Kuta 1"_s);
        typeInto(payment->txtCity(), u"Kuta"_s);
        typeInto(payment->txtState(), u"Bali"_s);
        typeInto(payment->txtZipCode(), u"80361"_s);
        typeInto(payment->txtCountry(), u"Indonesia"_s);
        payment->setCheckCOnfirm(true);
    }

    bool submit(PaymentViewModel *payment) { return CheckoutProbe::submit(m_rig.popUps(), payment); }

    // From the cart's checkout to the payment screen, guest filled in.
    PaymentViewModel *checkoutFromCart(ShoppingCartViewModel &cart)
    {
        cart.checkoutClick();
        auto *form = AppRig::topScreen<BookingFormViewModel>(m_rig.app()->vn3());
        if (!form)
            return nullptr;
        fillGuest(form);
        form->nextClick();
        return AppRig::topScreen<PaymentViewModel>(m_rig.app()->vn3());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_rig.startServerKeepingBookings());
        const Record usd = CartFixture::currency(m_rig.base(), u"USD"_s);
        QVERIFY(!usd.isNull());
        m_items = CartFixture::bookSeveral(m_rig.base(), u"USD"_s, 3);
        QCOMPARE(m_items.size(), 3);
    }

    void init()
    {
        QVERIFY(m_rig.startApp({.settled = AppRig::Settled::Currency}));
        // Prices in the cart were asked in dollars; so are the records.
        m_rig.selectCurrency(CartFixture::currency(m_rig.base(), u"USD"_s));
        m_rig.server().clearRequestLog();
    }

    void cleanup()
    {
        m_rig.app()->network()->setTransferTimeout(NetworkAccess::DEFAULT_TRANSFER_TIMEOUT_MS);
        LoaderMessage::hide(m_rig.popUps());
        m_rig.stopApp();
    }

    void cartCheckoutReachesTheConfirmationAndTheServerKeepsTheBooking()
    {
        fillCart({false, false});
        QCOMPARE(badge(), u"2"_s);
        // The cart list itself is emptied by the checkout: keep its records.
        const QList<CartItem> cartItems{CartItem(m_rig.person()->myCartData().recordAt(0)),
                                        CartItem(m_rig.person()->myCartData().recordAt(1))};
        const double total = cartItems[0].totalCount() + cartItems[1].totalCount();

        m_rig.app()->setSelectedIndex(3);
        ShoppingCartViewModel cart(m_rig.app()->model(), m_rig.popUps(), m_rig.app()->cart(), m_rig.app()->vn3(),
                                   m_rig.app()->network());
        QCOMPARE(cart.listData()->rowCount(), 2);
        QCOMPARE(cart.count(), total);
        QVERIFY(cart.hiddenLocalCurr());
        QVERIFY(m_rig.waitUntilIdle());
        const QStringList conversions = m_rig.requestsWith(u"act=localcurr"_s);
        QCOMPARE(conversions.size(), 1);
        QVERIFY2(conversions.first().contains(u"&curr=USD&price="_s + WireFormat::number(total)),
                 qPrintable(conversions.first()));
        QCOMPARE(cart.localCurr().value(u"curr"_s).toString(), u"USD"_s);
        QVERIFY(!cart.localCurrText().isEmpty());

        PaymentViewModel *payment = checkoutFromCart(cart);
        QVERIFY(payment);
        QCOMPARE(m_rig.model()->historyBooking(), ModelLocator::FROM_CART);
        QCOMPARE(m_rig.person()->personInfo()->salutation(), u"Mr"_s);
        QCOMPARE(m_rig.person()->personInfo()->phone(), u"."_s);
        fillCard(payment);
        payment->expDateClick();
        auto *expiry = qobject_cast<DateComponent *>(m_rig.popUps()->topPopUp());
        QVERIFY(expiry);
        QCOMPARE(expiry->mode(), DateComponent::MONTH_YEAR);
        expiry->yearUp();
        expiry->yearUp();
        expiry->ok();
        const QDate expires = QDate::currentDate().addYears(2);
        QCOMPARE(payment->txtExpDate()->text(), PaymentViewModel::expiryText(expires));
        m_rig.server().clearRequestLog();

        QVERIFY(submit(payment));
        QCOMPARE(m_rig.app()->vn3()->activeScreen(), ConfirmationViewModel::SCREEN);
        auto *confirmation = AppRig::topScreen<ConfirmationViewModel>(m_rig.app()->vn3());
        QVERIFY(confirmation);
        QVERIFY(!confirmation->txtConfirmation().isEmpty());
        QVERIFY(m_rig.person()->myCartData().isEmpty());
        QCOMPARE(badge(), QString());

        // What the server was sent: the save link with the record and the address.
        const QStringList saves = m_rig.requestsWith(u"act=save"_s);
        QCOMPARE(saves.size(), 1);
        QVERIFY(saves.first().contains(u"email=ann.lee%40example.com"_s));

        // The booking is there, found by its reference and the guest's address.
        const QString reference = QUrlQuery(QUrl(saves.first()).query()).queryItemValue(u"dt"_s,
                                                                                      QUrl::FullyDecoded)
                                      .section(u'|', 1, 1);
        QVERIFY(confirmation->txtConfirmation().contains(reference));
        const RecordList found =
            CartFixture::loadList(ServerApi::bookingLookupUrl(m_rig.base(), reference, u"ann.lee@example.com"_s));
        QCOMPARE(found.size(), 2);
        for (int i = 0; i < 2; ++i) {
            const CartItem &item = cartItems[i];
            const Record row = found.recordAt(i);
            QCOMPARE(row.text(u"nama"_s), item.data().nama());
            QCOMPARE(row.text(u"tgl"_s), item.date().tgl());
            QCOMPARE(row.text(u"pickup"_s), item.selectedPickup().pickup());
            QCOMPARE(row.text(u"guest"_s), u"MR Ann Lee"_s);
            const int adults = TravellerGroup(item.travelers().recordAt(0)).count();
            QVERIFY2(row.text(u"pax"_s).startsWith(QString::number(adults) + u" Adults"_s),
                     qPrintable(row.text(u"pax"_s)));
        }
        QCOMPARE(found.recordAt(1).text(u"meeting_point"_s), u"Front gate"_s);

        // Of the card the server keeps neither the number nor the code.
        QFile database(m_rig.bookingsPath());
        QVERIFY(database.open(QIODevice::ReadOnly));
        const QByteArray stored = database.readAll();
        QVERIFY(stored.contains(reference.toLatin1()));
        QVERIFY(!stored.contains("4111 1111 1111 1111"));
        QVERIFY(!stored.contains("4111111111111111"));
        QVERIFY(!stored.contains("|737|"));

        // Done: back on the (now empty) cart, and the Search tab is shown.
        confirmation->doneClick();
        QCOMPARE(m_rig.app()->vn3()->depth(), 1);
        QCOMPARE(m_rig.app()->selectedIndex(), int(Wayfinch::SEARCH_TAB));
        m_rig.app()->setSelectedIndex(3);
        QCOMPARE(cart.listData()->rowCount(), 0);
        QVERIFY(!cart.hiddenLocalCurr());
    }

    // A book now begun on the Search tab meanwhile rewrites the model's
    // history; the cart's checkout still books the whole cart, empties it and
    // ends on it.
    void aCheckoutKeepsItsOwnStart()
    {
        fillCart({false, false});
        m_rig.app()->setSelectedIndex(3);
        ShoppingCartViewModel cart(m_rig.app()->model(), m_rig.popUps(), m_rig.app()->cart(), m_rig.app()->vn3(),
                                   m_rig.app()->network());
        PaymentViewModel *payment = checkoutFromCart(cart);
        QVERIFY(payment);
        m_rig.model()->setHistoryBooking(ModelLocator::FROM_SEARCH);
        fillCard(payment);
        QVERIFY(submit(payment));
        QVERIFY(m_rig.person()->myCartData().isEmpty());
        auto *confirmation = AppRig::topScreen<ConfirmationViewModel>(m_rig.app()->vn3());
        QVERIFY(confirmation);
        confirmation->doneClick();
        QCOMPARE(m_rig.app()->vn3()->depth(), 1);
        QCOMPARE(m_rig.app()->selectedIndex(), int(Wayfinch::SEARCH_TAB));
    }

    void directBookingRemovesOnlyItsOwnItem()
    {
        // An earlier item in the cart, then book now on the Search tab.
        fillCart({false, true});
        m_rig.app()->setSelectedIndex(Wayfinch::SEARCH_TAB);
        m_rig.model()->setHistoryBooking(ModelLocator::FROM_SEARCH);
        BookingFormViewModel *form =
            qobject_cast<BookingFormViewModel *>(m_rig.app()->vn2()->pushView(BookingFormViewModel::SCREEN));
        fillGuest(form);
        form->nextClick();
        auto *payment = AppRig::topScreen<PaymentViewModel>(m_rig.app()->vn2());
        QVERIFY(payment);
        fillCard(payment);
        const Record kept = m_rig.person()->myCartData().recordAt(0);

        QVERIFY(submit(payment));
        QCOMPARE(m_rig.app()->vn2()->activeScreen(), ConfirmationViewModel::SCREEN);
        QCOMPARE(m_rig.person()->myCartData().size(), 1);
        QVERIFY(m_rig.person()->myCartData().recordAt(0).isSameAs(kept));
        QCOMPARE(badge(), u"1"_s);
    }

    // Book now with an empty cart, then another tour into the cart on
    // another tab before paying: the booking holds the direct item alone,
    // the other stays in the cart, and checking it out later books it once.
    void aDirectBookingChargesOnlyItsOwnItem()
    {
        const int before = storedBookings();
        QVERIFY(before >= 0);
        fillCart({true});
        const CartItem direct(m_rig.person()->myCartData().recordAt(0));
        m_rig.app()->setSelectedIndex(Wayfinch::SEARCH_TAB);
        m_rig.model()->setHistoryBooking(ModelLocator::FROM_SEARCH);
        auto *form = qobject_cast<BookingFormViewModel *>(m_rig.app()->vn2()->pushView(BookingFormViewModel::SCREEN));
        QVERIFY(form);
        fillGuest(form);
        form->nextClick();
        auto *payment = AppRig::topScreen<PaymentViewModel>(m_rig.app()->vn2());
        QVERIFY(payment);
        fillCard(payment);
        CartItem other(m_items.at(1).record().deepCopy());
        other.setDirectBooking(false);
        m_rig.person()->addCartItem(other.record());
        QCOMPARE(badge(), u"2"_s);
        QCOMPARE(payment->totalText(), PriceText::withCurrency(u"USD"_s, direct.totalCount()));

        QVERIFY(submit(payment));
        QCOMPARE(m_rig.app()->vn2()->activeScreen(), ConfirmationViewModel::SCREEN);
        const QStringList saves = m_rig.requestsWith(u"act=save"_s);
        QCOMPARE(saves.size(), 1);
        const QString record = QUrlQuery(QUrl(saves.first()).query()).queryItemValue(u"dt"_s, QUrl::FullyDecoded);
        QCOMPARE(record.count(u"~H|"_s), 1);
        QVERIFY(record.contains(u"|"_s + direct.result().idxExcur() + u"|"_s));
        QCOMPARE(record.section(u'|', 5, 5).toDouble(), direct.totalCount());
        const RecordList booked = CartFixture::loadList(
            ServerApi::bookingLookupUrl(m_rig.base(), bookingNumberOf(saves.first()), u"ann.lee@example.com"_s));
        QCOMPARE(booked.size(), 1);
        QCOMPARE(booked.recordAt(0).text(u"nama"_s), direct.data().nama());
        QCOMPARE(storedBookings(), before + 1);
        QCOMPARE(m_rig.person()->myCartData().size(), 1);
        QVERIFY(m_rig.person()->myCartData().recordAt(0).isSameAs(other.record()));
        QCOMPARE(badge(), u"1"_s);

        // Checked out later, the other tour is booked once, on its own.
        m_rig.server().clearRequestLog();
        ShoppingCartViewModel cart(m_rig.app()->model(), m_rig.popUps(), m_rig.app()->cart(), m_rig.app()->vn3(),
                                   m_rig.app()->network());
        PaymentViewModel *later = paymentForStoredCart(cart);
        QVERIFY(later);
        QVERIFY(submit(later));
        QCOMPARE(m_rig.app()->vn3()->activeScreen(), ConfirmationViewModel::SCREEN);
        const QStringList second = m_rig.requestsWith(u"act=save"_s);
        QCOMPARE(second.size(), 1);
        QVERIFY(bookingNumberOf(second.first()) != bookingNumberOf(saves.first()));
        const RecordList found = CartFixture::loadList(
            ServerApi::bookingLookupUrl(m_rig.base(), bookingNumberOf(second.first()), u"ann.lee@example.com"_s));
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.recordAt(0).text(u"nama"_s), other.data().nama());
        QCOMPARE(storedBookings(), before + 2);
        QVERIFY(m_rig.person()->myCartData().isEmpty());
        QCOMPARE(badge(), QString());
    }

    void checkoutOfThreeEmptiesTheCartAndTheBadge()
    {
        ShoppingCartViewModel cart(m_rig.app()->model(), m_rig.popUps(), m_rig.app()->cart(), m_rig.app()->vn3(),
                                   m_rig.app()->network());
        PaymentViewModel *payment = paymentForCart(cart, {false, true, false});
        QVERIFY(payment);
        QVERIFY(submit(payment));
        QCOMPARE(m_rig.app()->vn3()->activeScreen(), ConfirmationViewModel::SCREEN);
        QVERIFY(m_rig.person()->myCartData().isEmpty());
        QCOMPARE(badge(), QString());
    }

    // The confirmation says what was booked: each tour with its date, its
    // travellers and its price, and the total the payment showed.
    void theConfirmationRecapsWhatWasBooked()
    {
        ShoppingCartViewModel cart(m_rig.app()->model(), m_rig.popUps(), m_rig.app()->cart(), m_rig.app()->vn3(),
                                   m_rig.app()->network());
        PaymentViewModel *payment = paymentForCart(cart);
        QVERIFY(payment);
        QList<CartItem> booked;
        const RecordList stored = m_rig.person()->myCartData();
        for (int i = 0; i < stored.size(); ++i)
            booked << CartItem(stored.recordAt(i));
        const QString total = payment->totalText();
        QVERIFY(submit(payment));
        auto *confirmation = AppRig::topScreen<ConfirmationViewModel>(m_rig.app()->vn3());
        QVERIFY(confirmation);

        const QVariantList rows = confirmation->bookedTours();
        QCOMPARE(rows.size(), booked.size());
        for (int i = 0; i < booked.size(); ++i) {
            const CartItem &item = booked.at(i);
            const QVariantMap row = rows.at(i).toMap();
            QCOMPARE(row.value(u"name"_s).toString(), item.data().nama());
            const QString line = row.value(u"line"_s).toString();
            QVERIFY2(line.startsWith(item.date().tgl() + u" · "_s), qPrintable(line));
            QVERIFY2(line.endsWith(PriceText::withCurrency(u"USD"_s, item.totalCount())), qPrintable(line));
        }
        QVERIFY2(confirmation->bookedTotal().endsWith(total), qPrintable(confirmation->bookedTotal()));
    }

    void failedSubmissionKeepsTheCart_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("dropped");
        QTest::addColumn<int>("transferTimeoutMs");
        QTest::addColumn<QString>("message");

        const int noTimeout = NetworkAccess::DEFAULT_TRANSFER_TIMEOUT_MS;
        const QString refused = BookingSubmission::NOT_CONFIRMED;
        const QString unknown = BookingSubmission::OUTCOME_UNKNOWN;
        QTest::newRow("error object") << 200 << QByteArray(R"({"error":"busy"})") << false << noTimeout << refused;
        QTest::newRow("empty array") << 200 << QByteArray("[]") << false << noTimeout << refused;
        QTest::newRow("no message") << 200 << QByteArray(R"([{"ref":"X"}])") << false << noTimeout << refused;
        QTest::newRow("record refused") << 400 << QByteArray(R"({"error":"refused"})") << false << noTimeout
                                        << refused;
        // No answer at all, an answer that cannot be read, or a server failing
        // midway, leaves the outcome unknown.
        QTest::newRow("page of html") << 200 << QByteArray("<html><body>Maintenance</body></html>") << false
                                      << noTimeout << unknown;
        QTest::newRow("cut off") << 200 << QByteArray("[{\"msg\":\"Thank you for your booking. Your booking ref")
                                 << false << noTimeout << unknown;
        QTest::newRow("empty body") << 200 << QByteArray() << false << noTimeout << unknown;
        QTest::newRow("server error") << 500 << QByteArray("Internal Server Error") << false << noTimeout << unknown;
        QTest::newRow("connection dropped") << 200 << QByteArray() << true << noTimeout << unknown;
        QTest::newRow("no answer in time") << 200 << QByteArray("[]") << false << 300 << unknown;
    }

    void failedSubmissionKeepsTheCart()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, dropped);
        QFETCH(int, transferTimeoutMs);
        QFETCH(QString, message);
        ShoppingCartViewModel cart(m_rig.app()->model(), m_rig.popUps(), m_rig.app()->cart(), m_rig.app()->vn3(),
                                   m_rig.app()->network());
        PaymentViewModel *payment = paymentForCart(cart);
        QVERIFY(payment);
        DemoServer::Override answer;
        answer.status = status;
        answer.body = body;
        answer.dropConnection = dropped;
        answer.delayMs = transferTimeoutMs < NetworkAccess::DEFAULT_TRANSFER_TIMEOUT_MS ? 3000 : 0;
        m_rig.server().overrideEndpoint(u"msexcursion.ashx?act=save"_s, answer);
        m_rig.app()->network()->setTransferTimeout(transferTimeoutMs);
        // Writing the record puts each pickup's place index into the cart;
        // done once beforehand, that leaves the submission nothing to change.
        CartSenderGenerator().generate(m_rig.person(), m_rig.person()->myCartData());
        const RecordList items = m_rig.person()->myCartData();
        const QJsonArray before = items.toJson();

        LogCapture log;
        QVERIFY(submit(payment));
        // Whatever went wrong, the failed booking leaves exactly one line.
        const QStringList failures = log.messages(u"wayfinch.net"_s, QtWarningMsg).filter(u"act=save"_s);
        QCOMPARE(failures.size(), 1);
        // Qt sends a GET once more when its connection drops before any
        // answer; it is the very same record, never a second booking number.
        QStringList saves = m_rig.requestsWith(u"act=save"_s);
        QVERIFY(!saves.isEmpty());
        saves.removeDuplicates();
        QCOMPARE(saves.size(), 1);
        QCOMPARE(m_rig.app()->vn3()->activeScreen(), PaymentViewModel::SCREEN);
        QCOMPARE(m_rig.person()->myCartData().size(), 2);
        for (int i = 0; i < 2; ++i)
            QVERIFY(m_rig.person()->myCartData().recordAt(i).isSameAs(items.recordAt(i)));
        QCOMPARE(m_rig.person()->myCartData().toJson(), before);
        QCOMPARE(badge(), u"2"_s);
        Alert *alert = m_rig.topAlert();
        QVERIFY(alert);
        QCOMPARE(alert->text(), message);
        QCOMPARE(alert->title(), u"Information"_s);
        QCOMPARE(m_rig.popUps()->popUps().size(), 1);
        QCOMPARE(payment->submitLabel(), message == BookingSubmission::OUTCOME_UNKNOWN ? u"Check and retry"_s : u"Book now"_s);
        QVERIFY(payment->isBookable());

        // The traveller can try again once the server answers properly.
        m_rig.popUps()->closeAll();
        m_rig.server().resetOverrides();
        m_rig.app()->network()->setTransferTimeout(NetworkAccess::DEFAULT_TRANSFER_TIMEOUT_MS);
        QVERIFY(submit(payment));
        QCOMPARE(m_rig.app()->vn3()->activeScreen(), ConfirmationViewModel::SCREEN);
        QVERIFY(m_rig.person()->myCartData().isEmpty());
    }

    // The server stores the booking and the answer is lost on the way back,
    // or comes back in a state no one can read: the traveller is told the
    // outcome is unknown, and the retry sends the very same booking, which
    // the server knows: it is looked up and shown as confirmed, and the
    // server holds it once.
    void lostAnswerIsCheckedAndNeverBookedTwice_data()
    {
        QTest::addColumn<bool>("dropped");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("contentType");
        QTest::newRow("connection dropped") << true << QByteArray() << QByteArray("application/json");
        QTest::newRow("cut off") << false << QByteArray("[{\"msg\":\"Thank you for your bo")
                                 << QByteArray("application/json");
        QTest::newRow("a proxy's HTML page") << false << QByteArray("<html><body>502 Bad Gateway</body></html>")
                                             << QByteArray("text/html");
        QTest::newRow("empty") << false << QByteArray() << QByteArray("application/json");
    }

    void lostAnswerIsCheckedAndNeverBookedTwice()
    {
        QFETCH(bool, dropped);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, contentType);
        const int before = storedBookings();
        QVERIFY(before >= 0);
        QString number;
        {
            ShoppingCartViewModel cart(m_rig.app()->model(), m_rig.popUps(), m_rig.app()->cart(), m_rig.app()->vn3(),
                                   m_rig.app()->network());
            PaymentViewModel *payment = paymentForCart(cart);
            QVERIFY(payment);
            DemoServer::Override lost;
            lost.dropConnection = dropped;
            lost.body = body;
            lost.contentType = contentType;
            lost.handleFirst = true;
            m_rig.server().overrideEndpoint(u"msexcursion.ashx?act=save"_s, lost);
            m_rig.server().clearRequestLog();

            QVERIFY(submit(payment));
            QCOMPARE(storedBookings(), before + 1);
            QCOMPARE(m_rig.topAlert()->text(), BookingSubmission::OUTCOME_UNKNOWN);
            QCOMPARE(payment->submitLabel(), u"Check and retry"_s);
            QCOMPARE(m_rig.person()->myCartData().size(), 2);
            number = bookingNumberOf(m_rig.requestsWith(u"act=save"_s).first());
            QVERIFY(!number.isEmpty());
            QCOMPARE(PendingCheckout(m_rig.person()->pendingCheckout()).bookingNumber(), number);
        }

        // A restart in between changes nothing: the checkout is kept on the device.
        m_rig.server().resetOverrides();
        QVERIFY(m_rig.restartApp());
        ShoppingCartViewModel cart(m_rig.app()->model(), m_rig.popUps(), m_rig.app()->cart(), m_rig.app()->vn3(),
                                   m_rig.app()->network());
        PaymentViewModel *payment = paymentForStoredCart(cart);
        QVERIFY(payment);
        m_rig.server().clearRequestLog();

        QVERIFY(submit(payment));
        QCOMPARE(m_rig.app()->vn3()->activeScreen(), ConfirmationViewModel::SCREEN);
        const QStringList saves = m_rig.requestsWith(u"act=save"_s);
        QCOMPARE(saves.size(), 1);
        QCOMPARE(bookingNumberOf(saves.first()), number);
        QCOMPARE(m_rig.requestsWith(u"act=review&ref="_s + number).size(), 1);
        QCOMPARE(storedBookings(), before + 1);
        QVERIFY(AppRig::topScreen<ConfirmationViewModel>(m_rig.app()->vn3())->txtConfirmation().contains(number));
        QVERIFY(m_rig.person()->myCartData().isEmpty());
        QVERIFY(m_rig.person()->pendingCheckout().isNull());
    }

    // A secure connection that cannot be made (here: a host of the booking
    // server that answers the handshake with plain text) never carried the
    // booking: the traveller is told nothing was sent or charged, not that
    // it may have gone through.
    void aFailedSecureConnectionSaysNothingWasSent()
    {
        const int before = storedBookings();
        QTcpServer notSecure;
        QVERIFY(notSecure.listen(QHostAddress::LocalHost));
        connect(&notSecure, &QTcpServer::newConnection, &notSecure, [&notSecure] {
            while (QTcpSocket *client = notSecure.nextPendingConnection())
                client->write("HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\n\r\n");
        });
        ShoppingCartViewModel cart(m_rig.app()->model(), m_rig.popUps(), m_rig.app()->cart(), m_rig.app()->vn3(),
                                   m_rig.app()->network());
        PaymentViewModel *payment = paymentForCart(cart);
        QVERIFY(payment);
        for (int i = 0; i < m_rig.person()->myCartData().size(); ++i) {
            TourDetail detail = CartItem(m_rig.person()->myCartData().recordAt(i)).data();
            QUrl save = NetworkAccess::linkUrl(detail.linksave());
            save.setScheme(u"https"_s);
            save.setPort(notSecure.serverPort());
            Record(detail.record()).setValue(u"linksave"_s, save.toString());
        }
        m_rig.server().clearRequestLog();
        LogCapture log;

        QVERIFY(submit(payment));
        Alert *alert = m_rig.topAlert();
        QVERIFY(alert);
        QCOMPARE(alert->text(), BookingSubmission::NOT_SENT_INSECURE);
        QCOMPARE(payment->submitLabel(), u"Book now"_s);
        QVERIFY(payment->isBookable());
        QVERIFY(m_rig.requestsWith(u"act=save"_s).isEmpty());
        QCOMPARE(storedBookings(), before);
        QCOMPARE(m_rig.person()->myCartData().size(), 2);
        const QStringList warnings = log.messages(u"wayfinch.net"_s, QtWarningMsg);
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains(u"https://"_s), qPrintable(warnings.first()));
    }

    // A checkout whose cart changes is a new one: it gets a booking number of its own.
    void aChangedCartIsANewBooking()
    {
        ShoppingCartViewModel cart(m_rig.app()->model(), m_rig.popUps(), m_rig.app()->cart(), m_rig.app()->vn3(),
                                   m_rig.app()->network());
        PaymentViewModel *payment = paymentForCart(cart);
        QVERIFY(payment);
        DemoServer::Override down;
        down.status = 503;
        m_rig.server().overrideEndpoint(u"msexcursion.ashx?act=save"_s, down);
        QVERIFY(submit(payment));
        const QString first = bookingNumberOf(m_rig.requestsWith(u"act=save"_s).last());
        m_rig.popUps()->closeAll();
        QVERIFY(submit(payment));
        QCOMPARE(bookingNumberOf(m_rig.requestsWith(u"act=save"_s).last()), first);

        m_rig.popUps()->closeAll();
        m_rig.person()->removeCartItemAt(1);
        QVERIFY(submit(payment));
        QVERIFY(bookingNumberOf(m_rig.requestsWith(u"act=save"_s).last()) != first);
    }

    // The booking carries the card number and code: a save link to a host
    // other than the booking server's, or plain http off this machine, is
    // never followed.
    void bookingGoesOnlyToATrustedAddress_data()
    {
        QTest::addColumn<QString>("trusted");
        QTest::addColumn<bool>("sent");
        QTest::newRow("another host") << QString() << false;
        QTest::newRow("another host, trusted") << u"127.0.0.2"_s << true;
    }

    void bookingGoesOnlyToATrustedAddress()
    {
        QFETCH(QString, trusted);
        QFETCH(bool, sent);
        QTcpServer elsewhere;
        QVERIFY(elsewhere.listen(QHostAddress(u"127.0.0.2"_s)));
        trustHosts(trusted);
        ShoppingCartViewModel cart(m_rig.app()->model(), m_rig.popUps(), m_rig.app()->cart(), m_rig.app()->vn3(),
                                   m_rig.app()->network());
        PaymentViewModel *payment = paymentForCart(cart);
        QVERIFY(payment);
        // A changed detail answer: the save link names another host.
        CartItem first(m_rig.person()->myCartData().recordAt(0));
        QUrl link(first.data().linksave());
        link.setHost(u"127.0.0.2"_s);
        link.setPort(elsewhere.serverPort());
        Record detail = first.data().record();
        detail.setValue(u"linksave"_s, link.toString(QUrl::FullyEncoded));
        m_rig.server().clearRequestLog();

        payment->nextClick();
        m_rig.topAlert()->press(Alert::YES);
        if (sent) {
            QVERIFY(elsewhere.waitForNewConnection(10000));
        } else {
            QCOMPARE(m_rig.topAlert()->text(), BookingSubmission::NOT_SECURE);
            QVERIFY(!elsewhere.waitForNewConnection(200));
            QVERIFY(!LoaderMessage::current(m_rig.popUps()));
            QCOMPARE(payment->submitLabel(), u"Book now"_s);
        }
        QVERIFY(m_rig.requestsWith(u"act=save"_s).isEmpty());
        QCOMPARE(m_rig.person()->myCartData().size(), 2);
        trustHosts(QString());
    }

    // The payment shows what it charges, on the form and beside the question.
    void theAmountToPayIsShownBeforeBooking()
    {
        ShoppingCartViewModel cart(m_rig.app()->model(), m_rig.popUps(), m_rig.app()->cart(), m_rig.app()->vn3(),
                                   m_rig.app()->network());
        PaymentViewModel *payment = paymentForCart(cart);
        QVERIFY(payment);
        const QString total = u"USD "_s + PriceText::amount(cart.count());
        QCOMPARE(payment->totalText(), total);
        payment->nextClick();
        QCOMPARE(m_rig.topAlert()->text(), PaymentViewModel::VERIFY_QUESTION);
        QCOMPARE(m_rig.topAlert()->detail(), u"Amount to pay: "_s + total);
    }

    // Once confirmed, the checkout is done: the back key on the confirmation
    // does what its button does, and a payment screen uncovered anyway sends nothing.
    void aConfirmedCheckoutCannotBeSentAgain()
    {
        ShoppingCartViewModel cart(m_rig.app()->model(), m_rig.popUps(), m_rig.app()->cart(), m_rig.app()->vn3(),
                                   m_rig.app()->network());
        PaymentViewModel *payment = paymentForCart(cart);
        QVERIFY(payment);
        QVERIFY(submit(payment));
        QCOMPARE(m_rig.app()->vn3()->activeScreen(), ConfirmationViewModel::SCREEN);
        QVERIFY(!payment->isBookable());

        m_rig.app()->keyPressed(Qt::Key_Back);
        QCOMPARE(m_rig.app()->vn3()->depth(), 1);
        QCOMPARE(m_rig.app()->selectedIndex(), int(Wayfinch::SEARCH_TAB));

        // A booking made on the Search tab leaves the rest of the cart: its
        // payment screen, uncovered, must not book that rest.
        fillCart({false, true});
        m_rig.app()->setSelectedIndex(Wayfinch::SEARCH_TAB);
        m_rig.model()->setHistoryBooking(ModelLocator::FROM_SEARCH);
        auto *form = qobject_cast<BookingFormViewModel *>(m_rig.app()->vn2()->pushView(BookingFormViewModel::SCREEN));
        fillGuest(form);
        form->nextClick();
        PaymentViewModel *direct = AppRig::topScreen<PaymentViewModel>(m_rig.app()->vn2());
        QVERIFY(direct);
        fillCard(direct);
        QVERIFY(submit(direct));
        QCOMPARE(m_rig.app()->vn2()->activeScreen(), ConfirmationViewModel::SCREEN);
        QCOMPARE(m_rig.person()->myCartData().size(), 1);
        m_rig.app()->vn2()->popView();
        m_rig.server().clearRequestLog();
        direct->nextClick();
        QVERIFY(!m_rig.topAlert());
        QVERIFY(m_rig.requestsWith(u"act=save"_s).isEmpty());
    }

    void removingTheLastItemHidesTheLocalCurrencyAndTheBadge()
    {
        fillCart({false, false});
        m_rig.app()->setSelectedIndex(3);
        ShoppingCartViewModel cart(m_rig.app()->model(), m_rig.popUps(), m_rig.app()->cart(), m_rig.app()->vn3(),
                                   m_rig.app()->network());
        QVERIFY(m_rig.waitUntilIdle());
        const Record second = m_rig.person()->myCartData().recordAt(1);

        // Cancel keeps everything.
        cart.deleteCart(0);
        QCOMPARE(m_rig.topAlert()->text(), ShoppingCartViewModel::REMOVE_QUESTION);
        QCOMPARE(m_rig.topAlert()->title(), u"Confirmation"_s);
        m_rig.topAlert()->press(Alert::CANCEL);
        QCOMPARE(m_rig.person()->myCartData().size(), 2);

        // OK removes the asked row only, converts the new total, and sets the badge.
        // The list loses that row in place; the other row stays as drawn.
        const QVariantMap secondRow = ModelRows::rowAt(cart.listData(), 1);
        QSignalSpy removed(cart.listData(), &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(cart.listData(), &QAbstractItemModel::rowsInserted);
        QSignalSpy reset(cart.listData(), &QAbstractItemModel::modelReset);
        QSignalSpy changed(cart.listData(), &QAbstractItemModel::dataChanged);
        m_rig.server().clearRequestLog();
        cart.deleteCart(0);
        m_rig.topAlert()->press(Alert::OK);
        QVERIFY(m_rig.waitUntilIdle());
        QCOMPARE(m_rig.person()->myCartData().size(), 1);
        QVERIFY(m_rig.person()->myCartData().recordAt(0).isSameAs(second));
        QCOMPARE(cart.listData()->rowCount(), 1);
        QCOMPARE(removed.size(), 1);
        QCOMPARE(removed.at(0).at(1).toInt(), 0);
        QCOMPARE(removed.at(0).at(2).toInt(), 0);
        QCOMPARE(inserted.size() + reset.size() + changed.size(), 0);
        QCOMPARE(ModelRows::rowAt(cart.listData(), 0), secondRow);
        QCOMPARE(cart.count(), CartItem(second).totalCount());
        QCOMPARE(badge(), u"1"_s);
        QCOMPARE(m_rig.requestsWith(u"act=localcurr"_s).size(), 1);

        // The last one: no conversion, no line, no badge.
        m_rig.server().clearRequestLog();
        cart.deleteCart(0);
        m_rig.topAlert()->press(Alert::OK);
        QVERIFY(m_rig.person()->myCartData().isEmpty());
        QVERIFY(!cart.hiddenLocalCurr());
        QCOMPARE(badge(), QString());
        QVERIFY(m_rig.requestsWith(u"act=localcurr"_s).isEmpty());

        // The stored record holds what is left, also after a restart.
        PersistentStore reread(m_rig.storePath());
        StoreTypes::registerAll(reread);
        auto *stored = qobject_cast<DataPerson *>(reread.read(ModelLocator::SHARED_DATA_OBJECT));
        QVERIFY(stored);
        QVERIFY(stored->myCartData().isEmpty());
    }

    void cartIsListedAfreshEachTimeItIsShown()
    {
        m_rig.app()->setSelectedIndex(3);
        ShoppingCartViewModel cart(m_rig.app()->model(), m_rig.popUps(), m_rig.app()->cart(), m_rig.app()->vn3(),
                                   m_rig.app()->network());
        QCOMPARE(cart.listData()->rowCount(), 0);
        cart.checkoutClick();
        QCOMPARE(m_rig.topAlert()->text(), ShoppingCartViewModel::EMPTY_CART);
        QCOMPARE(m_rig.app()->vn3()->depth(), 1);
        m_rig.topAlert()->press(Alert::OK);

        // Added while another tab was shown: there on coming back.
        m_rig.app()->setSelectedIndex(Wayfinch::SEARCH_TAB);
        fillCart({false});
        QCOMPARE(cart.listData()->rowCount(), 0);
        m_rig.server().clearRequestLog();
        m_rig.app()->setSelectedIndex(3);
        QCOMPARE(cart.listData()->rowCount(), 1);
        QVERIFY(m_rig.waitUntilIdle());
        QCOMPARE(m_rig.requestsWith(u"act=localcurr"_s).size(), 1);

        // A first item without availability entries converts nothing and fails nothing.
        CartItem(m_rig.person()->myCartData().recordAt(0)).setAvability(RecordList::create());
        m_rig.app()->setSelectedIndex(Wayfinch::SEARCH_TAB);
        m_rig.server().clearRequestLog();
        m_rig.app()->setSelectedIndex(3);
        QCOMPARE(cart.listData()->rowCount(), 1);
        QVERIFY(!cart.hiddenLocalCurr());
        QVERIFY(m_rig.requestsWith(u"act=localcurr"_s).isEmpty());
        QVERIFY(!LoaderMessage::current(m_rig.popUps()));
    }
};

QTEST_MAIN(TestCheckoutFlow)
#include "tst_checkoutflow.moc"
