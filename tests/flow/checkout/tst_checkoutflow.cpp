#include "platform/Settings.h"
#include "app/Wayfinch.h"
#include "business/CartSenderGenerator.h"
#include "CartFixture.h"
#include "DemoServer.h"
#include "model/ModelLocator.h"
#include "model/PersistentStore.h"
#include "task/NetworkAccess.h"
#include "ModelRows.h"
#include "NoDevice.h"
#include "view/base/PopUpManager.h"
#include "view/checkout/BookingFormViewModel.h"
#include "view/checkout/BookingSubmission.h"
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
#include <QTemporaryDir>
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

    PopUpManager *popUps() const { return m_app->popUpManager(); }

    Alert *topAlert()
    {
        return qobject_cast<Alert *>(popUps()->topPopUp());
    }

    bool waitUntilIdle()
    {
        return QTest::qWaitFor([this] { return !LoaderMessage::current(popUps()); }, 20000);
    }


private:
    QTemporaryDir m_folder;
    DemoServer m_server;
    Settings m_settings;
    NoDevice m_device;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<PersistentStore> m_store;
    std::unique_ptr<ModelLocator> m_model;
    std::unique_ptr<Wayfinch> m_app;
    QList<CartItem> m_items;

    QString base() const { return m_server.baseUrl().toString(); }
    DataPerson *person() const { return m_model->dataPerson(); }
    QString badge() const { return m_app->vn3()->badgeText(); }

    QStringList requestsWith(const QString &piece) const
    {
        QStringList found;
        for (const QString &target : m_server.requestLog()) {
            if (target.contains(piece))
                found << target;
        }
        return found;
    }

    // The cart's items as add to cart and book now leave them.
    void fillCart(const QList<bool> &direct)
    {
        for (int i = 0; i < direct.size(); ++i) {
            CartItem copy(m_items.at(i % m_items.size()).record().deepCopy());
            copy.setDirectBooking(direct.at(i));
            person()->addCartItem(copy.record());
        }
        m_app->dispatchUpdateCart();
    }

    // Bookings the server has stored, read from its own database.
    int storedBookings() const
    {
        QSqlDatabase database = QSqlDatabase::contains(u"check"_s) ? QSqlDatabase::database(u"check"_s)
                                                                   : QSqlDatabase::addDatabase(u"QSQLITE"_s, u"check"_s);
        database.setDatabaseName(m_folder.filePath(u"bookings.sqlite"_s));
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
        m_settings.readEnvironment(environment);
    }

    // A cart of two at the payment screen, card filled in.
    PaymentViewModel *paymentForCartOfTwo(ShoppingCartViewModel &cart)
    {
        fillCart({false, false});
        m_app->setSelectedIndex(3);
        if (!waitUntilIdle())
            return nullptr;
        PaymentViewModel *payment = checkoutFromCart(cart);
        if (payment)
            fillCard(payment);
        return payment;
    }

    template<typename T>
    T *top(Navigator *navigator) const
    {
        return qobject_cast<T *>(navigator->viewModelAt(navigator->depth() - 1));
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

    // Next, then Yes on the question; the payment answer has arrived after it.
    bool submit(PaymentViewModel *payment)
    {
        payment->nextClick();
        Alert *question = topAlert();
        if (!question || question->text() != PaymentViewModel::VERIFY_QUESTION)
            return false;
        question->press(Alert::YES);
        return waitUntilIdle();
    }

    // From the cart's checkout to the payment screen, guest filled in.
    PaymentViewModel *checkoutFromCart(ShoppingCartViewModel &cart)
    {
        cart.checkoutClick();
        auto *form = top<BookingFormViewModel>(m_app->vn3());
        if (!form)
            return nullptr;
        fillGuest(form);
        form->nextClick();
        return top<PaymentViewModel>(m_app->vn3());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        DemoServer::Options options;
        options.databasePath = m_folder.filePath(u"bookings.sqlite"_s);
        QVERIFY2(m_server.start(options), qPrintable(m_server.errorString()));
        m_settings.useDemoServer(base(), m_server.rootUrl().toString());
        const Record usd = CartFixture::currency(base(), u"USD"_s);
        QVERIFY(!usd.isNull());
        m_items = CartFixture::bookSeveral(base(), u"USD"_s, 3);
        QCOMPARE(m_items.size(), 3);
    }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_store = std::make_unique<PersistentStore>(m_dir->filePath(u"store.json"_s));
        m_model = std::make_unique<ModelLocator>();
        m_app = std::make_unique<Wayfinch>(&m_settings, m_store.get(), &m_device, m_model.get());
        m_app->initialize();
        QVERIFY(QTest::qWaitFor([this] { return !person()->selectedCurrency().isNull(); }, 20000));
        // Prices in the cart were asked in dollars; so are the records.
        const Record usd = CartFixture::currency(base(), u"USD"_s);
        person()->setSelectedCurrency(usd);
        m_model->setSelectedCurrency(usd);
        m_server.resetOverrides();
        m_server.clearRequestLog();
    }

    void cleanup()
    {
        NetworkAccess::setTransferTimeout(NetworkAccess::DEFAULT_TRANSFER_TIMEOUT_MS);
        LoaderMessage::hide(m_app->popUpManager());
        m_app.reset();
        m_model.reset();
        m_store.reset();
    }

    void cartCheckoutReachesTheConfirmationAndTheServerKeepsTheBooking()
    {
        fillCart({false, false});
        QCOMPARE(badge(), u"2"_s);
        // The cart list itself is emptied by the checkout: keep its records.
        const QList<CartItem> cartItems{CartItem(person()->myCartData().recordAt(0)),
                                        CartItem(person()->myCartData().recordAt(1))};
        const double total = cartItems[0].totalCount() + cartItems[1].totalCount();

        m_app->setSelectedIndex(3);
        ShoppingCartViewModel cart(m_app->model(), m_app->popUpManager(), m_app.get(), m_app->vn3());
        QCOMPARE(cart.listData()->rowCount(), 2);
        QCOMPARE(cart.count(), total);
        QVERIFY(cart.hiddenLocalCurr());
        QVERIFY(waitUntilIdle());
        const QStringList conversions = requestsWith(u"act=localcurr"_s);
        QCOMPARE(conversions.size(), 1);
        QVERIFY2(conversions.first().contains(u"&curr=USD&price="_s + WireFormat::number(total)),
                 qPrintable(conversions.first()));
        QCOMPARE(cart.localCurr().value(u"curr"_s).toString(), u"USD"_s);
        QVERIFY(!cart.localCurrText().isEmpty());

        PaymentViewModel *payment = checkoutFromCart(cart);
        QVERIFY(payment);
        QCOMPARE(m_model->historyBooking(), ModelLocator::FROM_CART);
        QCOMPARE(person()->personInfo()->salutation(), u"Mr"_s);
        QCOMPARE(person()->personInfo()->phone(), u"."_s);
        fillCard(payment);
        payment->expDateClick();
        auto *expiry = qobject_cast<DateComponent *>(m_app->popUpManager()->topPopUp());
        QVERIFY(expiry);
        QCOMPARE(expiry->mode(), DateComponent::MONTH_YEAR);
        expiry->yearUp();
        expiry->yearUp();
        expiry->ok();
        const QDate expires = QDate::currentDate().addYears(2);
        QCOMPARE(payment->txtExpDate()->text(), PaymentViewModel::expiryText(expires));
        m_server.clearRequestLog();

        QVERIFY(submit(payment));
        QCOMPARE(m_app->vn3()->activeScreen(), ConfirmationViewModel::SCREEN);
        auto *confirmation = top<ConfirmationViewModel>(m_app->vn3());
        QVERIFY(confirmation);
        QVERIFY(!confirmation->txtConfirmation().isEmpty());
        QVERIFY(person()->myCartData().isEmpty());
        QCOMPARE(badge(), QString());

        // What the server was sent: the save link with the record and the address.
        const QStringList saves = requestsWith(u"act=save"_s);
        QCOMPARE(saves.size(), 1);
        QVERIFY(saves.first().contains(u"email=ann.lee%40example.com"_s));

        // The booking is there, found by its reference and the guest's address.
        const QString reference = QUrlQuery(QUrl(saves.first()).query()).queryItemValue(u"dt"_s,
                                                                                      QUrl::FullyDecoded)
                                      .section(u'|', 1, 1);
        QVERIFY(confirmation->txtConfirmation().contains(reference));
        const RecordList found =
            CartFixture::loadList(ServerApi::bookingLookupUrl(base(), reference, u"ann.lee@example.com"_s));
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
        QFile database(m_folder.filePath(u"bookings.sqlite"_s));
        QVERIFY(database.open(QIODevice::ReadOnly));
        const QByteArray stored = database.readAll();
        QVERIFY(stored.contains(reference.toLatin1()));
        QVERIFY(!stored.contains("4111 1111 1111 1111"));
        QVERIFY(!stored.contains("4111111111111111"));
        QVERIFY(!stored.contains("|737|"));

        // Done: back on the (now empty) cart, and the Search tab is shown.
        confirmation->doneClick();
        QCOMPARE(m_app->vn3()->depth(), 1);
        QCOMPARE(m_app->selectedIndex(), int(Wayfinch::SEARCH_TAB));
        m_app->setSelectedIndex(3);
        QCOMPARE(cart.listData()->rowCount(), 0);
        QVERIFY(!cart.hiddenLocalCurr());
    }

    void directBookingRemovesOnlyItsOwnItem()
    {
        // An earlier item in the cart, then book now on the Search tab.
        fillCart({false, true});
        m_app->setSelectedIndex(Wayfinch::SEARCH_TAB);
        m_model->setHistoryBooking(ModelLocator::FROM_SEARCH);
        BookingFormViewModel *form = qobject_cast<BookingFormViewModel *>(m_app->vn2()->pushView(BookingFormViewModel::SCREEN));
        fillGuest(form);
        form->nextClick();
        auto *payment = top<PaymentViewModel>(m_app->vn2());
        QVERIFY(payment);
        fillCard(payment);
        const Record kept = person()->myCartData().recordAt(0);

        QVERIFY(submit(payment));
        QCOMPARE(m_app->vn2()->activeScreen(), ConfirmationViewModel::SCREEN);
        QCOMPARE(person()->myCartData().size(), 1);
        QVERIFY(person()->myCartData().recordAt(0).isSameAs(kept));
        QCOMPARE(badge(), u"1"_s);
    }

    void checkoutOfThreeEmptiesTheCartAndTheBadge()
    {
        fillCart({false, true, false});
        m_app->setSelectedIndex(3);
        ShoppingCartViewModel cart(m_app->model(), m_app->popUpManager(), m_app.get(), m_app->vn3());
        QVERIFY(waitUntilIdle());
        PaymentViewModel *payment = checkoutFromCart(cart);
        QVERIFY(payment);
        fillCard(payment);
        QVERIFY(submit(payment));
        QCOMPARE(m_app->vn3()->activeScreen(), ConfirmationViewModel::SCREEN);
        QVERIFY(person()->myCartData().isEmpty());
        QCOMPARE(badge(), QString());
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
        QTest::newRow("page of html") << 200 << QByteArray("<html><body>Maintenance</body></html>") << false
                                      << noTimeout << refused;
        QTest::newRow("record refused") << 400 << QByteArray(R"({"error":"refused"})") << false << noTimeout
                                        << refused;
        // No answer at all, or a server failing midway, leaves the outcome unknown.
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
        fillCart({false, false});
        m_app->setSelectedIndex(3);
        ShoppingCartViewModel cart(m_app->model(), m_app->popUpManager(), m_app.get(), m_app->vn3());
        QVERIFY(waitUntilIdle());
        PaymentViewModel *payment = checkoutFromCart(cart);
        QVERIFY(payment);
        fillCard(payment);
        DemoServer::Override answer;
        answer.status = status;
        answer.body = body;
        answer.dropConnection = dropped;
        answer.delayMs = transferTimeoutMs < NetworkAccess::DEFAULT_TRANSFER_TIMEOUT_MS ? 3000 : 0;
        m_server.overrideEndpoint(u"msexcursion.ashx?act=save"_s, answer);
        NetworkAccess::setTransferTimeout(transferTimeoutMs);
        // Writing the record puts each pickup's place index into the cart;
        // done once beforehand, that leaves the submission nothing to change.
        CartSenderGenerator().generate(person());
        const RecordList items = person()->myCartData();
        const QJsonArray before = items.toJson();

        QVERIFY(submit(payment));
        // Qt sends a GET once more when its connection drops before any
        // answer; it is the very same record, never a second booking number.
        QStringList saves = requestsWith(u"act=save"_s);
        QVERIFY(!saves.isEmpty());
        saves.removeDuplicates();
        QCOMPARE(saves.size(), 1);
        QCOMPARE(m_app->vn3()->activeScreen(), PaymentViewModel::SCREEN);
        QCOMPARE(person()->myCartData().size(), 2);
        for (int i = 0; i < 2; ++i)
            QVERIFY(person()->myCartData().recordAt(i).isSameAs(items.recordAt(i)));
        QCOMPARE(person()->myCartData().toJson(), before);
        QCOMPARE(badge(), u"2"_s);
        Alert *alert = topAlert();
        QVERIFY(alert);
        QCOMPARE(alert->text(), message);
        QCOMPARE(alert->title(), u"Information"_s);
        QCOMPARE(popUps()->popUps().size(), 1);
        QCOMPARE(payment->submitLabel(), message == BookingSubmission::OUTCOME_UNKNOWN ? u"Check and retry"_s : u"Book now"_s);
        QVERIFY(payment->isBookable());

        // The traveller can try again once the server answers properly.
        popUps()->closeAll();
        m_server.resetOverrides();
        NetworkAccess::setTransferTimeout(NetworkAccess::DEFAULT_TRANSFER_TIMEOUT_MS);
        QVERIFY(submit(payment));
        QCOMPARE(m_app->vn3()->activeScreen(), ConfirmationViewModel::SCREEN);
        QVERIFY(person()->myCartData().isEmpty());
    }

    // The server stores the booking and the answer is lost on the way back:
    // the traveller is told the outcome is unknown, and the retry sends the
    // very same booking, which the server knows: it is looked up and shown as
    // confirmed, and the server holds it once.
    void lostAnswerIsCheckedAndNeverBookedTwice()
    {
        const int before = storedBookings();
        QVERIFY(before >= 0);
        QString number;
        {
            ShoppingCartViewModel cart(m_app->model(), m_app->popUpManager(), m_app.get(), m_app->vn3());
            PaymentViewModel *payment = paymentForCartOfTwo(cart);
            QVERIFY(payment);
            DemoServer::Override lost;
            lost.dropConnection = true;
            lost.handleFirst = true;
            m_server.overrideEndpoint(u"msexcursion.ashx?act=save"_s, lost);
            m_server.clearRequestLog();

            QVERIFY(submit(payment));
            QCOMPARE(storedBookings(), before + 1);
            QCOMPARE(topAlert()->text(), BookingSubmission::OUTCOME_UNKNOWN);
            QCOMPARE(payment->submitLabel(), u"Check and retry"_s);
            QCOMPARE(person()->myCartData().size(), 2);
            number = bookingNumberOf(requestsWith(u"act=save"_s).first());
            QVERIFY(!number.isEmpty());
            QCOMPARE(PendingCheckout(person()->pendingCheckout()).bookingNumber(), number);
        }

        // A restart in between changes nothing: the checkout is kept on the device.
        m_server.resetOverrides();
        m_app.reset();
        m_model.reset();
        m_store = std::make_unique<PersistentStore>(m_dir->filePath(u"store.json"_s));
        m_model = std::make_unique<ModelLocator>();
        m_app = std::make_unique<Wayfinch>(&m_settings, m_store.get(), &m_device, m_model.get());
        m_app->initialize();
        QVERIFY(QTest::qWaitFor([this] { return !person()->selectedCurrency().isNull(); }, 20000));
        ShoppingCartViewModel cart(m_app->model(), m_app->popUpManager(), m_app.get(), m_app->vn3());
        m_app->setSelectedIndex(3);
        QVERIFY(waitUntilIdle());
        PaymentViewModel *payment = checkoutFromCart(cart);
        QVERIFY(payment);
        fillCard(payment);
        m_server.clearRequestLog();

        QVERIFY(submit(payment));
        QCOMPARE(m_app->vn3()->activeScreen(), ConfirmationViewModel::SCREEN);
        const QStringList saves = requestsWith(u"act=save"_s);
        QCOMPARE(saves.size(), 1);
        QCOMPARE(bookingNumberOf(saves.first()), number);
        QCOMPARE(requestsWith(u"act=review&ref="_s + number).size(), 1);
        QCOMPARE(storedBookings(), before + 1);
        QVERIFY(top<ConfirmationViewModel>(m_app->vn3())->txtConfirmation().contains(number));
        QVERIFY(person()->myCartData().isEmpty());
        QVERIFY(person()->pendingCheckout().isNull());
    }

    // A checkout whose cart changes is a new one: it gets a booking number of its own.
    void aChangedCartIsANewBooking()
    {
        ShoppingCartViewModel cart(m_app->model(), m_app->popUpManager(), m_app.get(), m_app->vn3());
        PaymentViewModel *payment = paymentForCartOfTwo(cart);
        QVERIFY(payment);
        DemoServer::Override down;
        down.status = 503;
        m_server.overrideEndpoint(u"msexcursion.ashx?act=save"_s, down);
        QVERIFY(submit(payment));
        const QString first = bookingNumberOf(requestsWith(u"act=save"_s).last());
        popUps()->closeAll();
        QVERIFY(submit(payment));
        QCOMPARE(bookingNumberOf(requestsWith(u"act=save"_s).last()), first);

        popUps()->closeAll();
        person()->removeCartItemAt(1);
        QVERIFY(submit(payment));
        QVERIFY(bookingNumberOf(requestsWith(u"act=save"_s).last()) != first);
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
        ShoppingCartViewModel cart(m_app->model(), m_app->popUpManager(), m_app.get(), m_app->vn3());
        PaymentViewModel *payment = paymentForCartOfTwo(cart);
        QVERIFY(payment);
        // A changed detail answer: the save link names another host.
        CartItem first(person()->myCartData().recordAt(0));
        QUrl link(first.data().linksave());
        link.setHost(u"127.0.0.2"_s);
        link.setPort(elsewhere.serverPort());
        Record detail = first.data().record();
        detail.setValue(u"linksave"_s, link.toString(QUrl::FullyEncoded));
        m_server.clearRequestLog();

        payment->nextClick();
        topAlert()->press(Alert::YES);
        if (sent) {
            QVERIFY(elsewhere.waitForNewConnection(10000));
        } else {
            QCOMPARE(topAlert()->text(), BookingSubmission::NOT_SECURE);
            QVERIFY(!elsewhere.waitForNewConnection(200));
            QVERIFY(!LoaderMessage::current(popUps()));
            QCOMPARE(payment->submitLabel(), u"Book now"_s);
        }
        QVERIFY(requestsWith(u"act=save"_s).isEmpty());
        QCOMPARE(person()->myCartData().size(), 2);
        trustHosts(QString());
    }

    // The payment shows what it charges, on the form and beside the question.
    void theAmountToPayIsShownBeforeBooking()
    {
        ShoppingCartViewModel cart(m_app->model(), m_app->popUpManager(), m_app.get(), m_app->vn3());
        PaymentViewModel *payment = paymentForCartOfTwo(cart);
        QVERIFY(payment);
        const QString total = u"USD "_s + PriceText::amount(cart.count());
        QCOMPARE(payment->totalText(), total);
        payment->nextClick();
        QCOMPARE(topAlert()->text(), PaymentViewModel::VERIFY_QUESTION);
        QCOMPARE(topAlert()->detail(), u"Amount to pay: "_s + total);
    }

    // Once confirmed, the checkout is done: the back key on the confirmation
    // does what its button does, and a payment screen uncovered anyway sends nothing.
    void aConfirmedCheckoutCannotBeSentAgain()
    {
        ShoppingCartViewModel cart(m_app->model(), m_app->popUpManager(), m_app.get(), m_app->vn3());
        PaymentViewModel *payment = paymentForCartOfTwo(cart);
        QVERIFY(payment);
        QVERIFY(submit(payment));
        QCOMPARE(m_app->vn3()->activeScreen(), ConfirmationViewModel::SCREEN);
        QVERIFY(!payment->isBookable());

        m_app->keyPressed(Qt::Key_Back);
        QCOMPARE(m_app->vn3()->depth(), 1);
        QCOMPARE(m_app->selectedIndex(), int(Wayfinch::SEARCH_TAB));

        // A booking made on the Search tab leaves the rest of the cart: its
        // payment screen, uncovered, must not book that rest.
        fillCart({false, true});
        m_app->setSelectedIndex(Wayfinch::SEARCH_TAB);
        m_model->setHistoryBooking(ModelLocator::FROM_SEARCH);
        auto *form = qobject_cast<BookingFormViewModel *>(m_app->vn2()->pushView(BookingFormViewModel::SCREEN));
        fillGuest(form);
        form->nextClick();
        PaymentViewModel *direct = top<PaymentViewModel>(m_app->vn2());
        QVERIFY(direct);
        fillCard(direct);
        QVERIFY(submit(direct));
        QCOMPARE(m_app->vn2()->activeScreen(), ConfirmationViewModel::SCREEN);
        QCOMPARE(person()->myCartData().size(), 1);
        m_app->vn2()->popView();
        m_server.clearRequestLog();
        direct->nextClick();
        QVERIFY(!topAlert());
        QVERIFY(requestsWith(u"act=save"_s).isEmpty());
    }

    void removingTheLastItemHidesTheLocalCurrencyAndTheBadge()
    {
        fillCart({false, false});
        m_app->setSelectedIndex(3);
        ShoppingCartViewModel cart(m_app->model(), m_app->popUpManager(), m_app.get(), m_app->vn3());
        QVERIFY(waitUntilIdle());
        const Record second = person()->myCartData().recordAt(1);

        // Cancel keeps everything.
        cart.deleteCart(0);
        QCOMPARE(topAlert()->text(), ShoppingCartViewModel::REMOVE_QUESTION);
        QCOMPARE(topAlert()->title(), u"Confirmation"_s);
        topAlert()->press(Alert::CANCEL);
        QCOMPARE(person()->myCartData().size(), 2);

        // OK removes the asked row only, converts the new total, and sets the badge.
        // The list loses that row in place; the other row stays as drawn.
        const QVariantMap secondRow = ModelRows::rowAt(cart.listData(), 1);
        QSignalSpy removed(cart.listData(), &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(cart.listData(), &QAbstractItemModel::rowsInserted);
        QSignalSpy reset(cart.listData(), &QAbstractItemModel::modelReset);
        QSignalSpy changed(cart.listData(), &QAbstractItemModel::dataChanged);
        m_server.clearRequestLog();
        cart.deleteCart(0);
        topAlert()->press(Alert::OK);
        QVERIFY(waitUntilIdle());
        QCOMPARE(person()->myCartData().size(), 1);
        QVERIFY(person()->myCartData().recordAt(0).isSameAs(second));
        QCOMPARE(cart.listData()->rowCount(), 1);
        QCOMPARE(removed.size(), 1);
        QCOMPARE(removed.at(0).at(1).toInt(), 0);
        QCOMPARE(removed.at(0).at(2).toInt(), 0);
        QCOMPARE(inserted.size() + reset.size() + changed.size(), 0);
        QCOMPARE(ModelRows::rowAt(cart.listData(), 0), secondRow);
        QCOMPARE(cart.count(), CartItem(second).totalCount());
        QCOMPARE(badge(), u"1"_s);
        QCOMPARE(requestsWith(u"act=localcurr"_s).size(), 1);

        // The last one: no conversion, no line, no badge.
        m_server.clearRequestLog();
        cart.deleteCart(0);
        topAlert()->press(Alert::OK);
        QVERIFY(person()->myCartData().isEmpty());
        QVERIFY(!cart.hiddenLocalCurr());
        QCOMPARE(badge(), QString());
        QVERIFY(requestsWith(u"act=localcurr"_s).isEmpty());

        // The stored record holds what is left, also after a restart.
        PersistentStore reread(m_dir->filePath(u"store.json"_s));
        reread.registerType(ModelLocator::SHARED_DATA_OBJECT, &DataPerson::staticMetaObject);
        reread.registerType(u"PaymentInfo"_s, &PaymentInfo::staticMetaObject);
        reread.registerType(u"PersonInfo"_s, &PersonInfo::staticMetaObject);
        auto *stored = qobject_cast<DataPerson *>(reread.read(ModelLocator::SHARED_DATA_OBJECT));
        QVERIFY(stored);
        QVERIFY(stored->myCartData().isEmpty());
    }

    void cartIsListedAfreshEachTimeItIsShown()
    {
        m_app->setSelectedIndex(3);
        ShoppingCartViewModel cart(m_app->model(), m_app->popUpManager(), m_app.get(), m_app->vn3());
        QCOMPARE(cart.listData()->rowCount(), 0);
        cart.checkoutClick();
        QCOMPARE(topAlert()->text(), ShoppingCartViewModel::EMPTY_CART);
        QCOMPARE(m_app->vn3()->depth(), 1);
        topAlert()->press(Alert::OK);

        // Added while another tab was shown: there on coming back.
        m_app->setSelectedIndex(Wayfinch::SEARCH_TAB);
        fillCart({false});
        QCOMPARE(cart.listData()->rowCount(), 0);
        m_server.clearRequestLog();
        m_app->setSelectedIndex(3);
        QCOMPARE(cart.listData()->rowCount(), 1);
        QVERIFY(waitUntilIdle());
        QCOMPARE(requestsWith(u"act=localcurr"_s).size(), 1);

        // A first item without availability entries converts nothing and fails nothing.
        CartItem(person()->myCartData().recordAt(0)).setAvability(RecordList::create());
        m_app->setSelectedIndex(Wayfinch::SEARCH_TAB);
        m_server.clearRequestLog();
        m_app->setSelectedIndex(3);
        QCOMPARE(cart.listData()->rowCount(), 1);
        QVERIFY(!cart.hiddenLocalCurr());
        QVERIFY(requestsWith(u"act=localcurr"_s).isEmpty());
        QVERIFY(!LoaderMessage::current(m_app->popUpManager()));
    }
};

QTEST_MAIN(TestCheckoutFlow)
#include "tst_checkoutflow.moc"
