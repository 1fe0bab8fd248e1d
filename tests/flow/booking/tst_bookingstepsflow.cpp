// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "AppRig.h"
#include "BookingProbe.h"
#include "CartFixture.h"
#include "RecordingPlatform.h"
#include "app/Wayfinch.h"
#include "model/ModelLocator.h"
#include "ModelRows.h"
#include "task/ParalelTask.h"
#include "task/ResourceLoader.h"
#include "task/ServerApi.h"
#include "task/WireFormat.h"
#include "view/base/PopUpManager.h"
#include "view/booking/ActCallout.h"
#include "view/booking/BookingScreen.h"
#include "view/booking/BookingStep2ViewModel.h"
#include "view/booking/BookingStep3ViewModel.h"
#include "view/booking/BookingViewModel.h"
#include "view/booking/ComponentPax.h"
#include "view/booking/FormEmailContent.h"
#include "view/booking/RenderAgeDropDown.h"
#include "view/component/Alert.h"
#include "view/component/BusyToken.h"
#include "view/component/ListDropdown.h"
#include "view/component/LoaderMessage.h"
#include "view/component/PriceText.h"
#include "vo/DataPerson.h"
#include "vo/SurchargeOption.h"
#include "vo/TravellerGroup.h"

#include <QPointer>
#include <QUrlQuery>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

using BookingProbe::chooseAge;
using BookingProbe::paxRow;

// The booking steps as a traveller walks them, headless, against the demo
// server: from a tour's dates to the cart, what the server was asked on the
// way, and the record the cart holds.
class TestBookingStepsFlow : public QObject
{
    Q_OBJECT

private:
    // Declared ahead of the rig, which is built with its address: members are constructed in this
    // order and destroyed in reverse, so the platform outlives the rig.
    RecordingPlatform m_device;
    AppRig m_rig{&m_device};
    // A Bali tour whose children's ages take 7, opened from the results:
    // its summary, detail and pictures.
    Record m_result;
    // Like m_result and m_pictures, filled once by initTestCase() and then read by opened() in
    // each test.
    Record m_detail;
    RecordList m_pictures;

    // Asked of the app on each use, since init() starts the app anew for every test function and a
    // pointer kept from one test would not hold in the next.
    Navigator *stack() const { return m_rig.app()->vn2(); }

    // A record as the tour detail hands it on, with next month's dates, on
    // the Search tab over the search form, the results and the detail.
    CartItem opened(bool isNearme = false)
    {
        // The order matters here: the availability link is read back from item.data(), so
        // setData() has to come before the month is loaded.
        CartItem item(Record::create());
        item.setImg(m_pictures);
        item.setData(TourDetail(m_detail));
        item.setResult(TourSummary(m_result));
        item.setIsNearme(isNearme);
        // From the last day of a long month addMonths() falls back to a shorter month's end, such
        // as 31 January to 28 February. Just the year and month are used, so that does no harm.
        const QDate next = QDate::currentDate().addMonths(1);
        // The month is loaded here and not by a screen, so the dates step can open with its list
        // already in the record.
        item.setAvability(CartFixture::loadList(
            ServerApi::availabilityMonthLink(item.data().linkAvailability(), QDate(next.year(), next.month(), 1))));
        return item;
    }

    // Builds the stack that the steps count on when they close. From the search it is search form,
    // results, detail, dates, which is depth 4; from near me there is no results list and the
    // dates are at depth 3. The pushed record is the one behind the item, so a test reads what the
    // screens write through its own CartItem.
    BookingStep2ViewModel *openDates(const CartItem &item)
    {
        if (!item.isNearme())
            stack()->pushView(u"SearchResult"_s);
        stack()->pushView(u"SearchDetailView"_s);
        auto *dates = qobject_cast<BookingStep2ViewModel *>(
            stack()->pushView(BookingStep2ViewModel::SCREEN, QVariant::fromValue(item.record())));
        // Cleared after the push, so that a test's exact comparisons of the log start with its
        // first action on the dates step.
        m_rig.server().clearRequestLog();
        return dates;
    }

    // Gives the first row of the list on show, or -1 when no date has the status. Status 1 is a
    // date that leads on to the passengers, 0 one on request that opens the call and mail callout.
    int firstRowWithStatus(BookingStep2ViewModel *dates, int status)
    {
        for (int i = 0; i < dates->dateList().size(); ++i) {
            if (AvailabilityDate(dates->dateList().recordAt(i)).statusIs(status))
                return i;
        }
        return -1;
    }

    // The date list draws the month's dates as the dates step shows them.
    bool rowsShowTheDates(BookingStep2ViewModel *dates) const
    {
        // The expected rows are built by rowFor() from the same dates and currency, so the
        // comparison also catches rows left over from a month shown before.
        const QString code = BookingScreen::displayCurrencyCode(m_rig.model());
        QVariantList expected;
        for (int i = 0; i < dates->dateList().size(); ++i)
            expected << BookingStep2ViewModel::rowFor(AvailabilityDate(dates->dateList().recordAt(i)), code);
        // Two empty lists would be equal, so a list without dates counts as a failure.
        return !expected.isEmpty() && ModelRows::rowsOf(dates->rows()) == expected;
    }

    // The list draws exactly these controls, in this order.
    template<typename T>
    static bool drawsControls(const ControlListModel *rows, const QList<T *> &controls)
    {
        // The pointers are collected as QObject so that one helper serves the passenger rows and
        // the age boxes alike.
        QList<QObject *> drawn;
        for (const QVariant &row : ModelRows::rowsOf(rows))
            drawn << row.toMap().value(u"control"_s).value<QObject *>();
        // QList<T *> does not convert to QList<QObject *>, so the list is rebuilt from its
        // iterators. Comparing pointers makes a missing, extra, swapped or null control fail.
        return drawn == QList<QObject *>(controls.cbegin(), controls.cend());
    }

    // Null when the screen on top is not the passengers step, which is how a caller learns that
    // the step was not reached.
    BookingViewModel *activePassengers() const
    {
        return qobject_cast<BookingViewModel *>(stack()->viewModelAt(stack()->depth() - 1));
    }

    // Null while another screen is on top. priceParty() passes this on, and the tests of a zero or
    // failed price take the null as proof that the form did not open.
    BookingStep3ViewModel *activeForm() const
    {
        return qobject_cast<BookingStep3ViewModel *>(stack()->viewModelAt(stack()->depth() - 1));
    }

    // Dates → passengers: the first bookable date.
    BookingViewModel *choosePassengersStep(BookingStep2ViewModel *dates)
    {
        // Taps the first row with status 1, the same date whose passenger limits initTestCase()
        // checked for a child of 7.
        const int index = firstRowWithStatus(dates, 1);
        if (index < 0)
            return nullptr;
        dates->rowTapped(index);
        // The passengers screen opens after the answer with the date's passenger limits has come,
        // so looking at the stack before the wait would still find the dates.
        if (!m_rig.waitUntilIdle())
            return nullptr;
        return activePassengers();
    }

    // Two adults (or the least allowed) and one child of 7, then next.
    BookingStep3ViewModel *priceParty(BookingViewModel *passengers)
    {
        // Both rows are needed for this party; a date without adults or without children ends here
        // with null.
        ComponentPax *adults = paxRow(passengers, u"A"_s);
        ComponentPax *children = paxRow(passengers, u"C"_s);
        if (!adults || !children)
            return nullptr;
        // A row that starts above 2 is left as it is: one that opens at 3 stays at 3. Tests
        // therefore read sumPax() back instead of counting on two adults.
        while (adults->sumPax() < 2)
            adults->plus();
        // One step up from zero gives one age box. The size check that follows returns null if the
        // row began with children already in it.
        children->plus();
        if (passengers->contBox().size() != 1 || !chooseAge(m_rig.popUps(), passengers->contBox().at(0), u"7"_s))
            return nullptr;
        // Asks for the price and the surcharges together; the form opens when both have been dealt
        // with and the price is above zero.
        passengers->nextClick();
        if (!m_rig.waitUntilIdle())
            return nullptr;
        return activeForm();
    }

    // Types a place name letter by letter and takes the first listed place
    // (of that status, when one is given).
    bool choosePickup(BookingStep3ViewModel *form, const QString &text, int status = -1)
    {
        // The default status of -1 accepts the first place listed, while a status of 0 or more
        // passes over places that do not have it.
        return BookingProbe::choosePickup(m_rig.popUps(), form, text, [status](const PickupOption &place) {
            return status < 0 || place.statusIs(status);
        });
    }

    // A stored record keeps what the cart and checkout rely on.
    static void verifyStored(const CartItem &item)
    {
        // Checks that the keys are there, not what they hold, so a field stored empty or false
        // passes. The field name is the failure message, since the line alone would not tell which
        // one is absent.
        for (const char *field : {"img", "data", "result", "isNearme", "avability", "date", "pax", "travelers",
                                  "surchage", "price", "selectedPickup", "note", "totalCount", "directBooking"})
            QVERIFY2(item.record().contains(QLatin1String(field)), field);
        // Categories and groups run in parallel: group i counts the travellers of category i, also
        // when that count is zero, so the sizes must agree.
        const RecordList pax = item.pax();
        const RecordList travelers = item.travelers();
        QCOMPARE(travelers.size(), pax.size());
        for (int i = 0; i < pax.size(); ++i) {
            const TravellerGroup group(travelers.recordAt(i));
            QCOMPARE(group.code(), PassengerCategory(pax.recordAt(i)).aci());
            // Outside the adults each traveller has an age of their own: a group of 2 children
            // needs 2 ages, and neither may be null.
            if (group.code() != u"A") {
                QCOMPARE(group.age().size(), group.count());
                for (int k = 0; k < group.age().size(); ++k)
                    QVERIFY(!group.age().recordAt(k).isNull());
            }
        }
        // Rebuilds the stored total from its parts: the party's price plus each selected surcharge
        // once, whatever the party's size. With a price of 100, a mandatory surcharge of 15 and an
        // unticked one of 10, the total is 115.
        double total = item.price().gtSell();
        for (int i = 0; i < item.surchage().size(); ++i) {
            const SurchargeOption surcharge(item.surchage().recordAt(i));
            // A mandatory surcharge has to be stored as selected, otherwise the sum below would
            // leave it out.
            if (surcharge.isMandatory())
                QVERIFY(surcharge.selected());
            if (surcharge.selected())
                total += surcharge.price();
        }
        // QCOMPARE allows doubles a small relative difference, so the order in which the prices
        // were added does not matter.
        QCOMPARE(item.totalCount(), total);
        // A date on request has no valid tanggal, as dateOnRequestHandsOffCallAndMail() checks, so
        // a stored item must have come from a bookable one.
        QVERIFY(item.date().tanggal().isValid());
    }

private slots:
    void initTestCase()
    {
        // Comes first because every address below is built on the server's base, and it runs once
        // for all the tests.
        QVERIFY(m_rig.startServer());

        // The tour is found by following the links the server gives, from country to state to
        // search page, so no tour number is written into the test.
        const RecordList countries = CartFixture::loadList(ServerApi::countriesUrl(m_rig.base()));
        Record indonesia;
        for (int i = 0; i < countries.size(); ++i) {
            if (countries.recordAt(i).text(u"country"_s) == u"Indonesia")
                indonesia = countries.recordAt(i);
        }
        const RecordList states = CartFixture::loadList(indonesia.text(u"link_state"_s));
        Record bali;
        for (int i = 0; i < states.size(); ++i) {
            if (states.recordAt(i).text(u"name_state"_s) == u"Bali")
                bali = states.recordAt(i);
        }
        // Checked before the search address is built from it, so that a server without Bali fails
        // here and not later with an empty list.
        QVERIFY(!bali.isNull());
        const QString page = CartFixture::load(ServerApi::searchPageUrl(
            ServerApi::searchBaseUrl({bali.text(u"linksearch"_s), {}, u"USD"_s, u"1"_s, {}, {}, {}, {}}), 1));
        const RecordList entries = Record::fromJsonText(page).list(u"data"_s);
        // A tour whose children may be 7, on a date next month.
        const QDate next = QDate::currentDate().addMonths(1);
        // A filled m_result is the sign to stop, so the first tour that fits is taken and no
        // further ones are loaded.
        for (int i = 0; i < entries.size() && m_result.isNull(); ++i) {
            const TourSummary entry(entries.recordAt(i));
            const Record detail = CartFixture::loadList(entry.linkdetail()).recordAt(0);
            // The same month that opened() loads later; a tour checked against another month might
            // have no fitting date when the tests run.
            const RecordList dates = CartFixture::loadList(ServerApi::availabilityMonthLink(
                TourDetail(detail).linkAvailability(), QDate(next.year(), next.month(), 1)));
            bool bookable = false;
            bool onRequest = false;
            QString linkmaxpax;
            for (int k = 0; k < dates.size(); ++k) {
                const AvailabilityDate date(dates.recordAt(k));
                // Keeps the passenger link of the first bookable date alone, because
                // choosePassengersStep() taps the first such row and other dates may have other
                // limits.
                if (date.statusIs(1) && !bookable) {
                    bookable = true;
                    linkmaxpax = date.linkmaxpax();
                }
                onRequest = onRequest || date.statusIs(0);
            }
            // Both kinds of date are needed in the one month: a bookable one for the walk to the
            // cart and one on request for the callout.
            if (!bookable || !onRequest)
                continue;
            const RecordList pax = CartFixture::loadList(linkmaxpax);
            bool sevenAllowed = false;
            for (int k = 0; k < pax.size(); ++k) {
                const PassengerCategory category(pax.recordAt(k));
                // Both ends of the range count: children from 5 to 11 or from 7 to 12 take a 7,
                // children from 8 to 12 do not.
                sevenAllowed = sevenAllowed
                    || (category.aci() == u"C" && category.agefrom() <= 7 && category.ageto() >= 7);
            }
            if (!sevenAllowed)
                continue;
            // Set after all the checks have passed, since this ends the loop and stands for the
            // tour in every test.
            m_result = entry.record();
            m_detail = detail;
            m_pictures = CartFixture::loadList(entry.linkpic());
        }
        // A failure in initTestCase() keeps QTest from running the test functions, none of which
        // could open a tour without these records.
        QVERIFY2(!m_result.isNull(), "no Bali tour takes a child of 7 next month");
    }

    // Runs before every test function and again before every data row, so each starts from a new
    // app with nothing left on its stacks.
    void init()
    {
        // Waits until the currencies have come, because the list is read straight after.
        QVERIFY(m_rig.startApp({.settled = AppRig::Settled::Currency}));
        // Prices are asked in US dollars.
        const RecordList currencies = m_rig.model()->dataCurrency();
        for (int i = 0; i < currencies.size(); ++i) {
            if (currencies.recordAt(i).text(u"code"_s) == u"USD")
                m_rig.selectCurrency(currencies.recordAt(i));
        }
        // The platform object lives as long as the test class, so links handed off in an earlier
        // test would still be in its list.
        m_device.handoffs.clear();
        // Drops the requests made while the app started and the currency was chosen.
        m_rig.server().clearRequestLog();
    }

    // Runs after a failed test as well, so the next init() does not meet an app that is still
    // running.
    void cleanup() { m_rig.stopApp(); }

    // Checks the requests stage by stage: the passenger limits, then the price with the
    // surcharges, then the pickup. The log is cleared before each stage, which is what lets the
    // exact comparisons hold.
    void dateToCart()
    {
        CartItem item = opened();
        BookingStep2ViewModel *dates = openDates(item);
        QCOMPARE(dates->currentState(), u"normal"_s);
        // The dates step takes over the list in the record instead of asking for the month again.
        QVERIFY(dates->dateList().isSameAs(item.avability()));
        const int index = firstRowWithStatus(dates, 1);
        QVERIFY(index >= 0);
        const AvailabilityDate chosen(dates->dateList().recordAt(index));

        dates->rowTapped(index);
        // Looked at before the event loop runs again, so the wait has to be up by the time
        // rowTapped() returns.
        QVERIFY(LoaderMessage::current(m_rig.popUps()));
        QVERIFY(m_rig.waitUntilIdle());
        // Comparing the whole log shows that the tap made one request, to the link the date itself
        // carries.
        QCOMPARE(m_rig.server().requestLog(), QStringList{AppRig::targetOf(chosen.linkmaxpax())});
        QVERIFY(item.date().record().isSameAs(chosen.record()));
        // The server's date text becomes a date and time at the start of that day; the later
        // requests use the date part.
        QCOMPARE(item.date().tanggal(), WireFormat::parseServerDate(chosen.tgl()).startOfDay());
        QVERIFY(!item.pax().isEmpty());
        QCOMPARE(stack()->activeScreen(), u"BookingView"_s);
        BookingViewModel *passengers = activePassengers();
        QVERIFY(passengers);
        QCOMPARE(passengers->boxTravelers().size(), item.pax().size());
        QVERIFY(drawsControls(passengers->boxTravelerRows(), passengers->boxTravelers()));
        QVERIFY(!passengers->boxAgeChildVisible());

        // From here on the log should hold the price and surcharge requests alone.
        m_rig.server().clearRequestLog();
        BookingStep3ViewModel *form = priceParty(passengers);
        QVERIFY(form);
        QCOMPARE(stack()->activeScreen(), u"BookingStep3View"_s);
        // The passengers screen is still on the stack below the form, so its row can be read for
        // the real number of adults.
        const int adults = paxRow(passengers, u"A"_s)->sumPax();
        // Exactly the price of this party and its surcharges, asked together.
        const QString sub = item.result().idxSub().isEmpty() ? u"."_s : item.result().idxSub();
        // The price request carries one record per group, written one after the other: day, tour,
        // sub index, group, count, ages and currency between bars. For two adults and a child the
        // ends read A|2|0|USD| and C|1|7|USD|, and an empty sub index is written as a dot.
        const QString day = WireFormat::isoDate(item.date().tanggal().date());
        // The three strings are put in by a single arg() call, which does not search the inserted
        // text for markers again; the next arg() fills the one left, %4.
        const QString records = u"~|%1|%2|%3|A|%4|0|USD|"_s.arg(day, item.result().idxExcur(), sub).arg(adults)
            + u"~|%1|%2|%3|C|1|7|USD|"_s.arg(day, item.result().idxExcur(), sub);
        const QStringList prices = m_rig.requestsWith(u"act=price"_s);
        QCOMPARE(prices.size(), 1);
        // The first five characters of the log entry are cut and the rest is put behind the base,
        // so that QUrl can take the query apart. Decoding it in full lets the records be compared
        // as plain text.
        QCOMPARE(QUrlQuery(QUrl(m_rig.base() + prices.at(0).mid(5))).queryItemValue(u"rq_text"_s, QUrl::FullyDecoded),
                 records);
        // The sub index goes in here as the result has it, without the dot that the price records
        // use for an empty one.
        QCOMPARE(m_rig.requestsWith(u"act=surcharge"_s),
                 QStringList{AppRig::targetOf(ServerApi::surchargeUrl(m_rig.base(), item.result().idxExcur(),
                                                                      item.result().idxSub(), u"USD"_s,
                                                                      item.date().tanggal().date(), adults, 1))});
        // With one price and one surcharge request already found, a total of 2 rules out any
        // other.
        QCOMPARE(m_rig.server().requestLog().size(), 2);
        QVERIFY(item.price().gtSell() > 0);
        QCOMPARE(item.travelers().size(), item.pax().size());
        // The form lists the party as priced, one row a group, and every surcharge.
        QCOMPARE(form->boxPass()->rowCount(), item.travelers().size());
        for (int i = 0; i < item.travelers().size(); ++i) {
            const TravellerGroup group(item.travelers().recordAt(i));
            const QVariantMap shown = ModelRows::rowAt(form->boxPass(), i);
            QCOMPARE(shown.value(u"label"_s).toString(), group.label());
            QCOMPARE(shown.value(u"count"_s).toInt(), group.count());
        }
        QCOMPARE(form->dataSurchage()->rowCount(), item.surchage().size());

        // The pickup: two letters ask nothing, the third asks for the three.
        m_rig.server().clearRequestLog();
        // typed() stands for the whole text of the field and not for letters added to it, so the
        // next call gives "kut" and not "t".
        form->txtEmail()->typed(u"ku"_s);
        QVERIFY(!LoaderMessage::current(m_rig.popUps()));
        QVERIFY(m_rig.server().requestLog().isEmpty());
        // Read this against its name: it is false while no pickup is chosen and the store actions
        // do nothing, and turns true once one is.
        QVERIFY(!form->disabledButton());
        // Clicked on purpose without a pickup, to show that nothing reaches the cart.
        form->addToCartClick();
        QVERIFY(m_rig.person()->myCartData().isEmpty());
        form->txtEmail()->typed(u"kut"_s);
        QVERIFY(m_rig.waitUntilIdle());
        QCOMPARE(m_rig.requestsWith(u"act=pickup"_s),
                 QStringList{AppRig::targetOf(ServerApi::pickupUrl(m_rig.base(), item.result().idxExcur(),
                                                                   item.result().idxSub(), u"kut"_s))});
        ListDropdown *picker = m_rig.top<ListDropdown>();
        QVERIFY(picker);
        QCOMPARE(picker->mode(), u"withsearch"_s);
        QCOMPARE(picker->labelField(), u"pickup"_s);
        // The letters typed in the form go along into the picker, so the traveller can carry on
        // from there.
        QCOMPARE(picker->currentText(), u"kut"_s);
        QVERIFY(!picker->dataList().isEmpty());
        // A place with status 1 makes the form show the meeting point field. Such a place is
        // preferred, as it covers more of the form; without one the first row is taken and the
        // field must stay hidden.
        int meetingRow = -1;
        for (int i = 0; i < picker->dataList().size() && meetingRow < 0; ++i) {
            if (PickupOption(picker->dataList().recordAt(i)).statusIs(1))
                meetingRow = i;
        }
        const int chosenRow = meetingRow >= 0 ? meetingRow : 0;
        // Read before the choice, so the checks below do not depend on the picker afterwards.
        const Record place = picker->dataList().recordAt(chosenRow);
        picker->choose(chosenRow);
        QVERIFY(form->disabledButton());
        QCOMPARE(form->txtEmail()->text(), PickupOption(place).pickup());
        QCOMPARE(form->meetingPointVisible(), meetingRow >= 0);
        // The choice writes the place's name into the field that was typed in. The count is still
        // 1, so that text does not start another search.
        QCOMPARE(m_rig.requestsWith(u"act=pickup"_s).size(), 1);
        if (meetingRow >= 0)
            form->txtPickup()->typed(u"Lobby"_s);
        form->txtComment()->typed(u"No nuts, please"_s);

        // Tick the first optional surcharge, if any; the total follows.
        const double before = form->totalCount();
        for (int i = 0; i < item.surchage().size(); ++i) {
            const SurchargeOption surcharge(item.surchage().recordAt(i));
            // An enabled surcharge is one the traveller can tick. With a total of 100 and a
            // surcharge of 12 the form must show 112; one tick is enough to see the total follow.
            if (surcharge.enabled()) {
                form->changeCheckbox(i, true);
                QCOMPARE(form->totalCount(), before + surcharge.price());
                break;
            }
        }

        // Attached before the click, since the signal is sent while addToCartClick() runs.
        QSignalSpy updates(m_rig.app(), &Wayfinch::updateCart);
        form->addToCartClick();
        QCOMPARE(updates.size(), 1);
        const RecordList cart = m_rig.person()->myCartData();
        QCOMPARE(cart.size(), 1);
        // The cart holds the very record that went through the steps and not a copy of it, so the
        // checks below can read it through item.
        QVERIFY(cart.recordAt(0).isSameAs(item.record()));
        verifyStored(item);
        QVERIFY(!item.directBooking());
        QCOMPARE(item.note(), u"No nuts, please"_s);
        QCOMPARE(item.selectedPickup().meetingPoint(), meetingRow >= 0 ? u"Lobby"_s : QString());
        QCOMPARE(m_rig.app()->vn3()->badgeText(), u"1"_s);
        Alert *added = m_rig.top<Alert>();
        QVERIFY(added);
        QCOMPARE(added->text(), u"Item added to cart successfullly"_s);
        QCOMPARE(added->title(), u"Information"_s);
        // Still the full stack: search form, results, detail, dates, passengers and booking form.
        // The steps close when the message is answered and not when the item is stored.
        QCOMPARE(stack()->depth(), 6);
        added->press(Alert::OK);
        // Back to the results list.
        QCOMPARE(stack()->depth(), 2);
        QCOMPARE(stack()->activeScreen(), u"SearchResult"_s);
    }

    // Follows one record through both ways of storing it: first by book now, which takes the place
    // of the earlier book now item, then by add to cart, which must not store it twice.
    void bookNowReplacesAnEarlierBookNow()
    {
        CartItem earlier(Record::create());
        // This flag is what marks an item as stored by book now; the rest of the record is left
        // empty.
        earlier.setDirectBooking(true);
        m_rig.person()->addCartItem(earlier.record());
        // Attached after the earlier item was added, so that it counts the signals of the booking
        // alone.
        QSignalSpy updates(m_rig.app(), &Wayfinch::updateCart);

        CartItem item = opened(true);
        BookingStep2ViewModel *dates = openDates(item);
        BookingStep3ViewModel *form = priceParty(choosePassengersStep(dates));
        QVERIFY(form);
        QVERIFY(choosePickup(form, u"kut"_s));
        form->bookNowClick();
        const RecordList cart = m_rig.person()->myCartData();
        QCOMPARE(cart.size(), 1);
        QVERIFY(cart.recordAt(0).isSameAs(item.record()));
        QVERIFY(item.directBooking());
        verifyStored(item);
        // The item was opened as near me, and the model keeps that for the screens after the
        // steps.
        QCOMPARE(m_rig.model()->historyBooking(), u"fromnearme"_s);
        QCOMPARE(stack()->activeScreen(), u"BookingFormView"_s);
        QVERIFY(!m_rig.topPopUp());
        // Book now goes straight to the guest form without announcing a change of the cart, while
        // add to cart sends the signal once.
        QCOMPARE(updates.size(), 0);

        // Back from the guest form the booking form is built again: same
        // total, empty fields, and the store actions wait for a pickup.
        const double total = item.totalCount();
        stack()->popView();
        // It is the same view model as before, with its fields emptied, and not a new one.
        QCOMPARE(activeForm(), form);
        QVERIFY(!form->disabledButton());
        QVERIFY(form->txtEmail()->text().isEmpty());
        QVERIFY(form->txtComment()->text().isEmpty());
        QVERIFY(!form->meetingPointVisible());
        // The total does not depend on the emptied fields, so it has to come through the reset
        // unchanged.
        QCOMPARE(form->totalCount(), total);
        // Stored again by add to cart, it stays one item.
        QVERIFY(choosePickup(form, u"kut"_s));
        form->addToCartClick();
        QCOMPARE(m_rig.person()->myCartData().size(), 1);
        // The second way of storing turns the flag back, which makes the record an ordinary cart
        // item.
        QVERIFY(!item.directBooking());
        m_rig.top<Alert>()->press(Alert::OK);
        // From near me: back to the tour detail.
        QCOMPARE(stack()->activeScreen(), u"SearchDetailView"_s);
    }

    // With an ordinary item in the cart, book now acts as add to cart: it says so in a message,
    // stores the item beside the other one and stays off the guest form.
    void bookNowWithOtherItemsAddsToTheCart()
    {
        CartItem other(Record::create());
        // False marks an ordinary item. With true here the new booking would replace it, as in
        // bookNowReplacesAnEarlierBookNow().
        other.setDirectBooking(false);
        m_rig.person()->addCartItem(other.record());
        CartItem item = opened();
        BookingStep3ViewModel *form = priceParty(choosePassengersStep(openDates(item)));
        QVERIFY(form);
        QVERIFY(choosePickup(form, u"kut"_s));
        QSignalSpy updates(m_rig.app(), &Wayfinch::updateCart);
        form->bookNowClick();
        // The list runs from the bottom up: the notice at 0 was opened first, and the message at 1
        // lies over it.
        const QList<PopUp *> popUps = m_rig.popUps()->popUps();
        QCOMPARE(popUps.size(), 2);
        QCOMPARE(qobject_cast<Alert *>(popUps.at(0))->text(),
                 u"You have data in your cart. This item will be added in your cart"_s);
        QCOMPARE(qobject_cast<Alert *>(popUps.at(1))->text(), u"Item added to cart successfullly"_s);
        QCOMPARE(m_rig.person()->myCartData().size(), 2);
        QVERIFY(!item.directBooking());
        QCOMPARE(updates.size(), 1);
        // Answering the upper message closes the steps; the notice beneath survives that and is
        // answered by itself.
        qobject_cast<Alert *>(popUps.at(1))->press(Alert::OK);
        QCOMPARE(stack()->activeScreen(), u"SearchResult"_s);
        QVERIFY(m_rig.top<Alert>());
        m_rig.top<Alert>()->press(Alert::OK);
        QVERIFY(!m_rig.topPopUp());
    }

    // Each step reads the booking in the app's own words and says what it
    // holds so far: the passengers step its date and the date's price with
    // what that price is charged for, the price step the party as well. The
    // stored party keeps the fixed labels of its record.
    void eachStepSaysWhatIsChosen_data()
    {
        // The columns hold the words expected on the screens, so a further language needs one more
        // row here and no change to the test.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("adults");
        QTest::addColumn<QString>("child");
        QTest::addColumn<QString>("perPerson");
        QTest::addColumn<QString>("perGroup");
        QTest::newRow("English") << u"en"_s << u"Adults"_s << u"Child"_s << u"per person"_s << u"per group"_s;
        QTest::newRow("German") << u"de"_s << u"Erwachsene"_s << u"Kind"_s << u"pro Person"_s << u"pro Gruppe"_s;
    }

    void eachStepSaysWhatIsChosen()
    {
        QFETCH(QString, language);
        QFETCH(QString, adults);
        QFETCH(QString, child);
        QFETCH(QString, perPerson);
        QFETCH(QString, perGroup);
        // init() waits for the currencies and not for the languages, so this keeps the event loop
        // going until they are there.
        QTRY_VERIFY(!m_rig.model()->dataLanguage().isEmpty());
        // Chosen before any step opens, so each screen is built in this language from the start.
        QVERIFY(m_rig.chooseLanguage(language));

        CartItem item = opened();
        BookingStep2ViewModel *dates = openDates(item);
        QVERIFY(dates);
        // Nothing is chosen on the dates step yet, so there is nothing to sum up.
        QCOMPARE(dates->recap(), QString());
        BookingViewModel *passengers = choosePassengersStep(dates);
        QVERIFY(passengers);
        const AvailabilityDate date = item.date();
        // The price is followed by what it is charged for: allocation "PP" reads per person, any
        // other per group.
        const QString unit = PriceText::withCurrency(BookingScreen::displayCurrencyCode(m_rig.model()), date.price())
            + u' ' + (date.typeAllocation() == u"PP" ? perPerson : perGroup);
        QCOMPARE(passengers->recap(), date.tgl() + u" · "_s + unit);
        QCOMPARE(paxRow(passengers, u"A"_s)->caption(), adults);
        QCOMPARE(paxRow(passengers, u"C"_s)->caption(), child);

        BookingStep3ViewModel *form = priceParty(passengers);
        QVERIFY(form);
        const int adultCount = paxRow(passengers, u"A"_s)->sumPax();
        // The markers are filled lowest first over three calls: date and adults, then the count,
        // then child and unit. With two adults the German middle part reads "Erwachsene 2, Kind
        // 1".
        QCOMPARE(form->recap(), u"%1 · %2 %3, %4 1 · %5"_s.arg(date.tgl(), adults).arg(adultCount).arg(child, unit));
        QCOMPARE(ModelRows::rowAt(form->boxPass(), 0).value(u"label"_s).toString(), adults);
        QCOMPARE(ModelRows::rowAt(form->boxPass(), 1).value(u"label"_s).toString(), child);
        // Under German, too, the record keeps the English label, while the form's row above shows
        // the translated one.
        QCOMPARE(TravellerGroup(item.travelers().recordAt(0)).label(), u"Adults"_s);
        QCOMPARE(TravellerGroup(item.travelers().recordAt(1)).label(), u"Child"_s);
        // Other tests compare English messages, so this one ends in English.
        QVERIFY(m_rig.chooseLanguage(u"en"_s));
    }

    // A price of zero is a valid answer that offers nothing to book, so the traveller stays where
    // the party can be changed.
    void aPriceOfZeroStaysOnThePassengers()
    {
        DemoServer::Override zero;
        zero.body = R"({"gt_sell":0,"msg":"too few adults"})";
        m_rig.server().overrideEndpoint(u"msexcursion.ashx?act=price"_s, zero);
        CartItem item = opened();
        BookingViewModel *passengers = choosePassengersStep(openDates(item));
        QVERIFY(passengers);
        // Null because the passengers screen is still on top after the wait.
        QVERIFY(!priceParty(passengers));
        QCOMPARE(stack()->activeScreen(), u"BookingView"_s);
        // The answer carries a message, yet no pop-up is opened for it.
        QVERIFY(!m_rig.topPopUp());
        // The record keeps what the answers said.
        QCOMPARE(item.price().gtSell(), 0.0);
        QVERIFY(item.record().contains(u"surchage"_s));
        QCOMPARE(item.travelers().size(), item.pax().size());
    }

    void aFailedPriceStopsTheSurcharges()
    {
        DemoServer::Override late;
        late.body = "[]";
        // Three seconds keep the surcharge answer on its way while the price fails, so there is
        // still a task to cancel.
        late.delayMs = 3000;
        m_rig.server().overrideEndpoint(u"msexcursion.ashx?act=surcharge"_s, late);
        m_rig.failWithServerError(u"msexcursion.ashx?act=price"_s);
        CartItem item = opened();
        BookingViewModel *passengers = choosePassengersStep(openDates(item));
        QVERIFY(passengers);
        // Has to be attached before priceParty(), which is where the requests are started and the
        // cancel is sent.
        QSignalSpy stopped(passengers->getSurchage(), &Task::cancel);
        QVERIFY(!priceParty(passengers));
        QCOMPARE(stopped.size(), 1);
        // The wait must go with the failure and not stay up for the late answer.
        QVERIFY(!LoaderMessage::current(m_rig.popUps()));
        QCOMPARE(stack()->activeScreen(), u"BookingView"_s);
        // Unlike a price of zero, which is stored, a failed request leaves no price field in the
        // record.
        QVERIFY(!item.record().contains(u"price"_s));
    }

    // Next is refused while any child or infant has no age, and each refusal must come before a
    // request is sent.
    void childAgesAreAskedFor()
    {
        CartItem item = opened();
        BookingViewModel *passengers = choosePassengersStep(openDates(item));
        QVERIFY(passengers);
        ComponentPax *children = paxRow(passengers, u"C"_s);
        children->plus();
        QVERIFY(passengers->boxAgeChildVisible());
        QVERIFY(chooseAge(m_rig.popUps(), passengers->contBox().at(0), u"7"_s));
        // A second child clears the first one's age.
        children->plus();
        QCOMPARE(passengers->contBox().size(), 2);
        QVERIFY(drawsControls(passengers->contBoxRows(), passengers->contBox()));
        // This holds when booking afresh. In the "updatedcart" state the first child keeps its
        // stored age, as editModeGoesThroughWithTheItemsChoices() checks.
        QVERIFY(!passengers->contBox().at(0)->hasAge());
        QCOMPARE(passengers->contBox().at(0)->btnAge()->text(), u"Select age"_s);
        m_rig.server().clearRequestLog();
        passengers->nextClick();
        Alert *missing = m_rig.top<Alert>();
        QVERIFY(missing);
        QCOMPARE(missing->text(), u"Please fill children age."_s);
        QCOMPARE(missing->title(), u"Informations"_s);
        missing->press(Alert::OK);
        QVERIFY(m_rig.server().requestLog().isEmpty());
        // Two steps down for the two children; each takes its age box with it, and at zero the
        // whole part is hidden.
        children->minus();
        children->minus();
        QVERIFY(!passengers->boxAgeChildVisible());
        QVERIFY(passengers->contBox().isEmpty());
        QCOMPARE(passengers->contBoxRows()->rowCount(), 0);
        // A tour need not have an infants row, so this part runs where there is one.
        if (ComponentPax *infants = paxRow(passengers, u"I"_s)) {
            infants->plus();
            QVERIFY(passengers->boxAgeInfantVisible());
            QCOMPARE(passengers->contBoxInfant().size(), 1);
            QVERIFY(drawsControls(passengers->contBoxInfantRows(), passengers->contBoxInfant()));
            // The children are back at zero, so it is the infant's missing age that stops the step
            // here.
            passengers->nextClick();
            QCOMPARE(m_rig.top<Alert>()->text(), u"Please fill children infant."_s);
            m_rig.top<Alert>()->press(Alert::OK);
            QVERIFY(m_rig.server().requestLog().isEmpty());
        }
    }

    void dateOnRequestHandsOffCallAndMail()
    {
        CartItem item = opened();
        BookingStep2ViewModel *dates = openDates(item);
        const int index = firstRowWithStatus(dates, 0);
        QVERIFY(index >= 0);
        const AvailabilityDate entry(dates->dateList().recordAt(index));
        // The rectangle is the place tapped on the screen; the callout must come back with the
        // same one as its anchor.
        dates->rowTapped(index, QRectF(300, 200, 88, 40));
        // Phone, mail address and date text are all in the entry, so the callout opens without
        // asking the server.
        QVERIFY(m_rig.server().requestLog().isEmpty());
        QVERIFY(item.date().record().isSameAs(entry.record()));
        // The tap stores the entry as the item's date but sets no tanggal, which a bookable date
        // does get.
        QVERIFY(!entry.tanggal().isValid());
        ActCallout *callout = m_rig.top<ActCallout>();
        QVERIFY(callout);
        QCOMPARE(callout->anchor(), QRectF(300, 200, 88, 40));
        callout->call();
        QCOMPARE(m_device.handoffs, QList<QUrl>{QUrl(u"tel:"_s + entry.phone())});
        // Calling leaves the callout open, so the traveller can still choose the mail.
        QCOMPARE(m_rig.topPopUp(), callout);
        callout->email();
        FormEmailContent *form = m_rig.top<FormEmailContent>();
        QVERIFY(form);
        QCOMPARE(form->txtTanggal(), entry.tgl());
        // One step up gives the 1 in mailtoFor(record, 2, 1, 0) below, so the form must open with
        // 2, 0 and 0.
        form->plus(FormEmailContent::CHILDREN);
        // Empty until something is sent; after send() it tells how the hand-off went.
        QCOMPARE(form->handOff(), QString());
        form->send();
        QCOMPARE(form->handOff(), u"handed"_s);
        QCOMPARE(m_device.handoffs.size(), 2);
        // Taken fully encoded, because the expected link has its blanks as %20 and its colon as
        // %3A.
        const QString mail = m_device.handoffs.at(1).toString(QUrl::FullyEncoded);
        QCOMPARE(mail, FormEmailContent::mailtoFor(item.record(), 2, 1, 0));
        QVERIFY(mail.startsWith(u"mailto:"_s + entry.email() + u"?subject=Request%20Package%3A"_s));
        QCOMPARE(m_rig.topPopUp(), form);
        // The pop-ups close one at a time: cancel returns to the callout, and a tap outside closes
        // that.
        form->cancel();
        QCOMPARE(m_rig.topPopUp(), callout);
        callout->outsideTapped();
        QVERIFY(!m_rig.topPopUp());
        QCOMPARE(stack()->activeScreen(), BookingStep2ViewModel::SCREEN);
    }

    // Goes forward three times, with a good, a failed and an empty answer. Starting in March the
    // position reaches April, May and June, while list and heading stay at April after the first
    // step.
    void monthsAgainstTheServer()
    {
        CartItem item = opened();
        BookingStep2ViewModel *dates = openDates(item);
        QVERIFY(rowsShowTheDates(dates));
        const QDate first = dates->currentDate();
        dates->nextMonthClick();
        QVERIFY(m_rig.waitUntilIdle());
        // Set to the first of the month so that adding months cannot be cut short at a month's
        // end.
        const QDate after(first.year(), first.month(), 1);
        QCOMPARE(m_rig.server().requestLog(),
                 QStringList{AppRig::targetOf(
                     ServerApi::availabilityMonthLink(item.data().linkAvailability(), after.addMonths(1)))});
        QCOMPARE(dates->currentDate().month(), after.addMonths(1).month());
        // A month that arrives replaces the list in the record as well as the one on the screen.
        QVERIFY(item.avability().isSameAs(dates->dateList()));
        QVERIFY(rowsShowTheDates(dates));
        const QString heading = dates->dateLabel();

        // A failed month keeps the list and heading; the position moves on.
        m_rig.failWithServerError(u"msexcursion.ashx?act=avail"_s);
        dates->nextMonthClick();
        QVERIFY(m_rig.waitUntilIdle());
        QCOMPARE(dates->dateLabel(), heading);
        QVERIFY(item.avability().isSameAs(dates->dateList()));
        QCOMPARE(dates->currentDate().month(), after.addMonths(2).month());

        // An empty month keeps them too.
        m_rig.server().resetOverrides();
        // An empty array is a proper answer without dates, which takes another path than a server
        // error.
        DemoServer::Override empty;
        empty.body = "[]";
        m_rig.server().overrideEndpoint(u"msexcursion.ashx?act=avail"_s, empty);
        // Kept so that isSameAs() can tell the same list from an equal one loaded anew.
        const RecordList shown = dates->dateList();
        dates->nextMonthClick();
        QVERIFY(m_rig.waitUntilIdle());
        QVERIFY(dates->dateList().isSameAs(shown));
        QVERIFY(rowsShowTheDates(dates));
        // Here record and screen part: the record takes the empty answer, while the screen goes on
        // showing the last month that had dates.
        QVERIFY(item.avability().isEmpty());
        QCOMPARE(dates->dateLabel(), heading);
        QCOMPARE(dates->currentDate().month(), after.addMonths(3).month());

        // Coming back from the passengers shows the same month and list.
        m_rig.server().resetOverrides();
        // Searched in the list still on show, since the record's own list is empty by now.
        const int rowIndex = firstRowWithStatus(dates, 1);
        dates->rowTapped(rowIndex);
        QVERIFY(m_rig.waitUntilIdle());
        QCOMPARE(stack()->activeScreen(), u"BookingView"_s);
        activePassengers()->backClick();
        // The same view model is on top again, which is why month and heading are still there.
        QCOMPARE(stack()->viewModelAt(stack()->depth() - 1), dates);
        QVERIFY(dates->dateList().isSameAs(shown));
        QCOMPARE(dates->dateLabel(), heading);
    }

    void closeControlsReturnToTheTabsFirstScreen_data()
    {
        // The steps are 1 for the dates, 2 for the passengers and 3 for the booking form.
        QTest::addColumn<bool>("isNearme");
        QTest::addColumn<int>("step");
        QTest::newRow("dates, search") << false << 1;
        QTest::newRow("dates, near me") << true << 1;
        QTest::newRow("passengers, search") << false << 2;
        QTest::newRow("passengers, near me") << true << 2;
        QTest::newRow("form, search") << false << 3;
        QTest::newRow("form, near me") << true << 3;
    }

    void closeControlsReturnToTheTabsFirstScreen()
    {
        QFETCH(bool, isNearme);
        QFETCH(int, step);
        CartItem item = opened(isNearme);
        BookingStep2ViewModel *dates = openDates(item);
        if (step == 1) {
            dates->closeClick();
        } else {
            BookingViewModel *passengers = choosePassengersStep(dates);
            QVERIFY(passengers);
            if (step == 2) {
                passengers->closeClick();
            } else {
                BookingStep3ViewModel *form = priceParty(passengers);
                QVERIFY(form);
                form->closeClick();
            }
        }
        // One screen is left whichever step was closed. From the search the depth was 4, 5 or 6
        // before, from near me 3, 4 or 5.
        QCOMPARE(stack()->depth(), 1);
    }

    // Typing on in the pickup field after the picker opened: every change
    // asks again, and its answer fills the picker that is open instead of
    // stacking another one over it.
    void pickupAnswersFillTheOnePickerOpen()
    {
        BookingStep3ViewModel *form = priceParty(choosePassengersStep(openDates(opened())));
        QVERIFY(form);
        m_rig.server().clearRequestLog();
        form->txtEmail()->typed(u"kut"_s);
        QVERIFY(m_rig.waitUntilIdle());
        ListDropdown *picker = m_rig.top<ListDropdown>();
        QVERIFY(picker);
        // Typed while the picker is open. The pointer taken above is compared later to show that
        // this picker was filled again and not replaced.
        form->txtEmail()->typed(u"kuta"_s);
        QVERIFY(m_rig.waitUntilIdle());
        form->txtEmail()->typed(u"ubu"_s);
        QVERIFY(m_rig.waitUntilIdle());

        int pickers = 0;
        // Goes through the whole stack of pop-ups, since a second picker could also lie beneath
        // the one on top.
        for (PopUp *popUp : m_rig.popUps()->popUps())
            pickers += qobject_cast<ListDropdown *>(popUp) ? 1 : 0;
        QCOMPARE(pickers, 1);
        QCOMPARE(m_rig.top<ListDropdown>(), picker);
        QCOMPARE(m_rig.requestsWith(u"act=pickup"_s).size(), 3);
        QCOMPARE(picker->searchText(), u"ubu"_s);
        // Asks the server the last question once more, apart from the app, to learn what the
        // picker should hold. The app's own requests are counted before this, so the load cannot
        // add to them.
        const RecordList latest = CartFixture::loadList(ServerApi::pickupUrl(
            m_rig.base(), form->data().result().idxExcur(), form->data().result().idxSub(), u"ubu"_s));
        QCOMPARE(picker->dataList().size(), latest.size());
        for (int i = 0; i < latest.size(); ++i)
            QCOMPARE(PickupOption(picker->dataList().recordAt(i)).pickup(), PickupOption(latest.recordAt(i)).pickup());

        // The first row must now be a place from the "ubu" answer and no longer one from "kut".
        picker->choose(0);
        QVERIFY(form->disabledButton());
        QCOMPARE(form->txtEmail()->text(), PickupOption(latest.recordAt(0)).pickup());
    }

    // A screen that goes lets go of its own wait, and only of its own.
    void aScreenLeavingDropsOnlyItsOwnWait()
    {
        BookingStep3ViewModel *form = priceParty(choosePassengersStep(openDates(opened())));
        QVERIFY(form);
        form->txtEmail()->typed(u"kut"_s);
        // Checked right after typing, before the event loop can deliver the answer and end the
        // wait by itself.
        QVERIFY(m_rig.busy());
        // A second wait on the same pop-ups that belongs to no screen; the app counts as busy as
        // long as either is held.
        auto elsewhere = std::make_unique<BusyToken>(m_rig.popUps());

        // Turns null when the view model is destroyed, so it can be asked about after the screen
        // has gone.
        QPointer<BookingStep3ViewModel> gone(form);
        form->backClick();
        // Carries out the pending deletions alone. Running the whole event loop here could let the
        // pickup answer in, and it would no longer be clear what ended the wait.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!gone);
        QVERIFY(m_rig.busy());
        // With the other wait gone the app is idle at once, so the form did let go of its own when
        // it was destroyed.
        elsewhere.reset();
        QVERIFY(!m_rig.busy());

        // And alone, the screen going is what hides it.
        BookingViewModel *passengers = activePassengers();
        QVERIFY(passengers);
        // The passengers step kept its party, so next prices it again and opens a new form.
        passengers->nextClick();
        QVERIFY(m_rig.waitUntilIdle());
        BookingStep3ViewModel *again = activeForm();
        QVERIFY(again);
        again->txtEmail()->typed(u"kut"_s);
        QVERIFY(m_rig.busy());
        again->backClick();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!m_rig.busy());
        QVERIFY(m_rig.waitUntilIdle());
        // The answer to the screen that went must not open a picker over the passengers.
        QVERIFY(!m_rig.top<ListDropdown>());
    }

    // The roads the steps close by screen name land where the counts of
    // screens closed always did: the depth before less the count.
    void addToCartClosesBackToWhereTheTourWasFound_data()
    {
        QTest::addColumn<bool>("isNearme");
        QTest::addColumn<int>("closed");
        // From near me the form, passengers and dates close, from depth 5 to 2. From the search
        // the tour detail closes as well, from 6 to 2.
        QTest::addColumn<QString>("landsOn");
        QTest::newRow("near me: the tour") << true << 3 << u"SearchDetailView"_s;
        QTest::newRow("search: the results") << false << 4 << u"SearchResult"_s;
    }

    void addToCartClosesBackToWhereTheTourWasFound()
    {
        QFETCH(bool, isNearme);
        QFETCH(int, closed);
        QFETCH(QString, landsOn);
        BookingStep3ViewModel *form = priceParty(choosePassengersStep(openDates(opened(isNearme))));
        QVERIFY(form);
        QVERIFY(choosePickup(form, u"kut"_s));
        // Taken before the click, so the count covers what the click and the answered message
        // close together.
        const int before = stack()->depth();
        form->addToCartClick();
        Alert *added = m_rig.topAlert();
        QVERIFY(added);
        added->press(Alert::OK);
        QCOMPARE(stack()->depth(), before - closed);
        QCOMPARE(stack()->activeScreen(), landsOn);
    }

    // A cart item under edit: the same three screens in "updatedcart".
    void editModeGoesThroughWithTheItemsChoices()
    {
        // First puts an ordinary item in the cart by way of the search, to have something to edit.
        CartItem item = opened();
        BookingStep3ViewModel *form = priceParty(choosePassengersStep(openDates(item)));
        QVERIFY(form);
        QVERIFY(choosePickup(form, u"kut"_s));
        form->txtComment()->typed(u"first note"_s);
        form->addToCartClick();
        m_rig.top<Alert>()->press(Alert::OK);
        stack()->popToFirstView();

        // The cart starts the edit on its own tab with a deep copy.
        Navigator *cartTab = m_rig.app()->vn3();
        // Edits the item at position 0. The copy keeps that index, which ties it to the stored
        // item it came from.
        CartItem copy(m_rig.model()->cartEdit().begin(m_rig.person(), 0));
        QCOMPARE(copy.index(), 0);
        QVERIFY(copy.editSearch());
        auto *dates = qobject_cast<BookingStep2ViewModel *>(
            cartTab->pushView(BookingStep2ViewModel::SCREEN, QVariant::fromValue(copy.record())));
        QCOMPARE(dates->currentState(), u"updatedcart"_s);
        m_rig.server().clearRequestLog();
        // Goes on with the stored date, so neither the month nor the passenger limits are asked
        // for again.
        dates->continueClick();
        QVERIFY(m_rig.server().requestLog().isEmpty());
        // The edit runs on the cart's tab, so the helpers that look at the search stack cannot
        // find these screens.
        auto *passengers = qobject_cast<BookingViewModel *>(cartTab->viewModelAt(cartTab->depth() - 1));
        QVERIFY(passengers);
        QCOMPARE(passengers->currentState(), u"updatedcart"_s);
        QCOMPARE(paxRow(passengers, u"C"_s)->sumPax(), 1);
        QCOMPARE(passengers->contBox().size(), 1);
        QCOMPARE(passengers->contBox().at(0)->btnAge()->text(), u"7"_s);
        // A second child: the first keeps its stored age, the second starts empty.
        paxRow(passengers, u"C"_s)->plus();
        QCOMPARE(passengers->contBox().at(0)->btnAge()->text(), u"7"_s);
        QVERIFY(!passengers->contBox().at(1)->hasAge());
        QVERIFY(chooseAge(m_rig.popUps(), passengers->contBox().at(1), u"5"_s));
        // The party has changed, so the price and surcharges are asked for again and the record
        // gets new surcharge entries.
        passengers->nextClick();
        QVERIFY(m_rig.waitUntilIdle());
        auto *editForm = qobject_cast<BookingStep3ViewModel *>(cartTab->viewModelAt(cartTab->depth() - 1));
        QVERIFY(editForm);
        QCOMPARE(editForm->currentState(), u"updatedcart"_s);
        QCOMPARE(editForm->txtEmail()->text(), item.selectedPickup().pickup());
        QCOMPARE(editForm->txtComment()->text(), u"first note"_s);
        // Optional ticks carried over from the stored item.
        for (int i = 0; i < copy.surchage().size(); ++i) {
            // Matched by idxSurcharge and not by position, since the new answer need not list them
            // in the old order; one without a counterpart is passed over.
            const SurchargeOption now(copy.surchage().recordAt(i));
            for (int k = 0; k < item.surchage().size(); ++k) {
                const SurchargeOption before(item.surchage().recordAt(k));
                if (before.idxSurcharge() == now.idxSurcharge())
                    QCOMPARE(now.selected(), before.selected());
            }
        }
        // The stored item is untouched until update.
        QCOMPARE(TravellerGroup(item.travelers().recordAt(1)).count(), 1);
        editForm->txtComment()->typed(u"second note"_s);
        // Neither of the two ways to store anew does anything during an edit; the cart still holds
        // one item afterwards.
        editForm->addToCartClick();
        editForm->bookNowClick();
        QCOMPARE(m_rig.person()->myCartData().size(), 1);
        editForm->updateClick();
        QCOMPARE(m_rig.top<Alert>()->text(), u"Your item has been updated"_s);
        // Update closes the steps at once, while its message is still open; after add to cart they
        // wait for the answer.
        QCOMPARE(cartTab->depth(), 1);
        const RecordList cart = m_rig.person()->myCartData();
        QCOMPARE(cart.size(), 1);
        // The edited copy takes the place of the stored record, so the cart neither grows nor
        // keeps the old one.
        QVERIFY(cart.recordAt(0).isSameAs(copy.record()));
        QCOMPARE(copy.note(), u"second note"_s);
        verifyStored(copy);
    }
};

// Supplies main() with an application object and an event loop. The moc file is included below it
// because the class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(TestBookingStepsFlow)
#include "tst_bookingstepsflow.moc"
