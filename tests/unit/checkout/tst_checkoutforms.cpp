// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "AppRig.h"
#include "app/Wayfinch.h"
#include "model/ModelLocator.h"
#include "model/PersistentStore.h"
#include "view/base/PopUpManager.h"
#include "view/checkout/BookingFormViewModel.h"
#include "view/checkout/ConfirmationViewModel.h"
#include "view/checkout/PaymentViewModel.h"
#include "view/checkout/TermConditionPopUp.h"
#include "view/component/Alert.h"
#include "view/component/DateComponent.h"
#include "view/component/InputFieldSearch.h"
#include "view/component/ListDropdown.h"
#include "view/more/shop/ShoppingCartViewModel.h"
#include "vo/CartItem.h"
#include "vo/DataPerson.h"
#include "vo/PersonInfo.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {
// Lets a test write a Record as a brace list of keys and values; it serves for navigation data,
// cart items and the selected currency alike.
Record record(const QVariantMap &fields)
{
    return Record::fromVariantMap(fields);
}
}

// The checkout's screens without a server: the guest form's checks and
// saves, the payment form's card test, question and stored card, the
// confirmation's way back, the cart rows' texts and the terms view's place.
class TestCheckoutForms : public QObject
{
    Q_OBJECT

    QStringList openAlerts()
    {
        QStringList texts;
        // Other pop-ups, such as pickers, are skipped. Tests compare the whole returned list, so a
        // second alert fails them as surely as a missing one.
        for (PopUp *popUp : m_rig.popUps()->popUps()) {
            if (auto *alert = qobject_cast<Alert *>(popUp))
                texts << alert->text();
        }
        return texts;
    }


private:
    // One rig serves the whole class. Qt Test runs init() and cleanup() around each slot and each
    // data row, so each row gets its own started application.
    AppRig m_rig;

    // A guest form over the cart, as the checkout pushes it.
    BookingFormViewModel *guestForm()
    {
        // Each call pushes a screen, so a test keeps the returned pointer instead of asking again.
        return qobject_cast<BookingFormViewModel *>(m_rig.app()->vn3()->pushView(BookingFormViewModel::SCREEN));
    }

    // Pushes the payment screen directly: no guest form lies beneath it, and no guest check or
    // save has run.
    PaymentViewModel *paymentForm()
    {
        return qobject_cast<PaymentViewModel *>(m_rig.app()->vn3()->pushView(PaymentViewModel::SCREEN));
    }

private slots:
    // No server: the traveller's record is restored over the Cart tab, and nothing is asked.
    void init() { QVERIFY(m_rig.startApp({.startup = AppRig::Startup::Restored, .tab = 3})); }
    // Qt Test calls this after a failed slot too, so a failing check does not leave its
    // application running for the next row.
    void cleanup() { m_rig.stopApp(); }

    // Each row fills first name, last name, mobile and e-mail, and the checks run in that same
    // order. With just "Ann" typed three fields are empty, yet the last name's message is the one
    // expected.
    void guestChecksStopAtTheFirstFailure_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("message");
        QTest::newRow("all empty") << QStringList{"", "", "", ""} << BookingFormViewModel::NO_FIRST_NAME;
        QTest::newRow("no last name") << QStringList{"Ann", "", "", ""} << BookingFormViewModel::NO_LAST_NAME;
        QTest::newRow("names only") << QStringList{"Ann", "Lee", "", ""} << BookingFormViewModel::NO_MOBILE;
        QTest::newRow("no e-mail") << QStringList{"Ann", "Lee", "555", ""} << BookingFormViewModel::NO_EMAIL;
        QTest::newRow("no at-sign") << QStringList{"Ann", "Lee", "555", "ann.example.com"}
                                    << BookingFormViewModel::BAD_EMAIL;
        QTest::newRow("no dot in domain") << QStringList{"Ann", "Lee", "555", "ann@example"}
                                          << BookingFormViewModel::BAD_EMAIL;
        // Blanks count as filled in here, although the form shows a stored blank name or mobile as
        // empty when it fills itself again.
        QTest::newRow("blanks pass the empty checks") << QStringList{"   ", " ", " ", "a@b.co"} << QString();
        QTest::newRow("complete") << QStringList{"Ann", "Lee", "555", "ann@example.com"} << QString();
    }

    void guestChecksStopAtTheFirstFailure()
    {
        QFETCH(QStringList, fields);
        QFETCH(QString, message);
        BookingFormViewModel *form = guestForm();
        form->txtfirstname()->typed(fields[0]);
        form->txtlastname()->typed(fields[1]);
        form->txtMobile()->typed(fields[2]);
        form->txtEmail()->typed(fields[3]);

        form->nextClick();
        // A null message marks a row that must pass. The row has to say QString() for this: an
        // empty but non-null string would take the refusal branch below.
        if (message.isNull()) {
            QVERIFY(openAlerts().isEmpty());
            // Passing has two effects at once: the payment screen is on top, and the guest is
            // already saved although the form was not left by its back button.
            QCOMPARE(m_rig.app()->vn3()->activeScreen(), PaymentViewModel::SCREEN);
            QCOMPARE(m_rig.person()->personInfo()->email(), fields[3]);
            return;
        }
        QCOMPARE(openAlerts(), QStringList{message});
        QCOMPARE(m_rig.topAlert()->title(), u"Information"_s);
        QCOMPARE(m_rig.app()->vn3()->activeScreen(), BookingFormViewModel::SCREEN);
        // Asking again shows the message once more, not twice at once.
        m_rig.topAlert()->press(Alert::OK);
        form->nextClick();
        QCOMPARE(openAlerts(), QStringList{message});
    }

    // Takes one guest through three steps: saved half-filled by the back key, read back after a
    // restart, then emptied with Clear and saved again. The salutation "Mr" and the phone "." are
    // supplied by the form, not typed.
    void guestFormSavesOnEveryWayOutAndFillsBack()
    {
        BookingFormViewModel *form = guestForm();
        form->txtfirstname()->typed(u"Ann"_s);
        // The bar is part of the name and must survive both the save and the restart, so the
        // stored form may not treat it as a separator.
        form->txtlastname()->typed(u"Lee|Smith"_s);
        // The device's back key saves without any check, then leaves.
        m_rig.app()->keyPressed(Qt::Key_Back);
        // Depth counts the tab's first screen, so 1 means that the guest form alone was popped.
        QCOMPARE(m_rig.app()->vn3()->depth(), 1);
        QVERIFY(openAlerts().isEmpty());
        const PersonInfo *saved = m_rig.person()->personInfo();
        // QVERIFY leaves the slot on failure, so the reads below do not run on a null guest.
        QVERIFY(saved);
        QCOMPARE(saved->salutation(), u"Mr"_s);
        QCOMPARE(saved->firstName(), u"Ann"_s);
        QCOMPARE(saved->lastName(), u"Lee|Smith"_s);
        QCOMPARE(saved->phone(), u"."_s);
        // QString comparison treats null and empty as equal, so this accepts either for a field
        // that was left untouched.
        QCOMPARE(saved->mobile(), QString());

        // A later checkout, also after a restart, starts from what was typed.
        QVERIFY(m_rig.restartApp());
        // The form is pushed anew because the restarted application has its own screens; the
        // earlier pointer must not be used any more.
        form = guestForm();
        QCOMPARE(form->txtfirstname()->text(), u"Ann"_s);
        QCOMPARE(form->txtlastname()->text(), u"Lee|Smith"_s);

        // Clear, then back: four empty values with the fixed two.
        form->clearClick();
        QVERIFY(form->txtfirstname()->text().isEmpty());
        form->backClick();
        // The guest is read through the rig again, since the pointer in saved was taken before the
        // restart.
        QCOMPARE(m_rig.person()->personInfo()->firstName(), QString());
        QCOMPARE(m_rig.person()->personInfo()->email(), QString());
        QCOMPARE(m_rig.person()->personInfo()->salutation(), u"Mr"_s);
        QCOMPARE(m_rig.person()->personInfo()->phone(), u"."_s);
    }

    void guestFieldsOfBlanksFillAsEmpty()
    {
        // The arguments are salutation, first name, last name, phone, mobile and e-mail. Writing
        // the record directly puts blanks into the store without going through the form.
        m_rig.person()->setPersonInfo(u"Mr"_s, u"   "_s, u"Lee"_s, u"."_s, u" "_s, u"ann@example.com"_s);
        BookingFormViewModel *form = guestForm();
        QCOMPARE(form->txtfirstname()->text(), QString());
        QCOMPARE(form->txtlastname()->text(), u"Lee"_s);
        QCOMPARE(form->txtMobile()->text(), QString());
        // Coming back from the payment screen fills again from the stored guest.
        form->txtEmail()->typed(u"typed@example.com"_s);
        // Pushing the screen directly bypasses nextClick(), which would have saved the typed
        // address. The stored one is therefore still the old one when the form shows again, and it
        // replaces the typed text.
        qobject_cast<PaymentViewModel *>(m_rig.app()->vn3()->pushView(PaymentViewModel::SCREEN));
        m_rig.app()->vn3()->popView();
        QCOMPARE(form->txtEmail()->text(), u"ann@example.com"_s);
    }

    void returnKeyWalksTheGuestFields()
    {
        BookingFormViewModel *form = guestForm();
        QSignalSpy toLast(form->txtlastname(), &InputFieldSearch::focusRequested);
        QSignalSpy toMobile(form->txtMobile(), &InputFieldSearch::focusRequested);
        QSignalSpy toEmail(form->txtEmail(), &InputFieldSearch::focusRequested);
        // Return in each of the first three fields asks for focus elsewhere; the spies are set up
        // first because a signal emitted earlier would not be counted.
        form->txtfirstname()->returnPressed();
        form->txtlastname()->returnPressed();
        form->txtMobile()->returnPressed();
        // The requests are counted over all three spies together: three presses, three requests.
        QCOMPARE(toLast.size() + toMobile.size() + toEmail.size(), 3);
        // Return in the last field acts like Next. Nothing has been typed, so the first check
        // answers.
        form->txtEmail()->returnPressed();
        QCOMPARE(openAlerts(), QStringList{BookingFormViewModel::NO_FIRST_NAME});
    }

    void cardTestRefusesBeforeAnythingIsAsked_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("valid");
        QTest::newRow("visa with spaces") << "Visa" << "4111 1111 1111 1111" << true;
        QTest::newRow("visa with hyphens") << "Visa" << "4012-8888-8888-1881" << true;
        // Thirteen digits are a valid Visa length as well as sixteen, so the length alone must not
        // refuse this number.
        QTest::newRow("visa 13") << "Visa" << "4222222222222" << true;
        QTest::newRow("mastercard 55") << "MasterCard" << "5555 5555 5555 4444" << true;
        // MasterCard numbers also begin with 2221 to 2720, not just with 51 to 55; 2223 lies in
        // that newer range.
        QTest::newRow("mastercard 2-series") << "MasterCard" << "2223 0031 2200 3222" << true;
        // The number itself passes the Luhn sum; it is refused because its leading 4 does not fit
        // the chosen type.
        QTest::newRow("visa as mastercard") << "MasterCard" << "4111 1111 1111 1111" << false;
        // With the last digit 1 the Luhn sum is 30 and divides by ten; the 2 makes it 31.
        QTest::newRow("luhn failure") << "Visa" << "4111 1111 1111 1112" << false;
        // Spaces and hyphens are dropped, but a letter must refuse the number and not be dropped
        // with them.
        QTest::newRow("a letter") << "Visa" << "4111 1111 1111 111a" << false;
        QTest::newRow("empty") << "Visa" << "" << false;
    }

    void cardTestRefusesBeforeAnythingIsAsked()
    {
        QFETCH(QString, type);
        QFETCH(QString, number);
        QFETCH(bool, valid);
        PaymentViewModel *payment = paymentForm();
        payment->cmbPayment()->tap();
        auto *picker = qobject_cast<ListDropdown *>(m_rig.popUps()->topPopUp());
        QVERIFY(picker);
        // The picker's labels are in capitals while cardType() answers "Visa" or "MasterCard", so
        // the choice is made by row. Checking the order here keeps the indexes 0 and 1 below
        // meaningful.
        QCOMPARE(picker->rows(), (QStringList{u"VISA"_s, u"MASTERCARD"_s}));
        picker->choose(type == u"Visa" ? 0 : 1);
        QCOMPARE(payment->cardType(), type);
        payment->txtccnumber()->typed(number);
        // Agreeing to the terms beforehand leaves the card as what decides between the two alerts.
        payment->setCheckCOnfirm(true);

        payment->nextClick();
        // A good card is not sent at once either: the question comes first, and no answer is given
        // here.
        QCOMPARE(openAlerts(), QStringList{valid ? PaymentViewModel::VERIFY_QUESTION : PaymentViewModel::BAD_CARD});
    }

    void noOnTheQuestionSendsAndSavesNothing()
    {
        PaymentViewModel *payment = paymentForm();
        // No type is chosen, so this number also relies on Visa being the preset type.
        payment->txtccnumber()->typed(u"4111111111111111"_s);
        payment->txtName()->typed(u"Ann Lee"_s);
        // The terms must be agreed to first.
        payment->nextClick();
        QCOMPARE(openAlerts(), QStringList{PaymentViewModel::NO_TERMS});
        m_rig.topAlert()->press(Alert::OK);
        payment->setCheckCOnfirm(true);
        payment->nextClick();
        QCOMPARE(m_rig.topAlert()->title(), u"Confirmation"_s);
        // Answering No must undo nothing and start nothing: the alert closes, no card is stored,
        // no request runs and the payment screen stays on top.
        m_rig.topAlert()->press(Alert::NO);
        QVERIFY(openAlerts().isEmpty());
        QVERIFY(!m_rig.person()->paymentInfo());
        QVERIFY(!payment->isFiring());
        QCOMPARE(m_rig.app()->vn3()->activeScreen(), PaymentViewModel::SCREEN);
    }

    // Follows a card through memory, the store's file and a restart. The number is expected in
    // memory for the running application, while the file and the restarted form must lack both the
    // number and the security code.
    void restartKeepsTheCardButNotItsSecrets()
    {
        PaymentViewModel *payment = paymentForm();
        payment->cmbPayment()->tap();
        qobject_cast<ListDropdown *>(m_rig.popUps()->topPopUp())->choose(1);
        payment->txtccnumber()->typed(u"5555555555554444"_s);
        payment->expDateClick();
        auto *picker = qobject_cast<DateComponent *>(m_rig.popUps()->topPopUp());
        QCOMPARE(picker->mode(), DateComponent::MONTH_YEAR);
        // The picker opens on the current month, so one step up gives the same month of next year.
        picker->yearUp();
        picker->ok();
        payment->txtvcc()->typed(u"123"_s);
        payment->txtName()->typed(u"Ann Lee"_s);
        payment->txtAddress()->typed(u"Jl. Pantai Kuta 1"_s);
        payment->txtCity()->typed(u"Kuta"_s);
        payment->txtState()->typed(u"Bali"_s);
        payment->txtZipCode()->typed(u"80361"_s);
        payment->txtCountry()->typed(u"Indonesia"_s);
        // On 29 February addYears(1) gives 28 February, which is still the same month, so the text
        // agrees with the picker's on a leap day too.
        const QString expiry = PaymentViewModel::expiryText(QDate::currentDate().addYears(1));
        QCOMPARE(payment->txtExpDate()->text(), expiry);
        // The back key saves, then pops.
        m_rig.app()->keyPressed(Qt::Key_Escape);
        QCOMPARE(m_rig.app()->vn3()->depth(), 1);
        QCOMPARE(m_rig.person()->paymentInfo()->cardNumber(), u"5555555555554444"_s);
        // The file is read directly below, so pending changes have to be on disk first.
        QVERIFY(m_rig.store()->flush());

        QFile file(m_rig.storePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray stored = file.readAll();
        // Finding the name shows that the payment record did reach the file; without this the two
        // absence checks below would also pass on an empty file.
        QVERIFY(stored.contains("Ann Lee"));
        QVERIFY(!stored.contains("5555555555554444"));
        // The quotes are part of the search, so that the digits 123 inside some longer number do
        // not count as a match.
        QVERIFY(!stored.contains("\"123\""));

        QVERIFY(m_rig.restartApp());
        payment = paymentForm();
        QCOMPARE(payment->cardType(), u"MasterCard"_s);
        QCOMPARE(payment->txtExpDate()->text(), expiry);
        // The expiry text carries a month and a year but no day, so the date read back falls on
        // the first of the month.
        QCOMPARE(payment->dateStart().date(), QDate(QDate::currentDate().year() + 1, QDate::currentDate().month(), 1));
        QCOMPARE(payment->txtName()->text(), u"Ann Lee"_s);
        QCOMPARE(payment->txtAddress()->text(), u"Jl. Pantai Kuta 1"_s);
        QCOMPARE(payment->txtCountry()->text(), u"Indonesia"_s);
        QCOMPARE(payment->txtccnumber()->text(), QString());
        QCOMPARE(payment->txtvcc()->text(), QString());

        payment->clearClick();
        // Clear removes the stored card at once, without waiting for the screen to be left, and
        // the type and expiry return to their presets.
        QVERIFY(!m_rig.person()->paymentInfo());
        QCOMPARE(payment->cardType(), u"Visa"_s);
        QCOMPARE(payment->txtExpDate()->text(), PaymentViewModel::EXPIRY_PROMPT);
        QVERIFY(payment->txtName()->text().isEmpty());
    }

    // Both dates are on the first of the month, because that is the day expiryDate() fills in.
    // December guards the year's edge: it must read back as 2029 and not slip into the next year.
    void expiryReadsBackItsOwnText_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::newRow("march") << QDate(2031, 3, 1);
        QTest::newRow("december") << QDate(2029, 12, 1);
    }

    void expiryReadsBackItsOwnText()
    {
        QFETCH(QDate, date);
        const QString text = PaymentViewModel::expiryText(date);
        QCOMPARE(text.count(u' '), 1);
        QCOMPARE(PaymentViewModel::expiryDate(text), date);
        // The prompt shown before a date is chosen must not parse, or an untouched field would
        // look like a real expiry.
        QVERIFY(!PaymentViewModel::expiryDate(PaymentViewModel::EXPIRY_PROMPT).isValid());
    }

    void confirmationClosesTheBookingScreens_data()
    {
        QTest::addColumn<QString>("history");
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("depthBefore");
        QTest::addColumn<int>("depthAfter");
        QTest::addColumn<int>("tabAfter");
        // The screens each road stacks over the tab's first screen, and whether
        // the tour they book was found near the device.
        QTest::addColumn<QStringList>("road");
        QTest::addColumn<bool>("nearMe");
        const QStringList checkout{ScreenNames::BookingFormView, ScreenNames::PaymentView};
        const QStringList booking{ScreenNames::SearchDetailView, ScreenNames::BookingStep2View,
                                  ScreenNames::BookingView, ScreenNames::BookingStep3View};
        // Depth before is the tab's first screen, the road and the confirmation: 1 + 2 + 1 = 4.
        // Done pops back to the first screen and moves to tab 2.
        QTest::newRow("from the cart") << ModelLocator::FROM_CART << 3 << 4 << 1 << 2 << checkout << false;
        // 1 + 1 + 4 + 2 + 1 = 9 screens. The result list is not a booking screen, so it stays and
        // the depth ends at 2.
        QTest::newRow("from search") << ModelLocator::FROM_SEARCH << 2 << 9 << 2 << 2
                                     << QStringList{ScreenNames::SearchResult} + booking + checkout << false;
        QTest::newRow("from near me") << ModelLocator::FROM_NEARME << 1 << 8 << 1 << 1 << booking + checkout << true;
        QTest::newRow("no history") << QString() << 1 << 8 << 1 << 1 << booking + checkout << true;
        // The wishlist stays on its own tab's stack, hence depth 2, while the selection moves to
        // tab 2.
        QTest::newRow("from the wishlist") << ModelLocator::FROM_SEARCH << 4 << 9 << 2 << 2
                                           << QStringList{ScreenNames::WishlistView} + booking + checkout << false;
        // The same stack as the row above, but a near-me tour leaves the selection on the tab it
        // was booked from.
        QTest::newRow("near me, from the wishlist") << ModelLocator::FROM_NEARME << 4 << 9 << 2 << 4
                                                    << QStringList{ScreenNames::WishlistView} + booking + checkout
                                                    << true;
        // A checkout knows its own start: one begun on another tab since
        // (the model's history rewritten) does not move it.
        QTest::newRow("from the cart, history since rewritten") << ModelLocator::FROM_NEARME << 3 << 4 << 1 << 2
                                                                << checkout << false;
    }

    void confirmationClosesTheBookingScreens()
    {
        QFETCH(QString, history);
        QFETCH(int, tab);
        QFETCH(int, depthBefore);
        QFETCH(int, depthAfter);
        QFETCH(int, tabAfter);
        QFETCH(QStringList, road);
        QFETCH(bool, nearMe);
        m_rig.app()->setSelectedIndex(tab);
        Navigator *navigator = m_rig.app()->navigator(tab);
        // Each screen gets a record of its own that carries the near-me mark, since the way back
        // depends on the booked tour and not just on the history.
        for (const QString &screen : road) {
            CartItem item(Record::create());
            item.setIsNearme(nearMe);
            navigator->pushView(screen, QVariant::fromValue(item.record()));
        }
        // Set after the road is stacked, so it replaces whatever the model held while the screens
        // opened. The last row needs this order to show that a cart checkout is not misled by it.
        m_rig.model()->setHistoryBooking(history);
        auto *confirmation = qobject_cast<ConfirmationViewModel *>(
            navigator->pushView(ConfirmationViewModel::SCREEN, QVariant::fromValue(record({{u"msg"_s, u"Booking ID123 confirmed"_s}}))));
        QCOMPARE(confirmation->txtConfirmation(), u"Booking ID123 confirmed"_s);
        // Checked before Done so that a push which failed to stack a screen is not mistaken for a
        // wrong way back.
        QCOMPARE(navigator->depth(), depthBefore);
        confirmation->doneClick();
        QCOMPARE(navigator->depth(), depthAfter);
        QCOMPARE(m_rig.app()->selectedIndex(), tabAfter);
    }

    // Rows mix numbers and text for the same key, as in status 2 and "1" or price 10 and "7.50",
    // and the texts must come out alike for both.
    void cartRowTexts_data()
    {
        QTest::addColumn<QVariantMap>("item");
        QTest::addColumn<QString>("persons");
        QTest::addColumn<QString>("pickup");
        QTest::addColumn<QStringList>("surcharges");
        const QVariantList party{QVariantMap{{"code", "A"}, {"count", 2}}, QVariantMap{{"code", "C"}, {"count", 0}},
                                 QVariantMap{{"code", "I"}, {"count", 0}}};
        const QVariantList ticks{QVariantMap{{"descr", "Lunch"}, {"price", 10}, {"selected", true}},
                                 QVariantMap{{"descr", "Boat"}, {"price", 25.5}, {"selected", false}},
                                 QVariantMap{{"descr", "Guide"}, {"price", "7.50"}, {"selected", true}}};
        // Each traveller entry adds count, code and ", ", also for a count of 0, and the closing "
        // ]" then leaves two spaces. Boat is not selected, so it gives no line; the price "7.50"
        // keeps its text form.
        QTest::newRow("set time") << QVariantMap{{"travelers", party},
                                                 {"selectedPickup", QVariantMap{{"pickup", "Hotel A"}, {"status", 2},
                                                                                {"pickuptime", "08:00"}}},
                                                 {"surchage", ticks}}
                                  << "Persons : [ 2A, 0C, 0I,  ]" << "Pickup info : Hotel A at 08:00"
                                  << QStringList{"Lunch [ USD 10 ] ", "Guide [ USD 7.50 ] "};
        // Status 1 adds the meeting point after "on", where status 2 adds the time after "at".
        QTest::newRow("meeting point as text status")
            << QVariantMap{{"travelers", QVariantList{QVariantMap{{"code", "A"}, {"count", 1}}}},
                           {"selectedPickup", QVariantMap{{"pickup", "Kuta"}, {"status", "1"},
                                                          {"meetingPoint", "Front gate"}}}}
            << "Persons : [ 1A,  ]" << "Pickup info : Kuta on Front gate" << QStringList{};
        // Status 0 shows the place alone. Without a travellers list the brackets stay empty, and
        // without surcharges there are no lines.
        QTest::newRow("typed place") << QVariantMap{{"selectedPickup", QVariantMap{{"pickup", "My villa"},
                                                                                   {"status", "0"}}}}
                                     << "Persons : [  ]" << "Pickup info : My villa" << QStringList{};
    }

    void cartRowTexts()
    {
        QFETCH(QVariantMap, item);
        QFETCH(QString, persons);
        QFETCH(QString, pickup);
        QFETCH(QStringList, surcharges);
        const CartItem cartItem(Record::fromVariantMap(item));
        QCOMPARE(ShoppingCartViewModel::personsText(cartItem), persons);
        QCOMPARE(ShoppingCartViewModel::pickupText(cartItem), pickup);
        QCOMPARE(ShoppingCartViewModel::surchargeLines(cartItem, u"USD"_s), surcharges);
    }

    void cartTotalOfNumberAndText()
    {
        m_rig.person()->addCartItem(record({{u"totalCount"_s, 150}}));
        m_rig.person()->addCartItem(record({{u"totalCount"_s, u"250.5"_s}}));
        m_rig.model()->setSelectedCurrency(record({{u"code"_s, u"USD"_s}}));
        // The rig starts on tab 3, so the selection has to move away first for the later return to
        // the cart to be a change.
        m_rig.app()->setSelectedIndex(Wayfinch::SEARCH_TAB);
        ShoppingCartViewModel cart(m_rig.app()->model(), m_rig.popUps(), m_rig.app()->cart(), m_rig.app()->vn3(),
                                   m_rig.app()->network());
        m_rig.app()->setSelectedIndex(3);
        // 150 as a number and "250.5" as text add up to 400.5; joining them as text or dropping
        // the second would show here.
        QCOMPARE(cart.count(), 400.5);
        QCOMPARE(cart.totalText(), u"USD 400.50"_s);
        QCOMPARE(cart.listData()->rowCount(), 2);
        // Neither item has availability entries: nothing to convert with.
        QVERIFY(!cart.hiddenLocalCurr());
    }

    void amountsReadWithCentsOnlyWhenThereAreAny_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 150.0 << u"150"_s;
        QTest::newRow("cents") << 400.5 << u"400.50"_s;
        QTest::newRow("digit groups") << 3408600.0 << u"3,408,600"_s;
        // Past the 64-bit range: still whole, never cut to a wrong number.
        QTest::newRow("huge") << 1e20 << u"100,000,000,000,000,000,000"_s;
    }

    void amountsReadWithCentsOnlyWhenThereAreAny()
    {
        QFETCH(double, amount);
        QFETCH(QString, text);
        QCOMPARE(ShoppingCartViewModel::amountText(amount), text);
    }

    // The expected rectangles are written out, not computed, so a changed inset shows up here.
    // Density scales origin and size, and the host's position is added to the origin.
    void webViewRectangleFollowsTheDensity_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<qreal>("height");
        QTest::addColumn<qreal>("button");
        QTest::addColumn<qreal>("density");
        QTest::addColumn<QPointF>("host");
        QTest::addColumn<QRectF>("expected");
        // Upright, 300 by 500 loses 40 in width and 105 in height: 260 and 395, doubled to 520 and
        // 790. The origin 5 becomes 10.
        QTest::newRow("s = 2") << 300.0 << 500.0 << 40.0 << 2.0 << QPointF(0, 0) << QRectF(10, 10, 520, 790);
        // At density 1 the size stays 260 by 395, and the inset of 5 is added to the host's 15 and
        // 25.
        QTest::newRow("s = 1, host placed") << 300.0 << 500.0 << 40.0 << 1.0 << QPointF(15, 25)
                                            << QRectF(20, 30, 260, 395);
        // Wider than high, the insets change to 60 and 85: 440 and 215, doubled to 880 and 430.
        QTest::newRow("turned") << 500.0 << 300.0 << 40.0 << 2.0 << QPointF(0, 0) << QRectF(10, 10, 880, 430);
    }

    void webViewRectangleFollowsTheDensity()
    {
        QFETCH(qreal, width);
        QFETCH(qreal, height);
        QFETCH(qreal, button);
        QFETCH(qreal, density);
        QFETCH(QPointF, host);
        QFETCH(QRectF, expected);
        QCOMPARE(TermConditionPopUp::webViewRect(width, height, button, density, host.x(), host.y()), expected);
    }

    void termsLinkOpensAFreshPopUpEachTime()
    {
        PaymentViewModel *payment = paymentForm();
        QVERIFY(payment->lblName().contains(u"href=\""_s + m_rig.settings()->termsUrl()));
        payment->termsClick(u"http://127.0.0.1:1/terms.html"_s);
        auto *first = qobject_cast<TermConditionPopUp *>(m_rig.popUps()->topPopUp());
        QVERIFY(first);
        QCOMPARE(first->uri(), u"http://127.0.0.1:1/terms.html"_s);
        QVERIFY(!first->isModal());
        // Not modal: the back key acts on the screen beneath it.
        m_rig.app()->keyPressed(Qt::Key_Back);
        // The payment screen is gone while the pop-up stays open, so the pop-up must not depend on
        // the screen that opened it.
        QCOMPARE(m_rig.app()->vn3()->depth(), 1);
        QVERIFY(first->isOpen());
        QPointer<TermConditionPopUp> closed(first);
        first->close();
        QVERIFY(m_rig.popUps()->popUps().isEmpty());
        payment = paymentForm();
        // An empty link falls back to the address from the settings.
        payment->termsClick(QString());
        auto *second = qobject_cast<TermConditionPopUp *>(m_rig.popUps()->topPopUp());
        // The QPointer turns null once the first pop-up is deleted. A plain pointer could equal
        // the second one by chance if its memory were used again.
        QVERIFY(second && second != closed.data());
        QCOMPARE(second->uri(), m_rig.settings()->termsUrl());
    }
};

// The class with Q_OBJECT lives in this source file, so the generated moc code has to be included
// after it.
QTEST_MAIN(TestCheckoutForms)
#include "tst_checkoutforms.moc"
