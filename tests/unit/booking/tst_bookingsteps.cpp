// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "ModelRows.h"
#include "PopUpProbe.h"
#include "PopUpTestCase.h"
#include "business/CartService.h"
#include "task/NetworkAccess.h"
#include "task/ResourceLoader.h"
#include "task/ServerApi.h"
#include "task/WireFormat.h"
#include "model/ModelLocator.h"
#include "platform/Platform.h"
#include "view/base/PopUpManager.h"
#include "view/booking/BookingRecap.h"
#include "view/booking/BookingStep2ViewModel.h"
#include "view/booking/BookingStep3ViewModel.h"
#include "view/booking/BookingViewModel.h"
#include "view/booking/ComponentPax.h"
#include "view/booking/FormEmailContent.h"
#include "view/booking/RenderAgeDropDown.h"
#include "view/component/Alert.h"
#include "vo/SurchargeOption.h"

#include <QSignalSpy>
#include <QUrl>
#include <QUrlQuery>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// One choice of an age list. The label and the data carry the same text, the shape the generateAge
// test expects of RenderAgeDropDown.
Record ageOption(const QString &age)
{
    Record option = Record::create();
    option.setValue(u"label"_s, age);
    option.setValue(u"data"_s, age);
    return option;
}

// A traveller group as the counters leave it. The count and the ages are set separately, so a
// caller must pass as many ages as the count: group C with 2 goes with ages 5 and 9.
Record group(const QString &code, int count, const QStringList &ages = {})
{
    TravellerGroup traveller(Record::create());
    traveller.setCode(code);
    traveller.setCount(count);
    RecordList list = RecordList::create();
    for (const QString &age : ages)
        list.append(ageOption(age));
    // Adults get no age list at all, not an empty one; children and infants get theirs even when
    // it is empty.
    if (code != u"A")
        traveller.setAge(list);
    return traveller.record();
}

// A record at the stage the passengers step leaves it in, with the server's
// link shapes.
CartItem pricedRecord(const QString &idxSub, const QList<Record> &groups)
{
    // The link and the groups are the parts the price question is built from. The item has no
    // price, no surcharges and no passenger categories yet; a test that needs those sets them
    // itself.
    CartItem item(Record::create());
    Record result = Record::create();
    result.setValue(u"idx_excur"_s, u"1203"_s);
    result.setValue(u"idx_sub"_s, idxSub);
    // The markup in the name is deliberate input: the mail tests check that it comes through as
    // plain characters.
    result.setValue(u"nama"_s, u"Kuta <b>Heritage</b> Walk"_s);
    item.setResult(TourSummary(result));
    AvailabilityDate date(Record::create());
    // Record is a handle on shared data, so writing through this copy changes date itself. Several
    // tests below count on the same sharing to alter an item after it is built.
    Record(date.record()).setValue(
        u"linkpricepax"_s, u"http://h/api/msexcursion.ashx?act=price&idx_excur=1203&t_tour=2027-01-01&rq_text=&curr=IDR"_s);
    // The same day as t_tour in the link. The price records take their date from here, written as
    // 2027-01-01.
    date.setTanggal(QDate(2027, 1, 1).startOfDay());
    item.setDate(date);
    RecordList travelers = RecordList::create();
    for (const Record &g : groups)
        travelers.append(g);
    item.setTravelers(travelers);
    return item;
}

// A surcharge as the server lists it. Without the last argument the entry has no selected key;
// passing false writes one, because a QVariant holding false is valid while a default one is not.
Record surcharge(const QString &id, double price, const QString &mandatory, const QVariant &selected = {})
{
    Record entry = Record::create();
    entry.setValue(u"idx_surcharge"_s, id);
    entry.setValue(u"descr"_s, u"Extra "_s + id);
    entry.setValue(u"price"_s, price);
    entry.setValue(u"mandatory"_s, mandatory);
    if (selected.isValid())
        entry.setValue(u"selected"_s, selected);
    return entry;
}

// Keeps the order given, which matters because the tests read marks, rows and counters back by
// position.
RecordList listOf(const QList<Record> &records)
{
    RecordList list = RecordList::create();
    for (const Record &r : records)
        list.append(r);
    return list;
}

// A passenger category of a tour. Adults carry a minimum and no age range, the others an age range
// and no minimum, so minpax is ignored for C and I, and the two ages are ignored for A.
Record category(const QString &aci, double minpax, double agefrom = 0, double ageto = 0)
{
    Record entry = Record::create();
    entry.setValue(u"ACI"_s, aci);
    if (aci == u"A")
        entry.setValue(u"minpax"_s, minpax);
    else {
        entry.setValue(u"agefrom"_s, agefrom);
        entry.setValue(u"ageto"_s, ageto);
    }
    return entry;
}
}

// The booking steps' own rules, each without a server: months, ages, the
// price and surcharge questions, the request e-mail, the total and the
// counters.
class TestBookingSteps : public PopUpTestCase
{
    Q_OBJECT

    // A model, and the pop-up manager of each test: the steps reach nothing else here.
    ModelLocator m_model;
    // Holds a pointer to m_model, so it must stay declared after it: members are built in this
    // order and destroyed in reverse.
    CartService m_cart{&m_model};
    NetworkAccess m_network;

    Alert *topAlert() const { return PopUpProbe::topAlert(popUps()); }

private slots:
    // A move lands on the 1st of the next or previous month, except that today's month gives
    // today's day, and there is no going back from today's month. The dates are written with a
    // bare month and a two-digit day, as in 4/01/2027.
    void monthNavigation_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("current");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<QString>("asked"); // the date parameter's value; empty: nothing asked

        const QDate march20(2027, 3, 20);
        QTest::newRow("back into today's month takes today's day")
            << march20 << QDate(2027, 4, 1) << false << u"3/20/2027"_s;
        QTest::newRow("on into today's month takes today's day")
            << march20 << QDate(2027, 2, 1) << true << u"3/20/2027"_s;
        QTest::newRow("on from today's month takes the 1st") << march20 << march20 << true << u"4/01/2027"_s;
        // The year has to turn with the month, in this row backwards and in the next one forwards.
        QTest::newRow("January back to December") << march20 << QDate(2028, 1, 1) << false << u"12/01/2027"_s;
        QTest::newRow("December on to January") << march20 << QDate(2027, 12, 1) << true << u"1/01/2028"_s;
        // Adding a plain month to 31 January 2028 would give 29 February, as QDate cuts the day to
        // the month's length; the 1st is wanted whatever day was current.
        QTest::newRow("31 January on to 1 February") << march20 << QDate(2028, 1, 31) << true << u"2/01/2028"_s;
        // The 27th is later than today's 20th, yet still refused: months are compared, not days.
        QTest::newRow("no going back in today's month") << march20 << QDate(2027, 3, 27) << false << QString();
        // Same month number, later year: a comparison of months alone would refuse this move.
        QTest::newRow("the same month a year on can go back")
            << march20 << QDate(2028, 3, 1) << false << u"2/01/2028"_s;
    }

    void monthNavigation()
    {
        QFETCH(QDate, today);
        QFETCH(QDate, current);
        QFETCH(bool, forward);
        QFETCH(QString, asked);

        // The two functions take today as an argument, so the rows hold on whatever day the tests
        // run.
        const QDate moved = forward ? BookingStep2ViewModel::nextMonth(current, today)
                                    : BookingStep2ViewModel::previousMonth(current, today);
        // An invalid date is how a refused move is told, and must occur exactly in the rows that
        // expect nothing asked.
        QCOMPARE(moved.isValid(), !asked.isEmpty());
        if (!moved.isValid())
            return;
        // The old date, 12/23/2026, is no row's answer, so a link left unchanged cannot pass. It
        // stands in the middle of the query to show that the currency after it survives.
        const QString link = ServerApi::availabilityMonthLink(
            u"http://h/api/msexcursion.ashx?act=avail&idx_excur=1201&idx_sub=&t_date=12/23/2026&curr=USD"_s, moved);
        QCOMPARE(link, u"http://h/api/msexcursion.ashx?act=avail&idx_excur=1201&idx_sub=&t_date="_s + asked
                           + u"&curr=USD"_s);
    }

    // The screen itself, with a fixed today: no request in today's month,
    // and one for the right month otherwise; a link without its date
    // parameter never changes month.
    void monthControlsOfTheScreen()
    {
        const QDate today(2027, 3, 20);
        CartItem item(Record::create());
        Record detail = Record::create();
        // The host is the local machine, so the request started by the click below goes to no
        // outside server.
        detail.setValue(u"link_availability"_s,
                        u"http://127.0.0.1:9/api/msexcursion.ashx?act=avail&idx_excur=1&idx_sub=&t_date=3/20/2027&curr=USD"_s);
        item.setData(TourDetail(detail));
        // The last argument fixes today. The screen works on the item's record, which is the same
        // data the item holds.
        BookingStep2ViewModel screen(&m_model, popUps(), &m_cart, nullptr, nullptr, &m_network, item.record(), today);
        QCOMPARE(screen.currentDate(), today);
        QCOMPARE(screen.dateLabel(), u"March 2027"_s);
        QVERIFY(!screen.canGoBack());
        // Refused, as today's month is current. The loader's address is still empty afterwards,
        // which shows that no question was put together.
        screen.prevMonthClick();
        QVERIFY(screen.getAvability()->url().isEmpty());
        screen.nextMonthClick();
        QVERIFY(screen.getAvability()->url().endsWith(u"t_date=4/01/2027&curr=USD"_s));
        // The heading waits for an answer that lists the month.
        QCOMPARE(screen.dateLabel(), u"March 2027"_s);
        // The date has moved with the click although the heading has not. Going back is judged
        // from the new date, so April allows it while today is in March.
        QCOMPARE(screen.currentDate(), QDate(2027, 4, 1));
        QVERIFY(screen.canGoBack());

        // Changing detail also changes what the item holds. Here t_date stands alone in the query,
        // with no & on either side of it, and the screen must then leave the month controls off
        // rather than ask with a wrong link.
        detail.setValue(u"link_availability"_s, u"http://127.0.0.1:9/api/avail?t_date=3/20/2027"_s);
        BookingStep2ViewModel broken(&m_model, popUps(), &m_cart, nullptr, nullptr, &m_network, item.record(), today);
        QVERIFY(!broken.canChangeMonth());
        broken.nextMonthClick();
        QVERIFY(broken.getAvability()->url().isEmpty());
        QCOMPARE(broken.currentDate(), today);
    }

    // Status 1 can be booked at once, whether it comes as text or as a number; 0 and 2 both have
    // to be requested. PP is a price per person, and the other values, or none, read as per group.
    void dateRows_data()
    {
        QTest::addColumn<QVariant>("status");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("allocation");
        QTest::addColumn<QString>("charged");
        QTest::newRow("bookable") << QVariant(u"1"_s) << u"Book"_s << u"PP"_s << u"per person"_s;
        QTest::newRow("bookable as a number") << QVariant(1) << u"Book"_s << u"PU"_s << u"per group"_s;
        QTest::newRow("confirmed later") << QVariant(u"2"_s) << u"Req"_s << u"ALL"_s << u"per group"_s;
        // The null QString stands for an entry without type_allocation; dateRows then does not
        // write the key.
        QTest::newRow("on request") << QVariant(u"0"_s) << u"Req"_s << QString() << u"per group"_s;
    }

    // A price charged once for the party must not read as a price per head.
    void dateRows()
    {
        QFETCH(QVariant, status);
        QFETCH(QString, caption);
        QFETCH(QString, allocation);
        QFETCH(QString, charged);
        Record entry = Record::create();
        entry.setValue(u"tgl"_s, u"01-Jan-2027"_s);
        entry.setValue(u"status"_s, status);
        // The half makes the decimals show: 1557750.5 reads 1,557,750.50, while the whole 920000
        // in the recap test reads 920,000.
        entry.setValue(u"price"_s, 1557750.5);
        if (!allocation.isNull())
            entry.setValue(u"type_allocation"_s, allocation);
        // Without a third argument no row is chosen. With one, the row whose tgl has the same text
        // is chosen, as the last two checks show.
        const QVariantMap row = BookingStep2ViewModel::rowFor(AvailabilityDate(entry), u"IDR"_s);
        QCOMPARE(row.value(u"tgl"_s).toString(), u"01-Jan-2027"_s);
        QCOMPARE(row.value(u"priceLine"_s).toString(), u"IDR 1,557,750.50"_s);
        QCOMPARE(row.value(u"actionLabel"_s).toString(), caption);
        QCOMPARE(row.value(u"allocation"_s).toString(), charged);
        QVERIFY(!row.value(u"chosen"_s).toBool());
        QVERIFY(BookingStep2ViewModel::rowFor(AvailabilityDate(entry), u"IDR"_s, u"01-Jan-2027"_s).value(u"chosen"_s).toBool());
        QVERIFY(!BookingStep2ViewModel::rowFor(AvailabilityDate(entry), u"IDR"_s, u"02-Jan-2027"_s).value(u"chosen"_s).toBool());
    }

    // The recap names the date, the groups that travel and the date's price
    // with what it is charged for; the passengers step leaves the party to
    // its counters, and a booking without a date has none.
    void recap()
    {
        CartItem item = pricedRecord(QString(), {group(u"A"_s, 2), group(u"C"_s, 1, {u"7"_s}), group(u"I"_s, 0)});
        // The item already has a day from setTanggal but no tgl text, and the recap counts that as
        // no date and gives an empty line.
        QCOMPARE(BookingRecap::line(item, u"IDR"_s), QString());
        // The item's own date data, not a copy: the values written here show up in the next call
        // to line.
        Record date = item.date().record();
        date.setValue(u"tgl"_s, u"14-Mar-2027"_s);
        date.setValue(u"price"_s, 920000);
        date.setValue(u"type_allocation"_s, u"ALL"_s);
        // The infants' group has a count of 0 and is left out. One child reads Child 1, two adults
        // read Adults 2.
        QCOMPARE(BookingRecap::line(item, u"IDR"_s), u"14-Mar-2027 · Adults 2, Child 1 · IDR 920,000 per group"_s);
        QCOMPARE(BookingRecap::line(item, u"IDR"_s, BookingRecap::Party::Left), u"14-Mar-2027 · IDR 920,000 per group"_s);
        // Switches the same date from a group price to a price per head; the amount stays 920,000
        // and just the words after it change.
        date.setValue(u"type_allocation"_s, u"PP"_s);
        QCOMPARE(BookingRecap::unitPrice(item.date(), u"USD"_s), u"USD 920,000 per person"_s);
    }

    // Both ends of the range belong to it: 0 to 1 gives two ages, 4 to 4 gives one. A start above
    // the end gives an empty list.
    void generateAge_data()
    {
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::addColumn<QStringList>("ages");
        QTest::newRow("2 to 11") << 2.0 << 11.0
                                 << QStringList{u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"9"_s,
                                                u"10"_s, u"11"_s};
        QTest::newRow("infants 0 to 1") << 0.0 << 1.0 << QStringList{u"0"_s, u"1"_s};
        QTest::newRow("one age") << 4.0 << 4.0 << QStringList{u"4"_s};
        QTest::newRow("upside down gives none") << 5.0 << 3.0 << QStringList{};
    }

    void generateAge()
    {
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(QStringList, ages);
        const RecordList choices = RenderAgeDropDown::generateAge(from, to);
        QStringList labels;
        for (int i = 0; i < choices.size(); ++i) {
            QCOMPARE(choices.recordAt(i).text(u"data"_s), choices.recordAt(i).text(u"label"_s));
            labels << choices.recordAt(i).text(u"label"_s);
        }
        QCOMPARE(labels, ages);
    }

    // Each price record opens with ~ and holds date, tour, idx_sub, group code, count, age and
    // currency, with | between them. A dot stands for an empty idx_sub. Adults share one record
    // with their count and age 0; children and infants get a record per head with count 1 and
    // their own age.
    void priceLink_data()
    {
        QTest::addColumn<QString>("idxSub");
        QTest::addColumn<QList<Record>>("groups");
        QTest::addColumn<QString>("records");

        QTest::newRow("two adults, a child of 7, no idx_sub")
            << QString() << QList<Record>{group(u"A"_s, 2), group(u"C"_s, 1, {u"7"_s}), group(u"I"_s, 0)}
            << u"~|2027-01-01|1203|.|A|2|0|IDR|~|2027-01-01|1203|.|C|1|7|IDR|"_s;
        // Two children of 5 and 9 give two C records, while the two adults stay together in one.
        QTest::newRow("two adults and two children")
            << u"4"_s << QList<Record>{group(u"A"_s, 2), group(u"C"_s, 2, {u"5"_s, u"9"_s})}
            << u"~|2027-01-01|1203|4|A|2|0|IDR|~|2027-01-01|1203|4|C|1|5|IDR|~|2027-01-01|1203|4|C|1|9|IDR|"_s;
        // A record with a count of 0 would ask the server to price no one.
        QTest::newRow("groups of 0 give no record")
            << QString() << QList<Record>{group(u"A"_s, 3), group(u"C"_s, 0), group(u"I"_s, 0)}
            << u"~|2027-01-01|1203|.|A|3|0|IDR|"_s;
        QTest::newRow("an infant is priced one by one")
            << QString() << QList<Record>{group(u"A"_s, 1), group(u"I"_s, 1, {u"1"_s})}
            << u"~|2027-01-01|1203|.|A|1|0|IDR|~|2027-01-01|1203|.|I|1|1|IDR|"_s;
    }

    void priceLink()
    {
        QFETCH(QString, idxSub);
        QFETCH(QList<Record>, groups);
        QFETCH(QString, records);
        // The records go into the rq_text parameter, which pricedRecord leaves empty in the link,
        // and the currency behind it must stay in place.
        const QString link = BookingViewModel::generatelinkPrice(pricedRecord(idxSub, groups), u"IDR"_s);
        QVERIFY(link.startsWith(u"http://h/api/msexcursion.ashx?act=price&idx_excur=1203&t_tour=2027-01-01&rq_text="_s));
        QVERIFY(link.endsWith(u"&curr=IDR"_s));
        // The separators have to be percent-encoded in the address; a raw | is not allowed in a
        // query.
        QVERIFY2(!link.contains(u'|'), qPrintable(link));
        // What the server reads back is exactly the records.
        QCOMPARE(QUrlQuery(QUrl(link)).queryItemValue(u"rq_text"_s, QUrl::FullyDecoded), records);
    }

    void priceLinkWithoutItsKeyIsNotSent()
    {
        CartItem item = pricedRecord(QString(), {group(u"A"_s, 2)});
        // This link has no rq_text to fill. A null string is the answer, so the caller can tell
        // that there is nothing to send.
        Record(item.date().record()).setValue(u"linkpricepax"_s, u"http://h/api/price?curr=IDR"_s);
        QVERIFY(BookingViewModel::generatelinkPrice(item, u"IDR"_s).isNull());
    }

    // Children only, and none chosen: no one to price, and no question
    // with empty price records goes out.
    void aPartyOfNoOneIsNotPriced()
    {
        CartItem item = pricedRecord(QString(), {});
        // With no adults' category there is no adults' minimum to start from, so the party really
        // is empty.
        item.setPax(listOf({category(u"C"_s, 0, 2, 11)}));
        BookingViewModel passengers(&m_model, popUps(), nullptr, nullptr, item.record(), &m_network);
        QCOMPARE(passengers.boxTravelers().size(), 1);
        // The press is refused with an alert, and neither loader gets an address: the price and
        // the surcharge questions are both held back.
        passengers.nextClick();
        Alert *alert = topAlert();
        QVERIFY(alert);
        QCOMPARE(alert->text(), BookingViewModel::NO_TRAVELLERS);
        QCOMPARE(alert->title(), BookingViewModel::CHECK_TITLE);
        QVERIFY(passengers.getPrice()->url().isEmpty());
        QVERIFY(passengers.getSurchage()->url().isEmpty());
    }

    void surchargeAddress()
    {
        CartItem item = pricedRecord(QString(), {});
        // The space is there to be encoded: it must arrive as %20, and the slashes of the date as
        // %2F. Unlike in the price records, an empty idx_sub stays empty here, and the date is
        // written 1/01/2027.
        Record(item.result().record()).setValue(u"idx_excur"_s, u"12 03"_s);
        QCOMPARE(BookingViewModel::surchargeAddress(u"http://h/api/"_s, item, u"IDR"_s, 2, 1),
                 u"http://h/api/msexcursion.ashx?act=surcharge&idx_excur=12%2003&idx_sub=&curr=IDR"_s
                 u"&t_tour=1%2F01%2F2027&pax_a=2&pax_c=1"_s);
    }

    void surchargeMarks_data()
    {
        QTest::addColumn<bool>("editing");
        QTest::addColumn<QList<bool>>("selected");
        QTest::addColumn<QList<bool>>("enabled");
        // Answer: a compulsory one, two optional ones (earlier: 2 ticked, then
        // unticked again later in the list, 3 ticked; 4 new).
        QTest::newRow("new booking") << false << QList<bool>{true, false, false, false}
                                     << QList<bool>{false, true, true, true};
        QTest::newRow("under edit") << true << QList<bool>{true, false, true, false}
                                    << QList<bool>{false, true, true, true};
    }

    void surchargeMarks()
    {
        QFETCH(bool, editing);
        QFETCH(QList<bool>, selected);
        QFETCH(QList<bool>, enabled);
        // Just the text True makes a surcharge compulsory here; False, false and an empty text all
        // leave it optional.
        const RecordList answer = listOf({surcharge(u"1"_s, 10, u"True"_s), surcharge(u"2"_s, 20, u"False"_s),
                                          surcharge(u"3"_s, 30, u""_s), surcharge(u"4"_s, 40, u"false"_s)});
        // Earlier ticks are matched by idx_surcharge, and the last entry for an id wins: 2 is
        // ticked and then unticked, so it ends unticked. Matching by position would tick it.
        // Surcharge 1 was stored unticked, yet stays selected because it is compulsory.
        const RecordList earlier = listOf({surcharge(u"1"_s, 10, u"True"_s, false), surcharge(u"2"_s, 20, u"False"_s, true),
                                           surcharge(u"3"_s, 30, u""_s, true), surcharge(u"2"_s, 20, u"False"_s, false)});
        // An empty earlier list is what a new booking has: the compulsory surcharge is then the
        // one ticked.
        BookingViewModel::markSurcharges(answer, editing ? earlier : RecordList());
        for (int i = 0; i < answer.size(); ++i) {
            QCOMPARE(answer.recordAt(i).flag(u"selected"_s), selected.at(i));
            QCOMPARE(answer.recordAt(i).flag(u"enabled"_s), enabled.at(i));
        }
    }

    // The total is gt_sell, given as text or number, plus the ticked surcharges: 150 + 10 + 2.5 =
    // 162.5. An unticked one adds nothing, and a quote without a record counts as 0.
    void total()
    {
        Record price = Record::create();
        price.setValue(u"gt_sell"_s, u"150"_s);
        const RecordList none = listOf({surcharge(u"1"_s, 10, u"False"_s, false)});
        QCOMPARE(BookingStep3ViewModel::recountTotal(PriceQuote(price), none), 150.0);
        const RecordList ticked = listOf({surcharge(u"1"_s, 10, u"False"_s, true), surcharge(u"2"_s, 2.5, u"True"_s, true)});
        QCOMPARE(BookingStep3ViewModel::recountTotal(PriceQuote(price), ticked), 162.5);
        QCOMPARE(BookingStep3ViewModel::recountTotal(PriceQuote(Record()), RecordList()), 0.0);
        // Added as decimals: the record is never written 0.30000000000000004.
        price.setValue(u"gt_sell"_s, 0.1);
        const RecordList fifths = listOf({surcharge(u"1"_s, 0.2, u"False"_s, true)});
        QCOMPARE(WireFormat::number(BookingStep3ViewModel::recountTotal(PriceQuote(price), fifths)), u"0.3"_s);
    }

    // The running total on the form: 150 with a ticked 10 is 160, unticked
    // 150, and a compulsory one counts from the start and stays ticked.
    void totalFollowsTheTicks()
    {
        CartItem item = pricedRecord(QString(), {group(u"A"_s, 2)});
        Record price = Record::create();
        price.setValue(u"gt_sell"_s, 150);
        item.setPrice(PriceQuote(price));
        RecordList surcharges = listOf({surcharge(u"7"_s, 10, u"False"_s), surcharge(u"8"_s, 5, u"True"_s)});
        // Has to run before the form is made: it ticks surcharge 8, so the form opens at 150 + 5 =
        // 155.
        BookingViewModel::markSurcharges(surcharges, {});
        item.setSurchage(surcharges);
        BookingStep3ViewModel form(&m_model, popUps(), nullptr, &m_cart, nullptr, item.record(), &m_network);
        QCOMPARE(form.totalCount(), 155.0);
        // The form writes its total back into the shared record, so the item follows without being
        // set again.
        QCOMPARE(item.totalCount(), 155.0);
        // A tick changes only that row's tick; the list is not made again.
        QSignalSpy changed(form.dataSurchage(), &QAbstractItemModel::dataChanged);
        QSignalSpy reset(form.dataSurchage(), &QAbstractItemModel::modelReset);
        // roleNames maps numbers to names, so the role is looked up backwards by its name.
        const int selectedRole = form.dataSurchage()->roleNames().key("selected");
        // Ticking surcharge 7 adds its 10: 155 becomes 165, and unticking it below brings back
        // 155.
        form.changeCheckbox(0, true);
        QCOMPARE(form.totalCount(), 165.0);
        QCOMPARE(item.totalCount(), 165.0);
        QVERIFY(ModelRows::rowAt(form.dataSurchage(), 0).value(u"selected"_s).toBool());
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 0);
        // The third argument of dataChanged lists the roles that changed. It must name selected
        // alone, or the view would redraw more of the row than its tick.
        QCOMPARE(changed.at(0).at(2).value<QList<int>>(), QList<int>{selectedRole});
        form.changeCheckbox(0, false);
        QCOMPARE(form.totalCount(), 155.0);
        QCOMPARE(item.totalCount(), 155.0);
        QVERIFY(!ModelRows::rowAt(form.dataSurchage(), 0).value(u"selected"_s).toBool());
        QCOMPARE(changed.size(), 2);
        // Row 1 is compulsory, so the untick is ignored: the record, the total and the row keep
        // their state, and the count of change signals stays at 2.
        form.changeCheckbox(1, false);
        QVERIFY(SurchargeOption(surcharges.recordAt(1)).selected());
        QCOMPARE(form.totalCount(), 155.0);
        QVERIFY(ModelRows::rowAt(form.dataSurchage(), 1).value(u"selected"_s).toBool());
        QVERIFY(ModelRows::rowAt(form.dataSurchage(), 1).value(u"compulsory"_s).toBool());
        QVERIFY(!ModelRows::rowAt(form.dataSurchage(), 0).value(u"compulsory"_s).toBool());
        QCOMPARE(ModelRows::rowAt(form.dataSurchage(), 0).value(u"text"_s).toString(), u"Extra 7( IDR 10 )"_s);
        QCOMPARE(changed.size(), 2);
        QCOMPARE(reset.size(), 0);
    }

    void adultsCounter()
    {
        ComponentPax adults(popUps(), PassengerCategory(category(u"A"_s, 2)), false);
        QCOMPARE(adults.objectName(), u"pax_A"_s);
        QCOMPARE(adults.sumPax(), 2);
        // Already at the minimum of 2, so the count stays and an alert says why.
        adults.minus();
        QCOMPARE(adults.sumPax(), 2);
        Alert *alert = topAlert();
        QVERIFY(alert);
        QCOMPARE(alert->text(), u"Minimum 2 people"_s);
        QCOMPARE(alert->title(), u"Information"_s);
        // The alert must be closed here, or the last check could not tell that the later presses
        // raised no new one.
        alert->press(Alert::OK);
        adults.plus();
        adults.plus();
        QCOMPARE(adults.sumPax(), 4);
        adults.minus();
        QCOMPARE(adults.sumPax(), 3);
        QVERIFY(!topAlert());
    }

    // The minus button is dimmed where its press is refused: at the adults'
    // minimum, and at no children or infants.
    void countersKnowTheirLowest()
    {
        QCOMPARE(ComponentPax(popUps(), PassengerCategory(category(u"A"_s, 2)), false).lowest(), 2);
        QCOMPARE(ComponentPax(popUps(), PassengerCategory(category(u"C"_s, 0, 2, 11)), false).lowest(), 0);
        QCOMPARE(ComponentPax(popUps(), PassengerCategory(category(u"I"_s, 0, 0, 1)), false).lowest(), 0);
    }

    // The adults' hint starts where the children's range ends, and is left
    // out for a tour that takes no children.
    void adultsHintFollowsTheChildRange_data()
    {
        // The adults' age is the end of the children's range plus one: 12 gives 13, 11 gives 12.
        // An infants' range alone gives no hint.
        QTest::addColumn<QList<Record>>("pax");
        QTest::addColumn<QString>("adultsHint");
        QTest::newRow("children 2 to 12") << QList<Record>{category(u"A"_s, 1), category(u"C"_s, 0, 2, 12)} << u"Age 13 and over"_s;
        QTest::newRow("children 4 to 11, infants") << QList<Record>{category(u"A"_s, 2), category(u"C"_s, 0, 4, 11), category(u"I"_s, 0, 0, 1)}
                                                   << u"Age 12 and over"_s;
        QTest::newRow("adults only") << QList<Record>{category(u"A"_s, 2)} << QString();
        QTest::newRow("adults and infants") << QList<Record>{category(u"A"_s, 2), category(u"I"_s, 0, 0, 1)} << QString();
    }

    void adultsHintFollowsTheChildRange()
    {
        QFETCH(QList<Record>, pax);
        QFETCH(QString, adultsHint);
        CartItem item = pricedRecord(QString(), {});
        item.setPax(listOf(pax));
        BookingViewModel passengers(&m_model, popUps(), nullptr, nullptr, item.record(), &m_network);
        const QList<ComponentPax *> rows = passengers.boxTravelers();
        // There is one counter per category in the order of the list. Every row of data starts
        // with the adults, which is why the hint is read from the first counter.
        QCOMPARE(rows.size(), pax.size());
        QCOMPARE(rows.at(0)->hint(), adultsHint);
        for (const ComponentPax *row : rows) {
            if (row->aci() == u"C")
                QCOMPARE(row->hint(), u"Choose each child's age"_s);
            else if (row->aci() == u"I")
                QCOMPARE(row->hint(), u"Choose each infant's age"_s);
        }
    }

    void childCounterSignalsEveryPress()
    {
        ComponentPax children(popUps(), PassengerCategory(category(u"C"_s, 0, 2, 11)), false);
        QSignalSpy ages(&children, &ComponentPax::generateAge);
        QSignalSpy infantAges(&children, &ComponentPax::generateAgeInfant);
        QCOMPARE(children.sumPax(), 0);
        // At 0 the count cannot fall and, unlike with adults, no alert comes up; the signal is
        // still sent, so there are three signals after one minus and two plus.
        children.minus();
        QCOMPARE(children.sumPax(), 0);
        QCOMPARE(ages.size(), 1);
        children.plus();
        children.plus();
        QCOMPARE(ages.size(), 3);
        // The signal carries the category's record with the new count in it, so a listener can
        // tell how many ages to ask for.
        QCOMPARE(PassengerCategory(ages.last().at(0).value<Record>()).pax(), 2);
        QCOMPARE(infantAges.size(), 0);
        QVERIFY(!topAlert());
    }

    void requestMail()
    {
        CartItem item = pricedRecord(QString(), {});
        Record date = Record::create();
        date.setValue(u"tgl"_s, u"05-Jan-2027"_s);
        date.setValue(u"email"_s, u"bali@demo.wayfinch.example"_s);
        item.setDate(AvailabilityDate(date));
        // Subject and body are plain text: the tags of the name stay as they are, and lines end in
        // a carriage return and a line feed.
        QCOMPARE(FormEmailContent::subjectFor(item.record()), u"Request Package:Kuta <b>Heritage</b> Walk"_s);
        QCOMPARE(FormEmailContent::bodyFor(item.record(), 2, 0, 0),
                 u"Package Name: Kuta <b>Heritage</b> Walk\r\nDate:05-Jan-2027\r\n"_s
                 u"Travelers: Adult [2], Children [0], Infant [0]\r\n"_s);
        // In the mailto address spaces become %20 and line ends %0D%0A, and the tags' brackets and
        // slash are encoded too. The three numbers are adults, children and infants in that order.
        QCOMPARE(FormEmailContent::mailtoFor(item.record(), 3, 1, 2),
                 u"mailto:bali@demo.wayfinch.example?subject=Request%20Package%3AKuta%20%3Cb%3EHeritage%3C%2Fb%3E%20Walk"_s
                 u"&body=Package%20Name%3A%20Kuta%20%3Cb%3EHeritage%3C%2Fb%3E%20Walk%0D%0ADate%3A05-Jan-2027%0D%0A"_s
                 u"Travelers%3A%20Adult%20%5B3%5D%2C%20Children%20%5B1%5D%2C%20Infant%20%5B2%5D%0D%0A"_s);
    }

    void requestMailCounters()
    {
        // No platform is given, which is enough here because this test never sends.
        FormEmailContent *form = FormEmailContent::show(popUps(), {}, Record::create(), nullptr);
        QCOMPARE(form->adults(), 2);
        QCOMPARE(form->children(), 0);
        QCOMPARE(form->infants(), 0);
        form->minus(FormEmailContent::ADULTS);
        QCOMPARE(form->adults(), 1);
        QVERIFY(!topAlert());
        // The form opens with 2 adults but allows 1, so the first minus passes and this second one
        // is refused with an alert.
        form->minus(FormEmailContent::ADULTS);
        QCOMPARE(form->adults(), 1);
        QVERIFY(topAlert());
        QCOMPARE(topAlert()->text(), u"Minimum 1 people"_s);
        topAlert()->press(Alert::OK);
        // Children and infants stop at 0 without an alert, as in the booking counters.
        form->minus(FormEmailContent::CHILDREN);
        form->minus(FormEmailContent::INFANTS);
        QCOMPARE(form->children(), 0);
        QCOMPARE(form->infants(), 0);
        QVERIFY(!topAlert());
        form->plus(FormEmailContent::CHILDREN);
        form->plus(FormEmailContent::INFANTS);
        form->plus(FormEmailContent::INFANTS);
        QCOMPARE(form->children(), 1);
        QCOMPARE(form->infants(), 2);
        QVERIFY(form->isOpen());
        form->cancel();
        QVERIFY(!form->isOpen());
    }

    // After send the form says whether the mail app took the request; it
    // stays open either way.
    void requestMailTellsTheHandOff_data()
    {
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("handOff");
        QTest::newRow("a mail app takes it") << true << u"handed"_s;
        QTest::newRow("no mail app") << false << u"failed"_s;
    }

    void requestMailTellsTheHandOff()
    {
        QFETCH(bool, taken);
        QFETCH(QString, handOff);
        // Stands in for the device: it notes each address it is asked to open and answers as the
        // row of data says, so no mail app is started.
        struct Device : Platform {
            bool takes = true;
            QList<QUrl> asked;
            void exitApplication() override {}
            bool openUrl(const QUrl &url) override
            {
                asked << url;
                return takes;
            }
        } device;
        device.takes = taken;
        FormEmailContent *form = FormEmailContent::show(popUps(), {}, Record::create(), &device);
        // Watched from after the form is shown, so the one signal counted below comes from send.
        QSignalSpy told(form, &FormEmailContent::handOffChanged);
        QCOMPARE(form->handOff(), QString());
        form->send();
        // The address is handed over once, even when the device refuses it; there is no second
        // try.
        QCOMPARE(device.asked.size(), 1);
        QCOMPARE(form->handOff(), handOff);
        QCOMPARE(told.size(), 1);
        QVERIFY(form->isOpen());
        form->cancel();
    }
};

// Supplies main and runs the private slots in the order they are declared, each once per row where
// it has a _data function. The moc file is included after it because the Q_OBJECT class is defined
// in this source file and not in a header.
QTEST_MAIN(TestBookingSteps)
#include "tst_bookingsteps.moc"
