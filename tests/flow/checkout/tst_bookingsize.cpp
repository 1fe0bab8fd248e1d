// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "AppRig.h"
#include "CartFixture.h"
#include "CheckoutProbe.h"
#include "LogCapture.h"
#include "app/Wayfinch.h"
#include "model/ModelLocator.h"
#include "task/NetworkAccess.h"
#include "view/base/Navigator.h"
#include "view/base/ScreenNames.h"
#include "view/booking/BookingStep3ViewModel.h"
#include "view/checkout/BookingFormViewModel.h"
#include "business/BookingSubmission.h"
#include "view/checkout/ConfirmationViewModel.h"
#include "view/checkout/PaymentViewModel.h"
#include "view/component/Alert.h"
#include "view/component/FieldLimits.h"
#include "view/component/InputFieldSearch.h"
#include "view/component/TextAreaSearch.h"
#include "view/more/booking/CheckBookingViewModel.h"
#include "view/more/review/PostReviewViewModel.h"
#include "view/more/shop/ShoppingCartViewModel.h"
#include "view/search/SearchViewModel.h"
#include "vo/DataPerson.h"

#include <QProcessEnvironment>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Words as travellers type them, cut to `length` characters.
QString wordsOf(int length)
{
    QString text;
    while (text.size() < length)
        text += u"Lorem ipsum dolor sit amet consectetur "_s;
    return text.left(length);
}

// A 19-digit Visa number that passes the checksum, grouped by four.
const QString LONGEST_CARD = u"4111 1111 1111 1111 110"_s;

} // namespace

// How long the booking's address gets. Every field the traveller types into
// keeps to its limit, and the booking of a full cart (five tours, four
// travellers each, every field typed to its end) fits the request size
// common web servers take, so the server books it. An address longer than
// the setting allows is never sent, and the traveller is told what to do.
class TestBookingSize : public QObject
{
    Q_OBJECT

    AppRig m_rig;
    QList<CartItem> m_full;

    void setMaxRequestBytes(int bytes)
    {
        QProcessEnvironment environment;
        environment.insert(u"WAYFINCH_MAX_REQUEST_BYTES"_s, QString::number(bytes));
        m_rig.settings()->readEnvironment(environment);
    }

    // What typing far more than any field takes leaves in it.
    static int typedToTheEnd(ChoiceControl *field)
    {
        const QString tooMuch = wordsOf(10000);
        if (auto *line = qobject_cast<InputFieldSearch *>(field))
            line->typed(tooMuch);
        else if (auto *area = qobject_cast<TextAreaSearch *>(field))
            area->typed(tooMuch);
        return int(field->text().size());
    }

    // The full cart on the Cart tab, checked out up to the payment, every
    // field of the guest and the card typed to its end.
    PaymentViewModel *paymentForFullCart()
    {
        for (const CartItem &item : std::as_const(m_full))
            m_rig.person()->addCartItem(item.record().deepCopy());
        m_rig.app()->setSelectedIndex(Wayfinch::CART_TAB);
        if (!m_rig.waitUntilIdle())
            return nullptr;
        ShoppingCartViewModel cart(m_rig.model(), m_rig.popUps(), m_rig.app()->cart(), m_rig.app()->vn3(), m_rig.app()->network());
        cart.checkoutClick();
        auto *form = AppRig::topScreen<BookingFormViewModel>(m_rig.app()->vn3());
        if (!form)
            return nullptr;
        for (InputFieldSearch *field : {form->txtfirstname(), form->txtlastname(), form->txtMobile()})
            typedToTheEnd(field);
        form->txtEmail()->typed(QString(FieldLimits::EMAIL - 12, u'a') + u"@example.com"_s);
        form->nextClick();
        auto *payment = AppRig::topScreen<PaymentViewModel>(m_rig.app()->vn3());
        if (!payment)
            return nullptr;
        payment->txtccnumber()->typed(LONGEST_CARD);
        payment->txtvcc()->typed(u"7373"_s);
        for (InputFieldSearch *field : {payment->txtName(), payment->txtAddress(), payment->txtCity(),
                                        payment->txtState(), payment->txtZipCode(), payment->txtCountry()})
            typedToTheEnd(field);
        payment->setCheckCOnfirm(true);
        return payment;
    }

    bool submit(PaymentViewModel *payment) { return CheckoutProbe::submit(m_rig.popUps(), payment); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_rig.startServer());
        const RecordList entries = CartFixture::searchResults(m_rig.base(), u"USD"_s);
        for (int i = 0; i < entries.size() && m_full.size() < 5; ++i) {
            // Two adults and two children; a pickup with a meeting point.
            const CartItem item =
                CartFixture::book(m_rig.base(), u"USD"_s, TourSummary(entries.recordAt(i)), false, 1,
                                  wordsOf(FieldLimits::MEETING_POINT), wordsOf(FieldLimits::NOTE), false, 2);
            if (!item.isNull())
                m_full.append(item);
        }
        QCOMPARE(m_full.size(), 5);
        for (const CartItem &item : std::as_const(m_full)) {
            int travellers = 0;
            for (int g = 0; g < item.travelers().size(); ++g)
                travellers += TravellerGroup(item.travelers().recordAt(g)).count();
            QCOMPARE(travellers, 4);
        }
    }

    void init()
    {
        QVERIFY(m_rig.startApp({.settled = AppRig::Settled::Currency}));
        m_rig.selectCurrency(CartFixture::currency(m_rig.base(), u"USD"_s));
        m_rig.server().clearRequestLog();
    }

    void cleanup()
    {
        setMaxRequestBytes(Settings::DEFAULT_MAX_REQUEST_BYTES);
        m_rig.stopApp();
    }

    // Every field a traveller types into, on every screen, with its limit.
    void everyTypedFieldKeepsToItsLimit()
    {
        Navigator *search = m_rig.app()->vn2();
        auto *form = qobject_cast<SearchViewModel *>(search->viewModelAt(0));
        QVERIFY(form);
        auto *guest = qobject_cast<BookingFormViewModel *>(search->pushView(ScreenNames::BookingFormView));
        QVERIFY(guest);
        auto *card = qobject_cast<PaymentViewModel *>(search->pushView(ScreenNames::PaymentView));
        QVERIFY(card);
        auto *booking = qobject_cast<BookingStep3ViewModel *>(
            search->pushView(ScreenNames::BookingStep3View, QVariant::fromValue(m_full.first().record().deepCopy())));
        QVERIFY(booking);
        Navigator *more = m_rig.app()->vn4();
        auto *lookUp = qobject_cast<CheckBookingViewModel *>(more->pushView(ScreenNames::CheckBookingView));
        QVERIFY(lookUp);
        auto *review = qobject_cast<PostReviewViewModel *>(more->pushView(ScreenNames::PostReviewView));
        QVERIFY(review);

        const QList<std::tuple<const char *, ChoiceControl *, int>> fields{
            {"search text", form->cmbSearch(), FieldLimits::SEARCH_TEXT},
            {"promotion code", form->cmbPromo(), FieldLimits::PROMOTION_CODE},
            {"first name", guest->txtfirstname(), FieldLimits::NAME},
            {"last name", guest->txtlastname(), FieldLimits::NAME},
            {"mobile", guest->txtMobile(), FieldLimits::PHONE},
            {"guest's e-mail", guest->txtEmail(), FieldLimits::EMAIL},
            {"card number", card->txtccnumber(), FieldLimits::CARD_NUMBER},
            {"security code", card->txtvcc(), FieldLimits::SECURITY_CODE},
            {"card holder", card->txtName(), FieldLimits::CARD_HOLDER},
            {"billing address", card->txtAddress(), FieldLimits::ADDRESS},
            {"city", card->txtCity(), FieldLimits::CITY},
            {"state", card->txtState(), FieldLimits::STATE},
            {"zip code", card->txtZipCode(), FieldLimits::ZIP_CODE},
            {"country", card->txtCountry(), FieldLimits::COUNTRY},
            {"place of pickup", booking->txtEmail(), FieldLimits::PLACE},
            {"meeting point", booking->txtPickup(), FieldLimits::MEETING_POINT},
            {"note", booking->txtComment(), FieldLimits::NOTE},
            {"booking reference", lookUp->txtCode(), FieldLimits::BOOKING_REFERENCE},
            {"look-up e-mail", lookUp->txtEmail(), FieldLimits::EMAIL},
            {"review e-mail", review->txtEmail(), FieldLimits::EMAIL},
            {"review", review->txtComment(), FieldLimits::REVIEW},
        };
        for (const auto &[name, field, limit] : fields) {
            QVERIFY2(field->isEditable(), name);
            QVERIFY2(limit > 0, name);
            QVERIFY2(typedToTheEnd(field) == limit, name);
            QCOMPARE(field->maxCharValue(), limit);
        }
        m_rig.popUps()->closeAll();
    }

    // The measure of the limits: the fullest realistic booking goes out
    // within the default size and is booked.
    void aFullCartAtEveryLimitIsBooked()
    {
        PaymentViewModel *payment = paymentForFullCart();
        QVERIFY(payment);
        QVERIFY(submit(payment));
        QVERIFY(!m_rig.topAlert());
        QCOMPARE(m_rig.app()->vn3()->activeScreen(), ConfirmationViewModel::SCREEN);
        const QStringList saves = m_rig.requestsWith(u"act=save"_s);
        QCOMPARE(saves.size(), 1);
        const qsizetype bytes = (m_rig.server().rootUrl().toString(QUrl::RemovePath) + saves.first()).toUtf8().size();
        qInfo("The booking of five tours for four travellers each, every field at its limit: %lld bytes",
              qlonglong(bytes));
        QVERIFY2(bytes <= Settings::DEFAULT_MAX_REQUEST_BYTES, qPrintable(QString::number(bytes)));
        QVERIFY(m_rig.person()->myCartData().isEmpty());
    }

    // Over the setting, nothing goes out and the traveller learns what to
    // do; within it again, the same checkout is booked.
    void anOverlongBookingIsNeverSent()
    {
        PaymentViewModel *payment = paymentForFullCart();
        QVERIFY(payment);
        setMaxRequestBytes(4000);
        LogCapture log;
        QVERIFY(submit(payment));
        Alert *alert = m_rig.topAlert();
        QVERIFY(alert);
        QCOMPARE(alert->text(), BookingSubmission::TOO_LONG);
        QVERIFY(m_rig.requestsWith(u"act=save"_s).isEmpty());
        QVERIFY(m_rig.person()->pendingCheckout().isNull());
        QCOMPARE(m_rig.person()->myCartData().size(), 5);
        QCOMPARE(payment->submitLabel(), u"Book now"_s);
        QVERIFY(payment->isBookable());
        const QStringList warnings = log.messages(u"wayfinch.net"_s, QtWarningMsg);
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains(u"over the 4000"_s), qPrintable(warnings.first()));

        alert->press(Alert::OK);
        setMaxRequestBytes(Settings::DEFAULT_MAX_REQUEST_BYTES);
        QVERIFY(submit(payment));
        QCOMPARE(m_rig.app()->vn3()->activeScreen(), ConfirmationViewModel::SCREEN);
        QCOMPARE(m_rig.requestsWith(u"act=save"_s).size(), 1);
    }
};

QTEST_MAIN(TestBookingSize)
#include "tst_bookingsize.moc"
