// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "business/CartSenderGenerator.h"
#include "model/ModelLocator.h"
#include "vo/DataPerson.h"
#include "vo/SurchargeOption.h"
#include "vo/TravellerGroup.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Hands out the identifiers, digits and time it was given, in order.
class FixedSource : public CartSenderSource
{
public:
    QStringList identifiers;
    QList<int> digits;
    QDateTime time;
    // Counts the calls, including those made after the list has run out, so a test can check
    // exactly how many identifiers were used.
    int identifiersTaken = 0;

    // Past the end of the list, value() returns an empty string instead of failing, so a list that
    // is too short shows up as empty fields.
    QString uniqueIdentifier() override { return identifiers.value(identifiersTaken++); }
    // Digits are used up as they are handed out. An empty list afterwards proves that all of them
    // were taken; further calls give 0.
    int randomDigit() override { return digits.isEmpty() ? 0 : digits.takeFirst(); }
    // The same time on each call, so the time stamps within one record are equal and can be
    // compared as fixed text.
    QDateTime now() override { return time; }
};

// Identifiers of the right shape that say which one they are.
QString uid(int n)
{
    // The number is padded to eight hexadecimal digits: uid(10) starts with "0000000A". Upper case
    // matters from 10 on, where letters appear.
    return u"%1-0000-4000-8000-000000000000"_s.arg(n, 8, 16, QChar(u'0')).toUpper();
}

Record parse(const char *json)
{
    // Text that does not parse gives an empty object and no error, so a slip in a test's JSON
    // shows up later as missing fields.
    return Record::fromJson(QJsonDocument::fromJson(json).object());
}

// The tour of the worked example: found by search in Indonesia, 14 March
// 2015 at 350 a person, two adults and a seven-year-old, the entrance
// surcharge ticked and a second one not, pickup at 08:00 from hotel 15.
Record exampleItem()
{
    // The amounts fit together: 750 for the tour plus 50 for the ticked surcharge is the 800 in
    // totalCount. The unticked 20 is left out. The infant group has count 0 and must produce no
    // line.
    CartItem item(parse(R"({
        "result": {"idx_excur": "1201", "idx_sub": "", "nama": "Sunset at Nusa Penida",
                   "country": {"country": "Indonesia", "intl": "ID"}},
        "isNearme": false,
        "date": {"tgl": "14-Mar-2015", "status": "1", "price": 350, "type_allocation": "PP"},
        "travelers": [{"code": "A", "label": "Adults", "count": 2},
                      {"code": "C", "label": "Child", "count": 1, "age": [{"label": "7", "data": "7"}]},
                      {"code": "I", "label": "Infant", "count": 0, "age": []}],
        "surchage": [{"idx_surcharge": "9", "descr": "Entrance", "price": 50, "mandatory": "True", "selected": true},
                     {"idx_surcharge": "10", "descr": "Lunch", "price": 20, "mandatory": "False", "selected": false}],
        "price": {"gt_sell": 750},
        "selectedPickup": {"pickup": "Garden Lodge", "status": 2, "pickuptime": "08:00", "idx_htl": "15",
                           "idx_city": "1101", "meetingPoint": ""},
        "note": "",
        "totalCount": 800,
        "directBooking": false
    })"));
    // The JSON holds the day as text; the same day is set here as a QDateTime through the item's
    // own setter.
    item.date().setTanggal(QDate(2015, 3, 14).startOfDay());
    // Set here rather than in the JSON above: moc reads "//" inside a raw string as a comment.
    Record(item.result().record())
        .setValue(u"linkdetail"_s, u"http://h/api/msexcursion.ashx?act=detail&idx=excur:1201|comp:77&idx_lang=1&curr=USD"_s);
    return item.record();
}

// Fills currency, cart, contact and payment, the parts a complete record is built from. The caller
// owns the person and may change it before generating.
std::unique_ptr<DataPerson> examplePerson()
{
    auto person = std::make_unique<DataPerson>();
    person->setSelectedCurrency(parse(R"({"code": "USD", "idx": 2})"));
    person->addCartItem(exampleItem());
    // The fourth value, the telephone, is empty on purpose: the contact line then shows a full
    // stop in field 8 and the mobile "555" in field 9.
    person->setPersonInfo(u"Mr"_s, u"Ann"_s, u"Lee"_s, QString(), u"555"_s, u"ann@example.com"_s);
    // The fifth value, the name for the payment, is empty, so the payment line is expected to
    // carry the contact's "Ann Lee" instead.
    person->setPaymentInfo(u"Visa"_s, u"4111 1111 1111 1111"_s, u"12 2027"_s, u"123"_s, QString(),
                           u"1 Beach Rd"_s, u"Denpasar"_s, u"Bali"_s, u"80361"_s, u"Indonesia"_s);
    return person;
}

// Twelve identifiers are enough for two full example items: three at the start, four for each item
// and one for the payment, 3 + 2 * 4 + 1 = 12. Three such items would take 16, and the last four
// would be empty.
void exampleSource(FixedSource &source, int identifiers = 12)
{
    for (int i = 1; i <= identifiers; ++i)
        source.identifiers << uid(i);
    source.digits = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    source.time = QDateTime(QDate(2015, 3, 1), QTime(10, 20, 30));
}

// The sub-records of a record, each with its leading "~".
QStringList subRecords(const QString &record)
{
    QStringList records;
    // The record starts with "~", so the split yields an empty first piece, which is skipped. That
    // would also hide a doubled "~"; workedExampleIsTheWholeRecord joins the pieces again to rule
    // this out.
    for (const QString &piece : record.split(u'~', Qt::SkipEmptyParts))
        records << u'~' + piece;
    return records;
}

// Field n (from 1) of a sub-record; its type name is field 0.
QString field(const QString &subRecord, int n)
{
    // For "~I|x|y|", field 1 is "x". An n past the end gives a null string, which compares equal
    // to an empty field, so a check for an empty field does not prove that the field exists.
    return subRecord.mid(1).split(u'|').value(n);
}

QString generateFor(DataPerson &person)
{
    // A new source for each call, so a repeated call for the same person gets the same
    // identifiers, digits and time. It must outlive the generator, which is handed its address.
    FixedSource source;
    exampleSource(source);
    return CartSenderGenerator(&source).generate(&person, person.myCartData());
}

} // namespace

using Change = std::function<void(DataPerson &)>;
// Lets a function be a column type, so that a row of edgeCases can carry its own change. The macro
// has to stand outside any namespace.
Q_DECLARE_METATYPE(Change)

class TestCartSenderGenerator : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs a slot once for each row filled in by the slot of the same name with "_data"
    // added; QFETCH reads the current row.
    void workedExample_data();
    void workedExample();
    void workedExampleIsTheWholeRecord();
    void edgeCases_data();
    void edgeCases();
    void passengerLines_data();
    void passengerLines();
    void bookingNumberCodeFromTheFirstItem_data();
    void bookingNumberCodeFromTheFirstItem();
    void itemsFollowInCartOrderWithTheirOwnTransaction();
    void pickupPlaceIsWrittenBackAndSaved();
    void typedSeparatorsCannotBreakTheRecord();
    void companyIndex_data();
    void companyIndex();
    void deviceSourceGivesFreshIdentifiersAndDigits();
    void generateReadsTheApplicationModel();
};

// Identifier order: C, B, then the contact's row, the item's transaction,
// the passengers' and the surcharge's rows, the payment's row.
void TestCartSenderGenerator::workedExample_data()
{
    // The index is the position of the sub-record in the generated text. Names in braces mark
    // values that come from the fixed source and are filled in by workedExample.
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("expected");

    // The booking number is the country code "ID" followed by the nine digits of the source, 1 to
    // 9. {C} is the first identifier taken, yet it is written after {B}.
    QTest::newRow("header") << 0
        << u"~INSERT_MFExcursionHeader|ID123456789|{D}|{D}|2|800|GUEST|R|{B}|{C}|HEADOFFICE|.|.|GUEST|{D}|GUEST|{D}|"_s;
    QTest::newRow("contact") << 1
        << u"~INSERT_MFExcursionContactDetail|{B}|ID123456789|MR|Ann|Lee|ann@example.com|ann@example.com|.|555|.|{R1}|GUEST|{D}|GUEST|{D}|"_s;
    // Field 3 is the "comp" piece of the detail link, field 7 joins the date and the pickup time,
    // and field 17 is the item's transaction, which its passenger and surcharge lines repeat.
    QTest::newRow("item header") << 2
        << u"~H|{B}|ID123456789|77|1201|.|.|2015-03-14 08:00|15|.|.|.|.|.|0|.|PR|{T}|.|.|0|GUEST|{D}|GUEST|{D}|"_s;
    // The adults share one line with their count and age 0, while the child has a line with count
    // 1 and age 7. Both carry the item's whole 750 in field 13, not a share of it.
    QTest::newRow("adults") << 3 << u"~I|{T}|{B}|.|A|2|0|.|.|350|2|.|.|750|{R2}|GUEST|{D}|GUEST|{D}|"_s;
    QTest::newRow("child") << 4 << u"~I|{T}|{B}|.|C|1|7|.|.|350|2|.|.|750|{R3}|GUEST|{D}|GUEST|{D}|"_s;
    // The entrance surcharge is ticked and gets a line. The lunch, idx 10, is not ticked and has
    // none, which keeps the total at seven sub-records.
    QTest::newRow("surcharge") << 5 << u"~S|{B}|ID123456789|{T}|9|50|{R4}|GUEST|{D}|GUEST|{D}|"_s;
    QTest::newRow("payment") << 6
        << u"~MFExcursionPaymentDetail|{B}|ID123456789|cc|Ann Lee|1 Beach Rd|.|Indonesia|Bali|80361|Visa|4111 1111 1111 1111|12 2027|123|800|2|.|{R5}|GUEST|{D}|GUEST|{D}|"_s;
}

void TestCartSenderGenerator::workedExample()
{
    QFETCH(int, index);
    QFETCH(QString, expected);

    // No inserted value contains a brace, so the order of these replacements does not matter.
    expected.replace(u"{D}"_s, u"2015-03-01 10:20:30"_s)
        .replace(u"{C}"_s, uid(1))
        .replace(u"{B}"_s, uid(2))
        .replace(u"{R1}"_s, uid(3))
        .replace(u"{T}"_s, uid(4))
        .replace(u"{R2}"_s, uid(5))
        .replace(u"{R3}"_s, uid(6))
        .replace(u"{R4}"_s, uid(7))
        .replace(u"{R5}"_s, uid(8));

    auto person = examplePerson();
    const QStringList records = subRecords(generateFor(*person));
    // Header, contact, item header, adults, child, surcharge and payment make seven. Checked
    // first, because the index below must lie within the list.
    QCOMPARE(records.size(), 7);
    // Field by field, so a difference names its field.
    QCOMPARE(records[index].split(u'|'), expected.split(u'|'));
}

void TestCartSenderGenerator::workedExampleIsTheWholeRecord()
{
    auto person = examplePerson();
    // The source is created here and not through generateFor, because its counters are read after
    // the call.
    FixedSource source;
    exampleSource(source);
    const QString record = CartSenderGenerator(&source).generate(person.get(), person->myCartData());

    QVERIFY(record.startsWith(u"~INSERT_MFExcursionHeader|"_s));
    QVERIFY(record.endsWith(u"|GUEST|2015-03-01 10:20:30|"_s));
    QVERIFY(!record.contains(u'\n'));
    // Joining the pieces must give back the text exactly, so there is nothing before the first "~"
    // and no empty sub-record in between.
    QCOMPARE(subRecords(record).join(QString()), record);
    // Eight identifiers and nine digits, no more: each sub-record row is new.
    QCOMPARE(source.identifiersTaken, 8);
    QVERIFY(source.digits.isEmpty());
}

// Each row changes the example person, then names one field by sub-record index and field number.
// Rows with an empty change pin down what the unchanged example writes.
void TestCartSenderGenerator::edgeCases_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("fieldNumber");
    QTest::addColumn<QString>("expected");

    // The CartItem refers to the record held in the cart, so what a row sets through it is seen by
    // the generator later.
    const auto item = [](DataPerson &person) { return CartItem(person.myCartData().recordAt(0)); };
    const auto pickup = [item](DataPerson &person) { return item(person).selectedPickup().record(); };

    QTest::newRow("empty idx_sub writes a full stop") << Change([](DataPerson &) {}) << 2 << 5 << u"."_s;
    QTest::newRow("idx_sub unchanged") << Change([item](DataPerson &p) {
        Record(item(p).result().record()).setValue(u"idx_sub"_s, u"S7"_s);
    }) << 2 << 5 << u"S7"_s;
    // The full stop is a fixed prefix, not a filler for an empty note: without a note the field is
    // "." and with one it is ".no nuts".
    QTest::newRow("note after a full stop") << Change([item](DataPerson &p) { item(p).setNote(u"no nuts"_s); })
                                            << 2 << 13 << u".no nuts"_s;
    // Of the three values tried, PP gives 0, while both PU and an empty text give 1.
    QTest::newRow("allocation PP is 0") << Change([](DataPerson &) {}) << 2 << 14 << u"0"_s;
    QTest::newRow("allocation PU is 1") << Change([item](DataPerson &p) {
        Record(item(p).date().record()).setValue(u"type_allocation"_s, u"PU"_s);
    }) << 2 << 14 << u"1"_s;
    QTest::newRow("empty allocation is 1") << Change([item](DataPerson &p) {
        Record(item(p).date().record()).setValue(u"type_allocation"_s, QString());
    }) << 2 << 14 << u"1"_s;
    // The status may be a number or a text, so the rows try both kinds. Field 8 is the pickup
    // place and field 9 the meeting point.
    QTest::newRow("status 1: city index") << Change([pickup](DataPerson &p) {
        pickup(p).setValue(u"status"_s, 1);
        pickup(p).setValue(u"meetingPoint"_s, u"Lobby"_s);
    }) << 2 << 8 << u"1101"_s;
    QTest::newRow("status \"1\": typed meeting point") << Change([pickup](DataPerson &p) {
        pickup(p).setValue(u"status"_s, u"1"_s);
        pickup(p).setValue(u"meetingPoint"_s, u"Lobby"_s);
    }) << 2 << 9 << u"Lobby"_s;
    QTest::newRow("status 2: hotel index") << Change([](DataPerson &) {}) << 2 << 8 << u"15"_s;
    QTest::newRow("status \"2\": no meeting point") << Change([pickup](DataPerson &p) {
        pickup(p).setValue(u"status"_s, u"2"_s);
        pickup(p).setValue(u"meetingPoint"_s, u"Lobby"_s);
    }) << 2 << 9 << u"."_s;
    // For a typed place, idx_htl holds the traveller's words instead of an index, and field 8
    // passes them on.
    QTest::newRow("typed place, status \"0\": its text") << Change([pickup](DataPerson &p) {
        pickup(p).setValue(u"status"_s, u"0"_s);
        pickup(p).setValue(u"idx_htl"_s, u"Villa Lumbung"_s);
        pickup(p).setValue(u"pickuptime"_s, QString());
    }) << 2 << 8 << u"Villa Lumbung"_s;
    // Here the field is empty, not a full stop as it is for status "2".
    QTest::newRow("typed place, status \"0\": empty meeting point") << Change([pickup](DataPerson &p) {
        pickup(p).setValue(u"status"_s, u"0"_s);
        pickup(p).setValue(u"idx_htl"_s, u"Villa Lumbung"_s);
    }) << 2 << 9 << QString();
    // Date and time are joined with a space that remains when the time is empty, so "2015-03-14 "
    // ends in a space.
    QTest::newRow("no pickup time leaves the space") << Change([pickup](DataPerson &p) {
        pickup(p).setValue(u"pickuptime"_s, QString());
    }) << 2 << 7 << u"2015-03-14 "_s;
    QTest::newRow("no idx in the detail link") << Change([item](DataPerson &p) {
        Record(item(p).result().record()).setValue(u"linkdetail"_s, u"http://h/api/d.ashx?act=detail&curr=USD"_s);
    }) << 2 << 3 << QString();
    // The whole idx value holds "|", which would split the field in two.
    QTest::newRow("idx without comp: the whole value, kept in one field") << Change([item](DataPerson &p) {
        Record(item(p).result().record()).setValue(u"linkdetail"_s, u"http://h/api/d.ashx?idx=excur:1201|sub:4"_s);
    }) << 2 << 3 << u"excur:1201 sub:4"_s;
    QTest::newRow("empty e-mail: full stops") << Change([](DataPerson &p) {
        p.personInfo()->setEmail(QString());
    }) << 1 << 7 << u"."_s;
    QTest::newRow("telephone when given") << Change([](DataPerson &p) { p.personInfo()->setPhone(u"0361"_s); })
                                          << 1 << 8 << u"0361"_s;
    QTest::newRow("empty mobile: full stop") << Change([](DataPerson &p) { p.personInfo()->setMobile(QString()); })
                                             << 1 << 9 << u"."_s;
    // Unlike the empty contact fields, an empty state is not replaced by a full stop.
    QTest::newRow("payment: empty state stays empty") << Change([](DataPerson &p) {
        p.paymentInfo()->setState(QString());
    }) << 6 << 8 << QString();
    // Field 5 is the street, field 6 a full stop and field 7 the country. The marker text would
    // show up in field 7 if the city were written there.
    QTest::newRow("payment: city is not written") << Change([](DataPerson &p) {
        p.paymentInfo()->setCity(u"CITY-MARK"_s);
    }) << 6 << 7 << u"Indonesia"_s;
    // Must not turn into "1.5e+06" or "1500000.0". The tour price is moved along with it, so that
    // 1499950 plus the surcharge of 50 still makes 1500000.
    QTest::newRow("number: a whole total has no point") << Change([item](DataPerson &p) {
        item(p).setTotalCount(1500000.0);
        Record(item(p).price().record()).setValue(u"gt_sell"_s, 1499950.0);
    }) << 0 << 5 << u"1500000"_s;
    // Totals are added as decimals: in binary fractions 0.1 + 0.2 is
    // 0.30000000000000004, which the cart never showed.
    const auto totals = [item](const QList<double> &amounts) {
        // The amounts are captured by value, since the change runs in edgeCases after this
        // function has returned. The list needs at least one entry, because the first amount goes
        // to the item already in the cart.
        return Change([item, amounts](DataPerson &p) {
            item(p).setTotalCount(amounts.first());
            for (qsizetype i = 1; i < amounts.size(); ++i) {
                // A deep copy is needed here: a record sharing its data with the first item would
                // overwrite that item's total as well.
                Record more = item(p).record().deepCopy();
                CartItem(more).setTotalCount(amounts.at(i));
                p.addCartItem(more);
            }
        });
    };
    QTest::newRow("number: 0.1 + 0.2 in the header") << totals({0.1, 0.2}) << 0 << 5 << u"0.3"_s;
    // Two items move the payment from index 6 to index 10, hence the -1 for the last sub-record.
    QTest::newRow("number: 0.1 + 0.2 in the payment") << totals({0.1, 0.2}) << -1 << 14 << u"0.3"_s;
    QTest::newRow("number: three of 33.33") << totals({33.33, 33.33, 33.33}) << 0 << 5 << u"99.99"_s;
    QTest::newRow("number: fractional price") << Change([item](DataPerson &p) {
        Record(item(p).price().record()).setValue(u"gt_sell"_s, 750.25);
    }) << 3 << 13 << u"750.25"_s;
    // A price that arrives as text keeps its zeros: "350.00" is not reformatted to "350".
    QTest::newRow("number: digit text of the server unchanged") << Change([item](DataPerson &p) {
        Record(item(p).date().record()).setValue(u"price"_s, u"350.00"_s);
    }) << 3 << 9 << u"350.00"_s;
    QTest::newRow("number: currency idx as text") << Change([](DataPerson &p) {
        p.setSelectedCurrency(parse(R"({"code": "EUR", "idx": "3"})"));
    }) << 6 << 15 << u"3"_s;
    QTest::newRow("salutation in upper case") << Change([](DataPerson &p) { p.personInfo()->setSalutation(u"Mrs"_s); })
                                              << 1 << 3 << u"MRS"_s;
}

void TestCartSenderGenerator::edgeCases()
{
    QFETCH(Change, change);
    QFETCH(int, index);
    QFETCH(int, fieldNumber);
    QFETCH(QString, expected);

    auto person = examplePerson();
    change(*person);
    const QStringList records = subRecords(generateFor(*person));
    // Counted from the end when negative: the payment detail is the last.
    const qsizetype at = index < 0 ? records.size() + index : index;
    // Guards the access below: a record with too few parts then fails the test instead of reading
    // outside the list.
    QVERIFY(at >= 0 && at < records.size());
    QCOMPARE(field(records[at], fieldNumber), expected);
}

// A line is given here as code, count and age. Adults share one line with age 0, while children
// and infants get one line per age entry with count 1.
void TestCartSenderGenerator::passengerLines_data()
{
    QTest::addColumn<QByteArray>("travelers");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("two adults: one line") << QByteArray(R"([{"code": "A", "count": 2}])") << QStringList{u"A 2 0"_s};
    QTest::newRow("three children: one line each, ages in order")
        << QByteArray(R"([{"code": "A", "count": 1},
               {"code": "C", "count": 3, "age": [{"label": "9"}, {"label": "4"}, {"label": "11"}]}])")
        << QStringList{u"A 1 0"_s, u"C 1 9"_s, u"C 1 4"_s, u"C 1 11"_s};
    // The ages come as numbers here and as texts in the row above; both must be written alike. Age
    // 0 is a real age and still gets its line.
    QTest::newRow("infants, ages as numbers")
        << QByteArray(R"([{"code": "A", "count": 2}, {"code": "C", "count": 0, "age": []},
               {"code": "I", "count": 2, "age": [{"label": 0}, {"label": 1}]}])")
        << QStringList{u"A 2 0"_s, u"I 1 0"_s, u"I 1 1"_s};
    QTest::newRow("empty groups write nothing")
        << QByteArray(R"([{"code": "A", "count": 0}, {"code": "C", "count": 1, "age": [{"label": "5"}]}])")
        << QStringList{u"C 1 5"_s};
}

void TestCartSenderGenerator::passengerLines()
{
    QFETCH(QByteArray, travelers);
    QFETCH(QStringList, lines);

    auto person = examplePerson();
    CartItem(person->myCartData().recordAt(0))
        .setTravelers(RecordList::fromJson(QJsonDocument::fromJson(travelers).array()));
    const QStringList records = subRecords(generateFor(*person));

    QStringList written;
    for (const QString &record : records) {
        // The bar is part of the test, as "~INSERT_..." also starts with "~I" and would otherwise
        // be taken for a passenger line.
        if (record.startsWith(u"~I|"_s))
            written << field(record, 4) + u' ' + field(record, 5) + u' ' + field(record, 6);
    }
    QCOMPARE(written, lines);
    // The passenger lines sit between their item header and the surcharge line.
    QVERIFY(records[2].startsWith(u"~H|"_s));
    // Header, contact and item header take positions 0 to 2, so with four passenger lines, at 3 to
    // 6, the surcharge is expected at 7.
    QVERIFY(records[3 + lines.size()].startsWith(u"~S|"_s));
}

void TestCartSenderGenerator::bookingNumberCodeFromTheFirstItem_data()
{
    QTest::addColumn<bool>("firstFromNearMe");
    QTest::addColumn<QString>("number");

    QTest::newRow("search first, near me later") << false << u"ID123456789"_s;
    QTest::newRow("near me first, search later") << true << u"TH123456789"_s;
}

void TestCartSenderGenerator::bookingNumberCodeFromTheFirstItem()
{
    QFETCH(bool, firstFromNearMe);
    QFETCH(QString, number);

    // A near-me entry carries its code itself and no country record.
    CartItem nearMe(exampleItem());
    nearMe.setIsNearme(true);
    // With the country record gone, "TH" can come only from the code on the result itself.
    Record(nearMe.result().record()).remove(u"country"_s);
    Record(nearMe.result().record()).setValue(u"intl"_s, u"TH"_s);
    CartItem search(exampleItem());

    auto person = examplePerson();
    // examplePerson already has an item in its cart. Left there, it would be the first item and
    // decide the code in both rows.
    person->clearCart();
    person->addCartItem(firstFromNearMe ? nearMe.record() : search.record());
    person->addCartItem(firstFromNearMe ? search.record() : nearMe.record());

    const QStringList records = subRecords(generateFor(*person));
    QCOMPARE(field(records[0], 1), number);
    // The same number runs through every sub-record that carries it.
    for (const QString &record : records) {
        // The number is field 1 in the header and field 2 in the other sub-records. Passenger
        // lines do not carry it; they refer to the item by its transaction.
        if (!record.startsWith(u"~I|"_s))
            QCOMPARE(field(record, record.startsWith(u"~INSERT_MFExcursionHeader"_s) ? 1 : 2), number);
    }
}

void TestCartSenderGenerator::itemsFollowInCartOrderWithTheirOwnTransaction()
{
    auto person = examplePerson();
    CartItem second(exampleItem());
    Record(second.result().record()).setValue(u"idx_excur"_s, u"1305"_s);
    second.setTotalCount(120.5);
    // Without surcharges the second item writes no "S" line, so its block is one shorter than the
    // first: four sub-records, then three.
    second.setSurchage(RecordList::create());
    person->addCartItem(second.record());

    const QStringList records = subRecords(generateFor(*person));
    QStringList types;
    for (const QString &record : records)
        types << field(record, 0);
    QCOMPARE(types, (QStringList{u"INSERT_MFExcursionHeader"_s, u"INSERT_MFExcursionContactDetail"_s, u"H"_s,
                                 u"I"_s, u"I"_s, u"S"_s, u"H"_s, u"I"_s, u"I"_s, u"MFExcursionPaymentDetail"_s}));
    QCOMPARE(field(records[2], 4), u"1201"_s);
    QCOMPARE(field(records[6], 4), u"1305"_s);
    // 800 for the first item and 120.5 for the second make 920.5, which header and payment must
    // both show.
    QCOMPARE(field(records[0], 5), u"920.5"_s);
    QCOMPARE(field(records[9], 14), u"920.5"_s);

    // The transaction sits in field 17 of an item header, field 1 of a passenger line and field 3
    // of a surcharge line. Each item's lines must point to their own header and not to the other
    // one.
    const QString first = field(records[2], 17);
    const QString other = field(records[6], 17);
    QVERIFY(first != other);
    QCOMPARE(field(records[3], 1), first);
    QCOMPARE(field(records[5], 3), first);
    QCOMPARE(field(records[7], 1), other);
    QCOMPARE(field(records[8], 1), other);

    // Every row identifier is new.
    QStringList rows{field(records[1], 11), field(records[3], 14), field(records[4], 14), field(records[5], 6),
                     field(records[7], 14), field(records[8], 14), field(records[9], 17)};
    // The seven row identifiers, the header's two and the two transactions make eleven. If any two
    // were equal, removeDuplicates would leave fewer.
    rows << field(records[0], 8) << field(records[0], 9) << first << other;
    rows.removeDuplicates();
    QCOMPARE(rows.size(), 11);
}

// Generating has a side effect: the place chosen for the record is stored in the pickup's idx_htl.
// With status 1 this is the city index, so "15" becomes "1101".
void TestCartSenderGenerator::pickupPlaceIsWrittenBackAndSaved()
{
    auto person = examplePerson();
    PickupOption pickup = CartItem(person->myCartData().recordAt(0)).selectedPickup();
    Record(pickup.record()).setValue(u"status"_s, 1);
    // Created after the test's own edit, so the signal counted below comes from generate.
    QSignalSpy changed(person.get(), &DataPerson::changed);

    const QStringList records = subRecords(generateFor(*person));

    QCOMPARE(field(records[2], 8), u"1101"_s);
    QCOMPARE(pickup.idxHtl(), u"1101"_s);
    QCOMPARE(changed.size(), 1);

    // Once written back, another attempt sends the same and changes nothing.
    changed.clear();
    // idx_htl already holds "1101", so there is nothing to write and no signal may follow. A
    // booking can thus be tried again without further changes to the cart.
    QCOMPARE(field(subRecords(generateFor(*person))[2], 8), u"1101"_s);
    QCOMPARE(changed.size(), 0);
}

// Both separators are typed into contact, payment, note and meeting point. Each one must become a
// space in the record, or the fields after it would shift.
void TestCartSenderGenerator::typedSeparatorsCannotBreakTheRecord()
{
    auto person = examplePerson();
    person->setPersonInfo(u"M|r"_s, u"A~nn"_s, u"L|ee"_s, u"03~61"_s, u"5|55"_s, u"a~b@example.com"_s);
    person->setPaymentInfo(u"Visa"_s, u"4111|1111"_s, u"12~2027"_s, u"1|3"_s, u"Ann ~ Lee"_s, u"1 Beach|Rd"_s,
                           u"Denpasar"_s, u"B~ali"_s, u"80|361"_s, u"Indo~nesia"_s);
    CartItem item(person->myCartData().recordAt(0));
    item.setNote(u"no nuts | no ~ shellfish"_s);
    PickupOption pickup = item.selectedPickup();
    Record(pickup.record()).setValue(u"status"_s, u"1"_s);
    pickup.setMeetingPoint(u"Lobby|~gate"_s);

    const QStringList records = subRecords(generateFor(*person));

    // The number of fields after the type name, per sub-record. One bar follows the name and one
    // follows each field, so "~S" with 10 fields has 11 bars.
    const QList<int> fieldCounts{16, 15, 24, 18, 18, 10, 21};
    QCOMPARE(records.size(), fieldCounts.size());
    for (int i = 0; i < records.size(); ++i)
        QCOMPARE(records[i].count(u'|'), fieldCounts[i] + 1);
    QCOMPARE(field(records[1], 3), u"M R"_s);
    QCOMPARE(field(records[1], 4), u"A nn"_s);
    QCOMPARE(field(records[1], 6), u"a b@example.com"_s);
    // Each separator is replaced by one space of its own, so "|~" leaves two spaces. They are not
    // merged.
    QCOMPARE(field(records[2], 9), u"Lobby  gate"_s);
    QCOMPARE(field(records[2], 13), u".no nuts   no   shellfish"_s);
    QCOMPARE(field(records[6], 4), u"Ann   Lee"_s);
    QCOMPARE(field(records[6], 5), u"1 Beach Rd"_s);
    QCOMPARE(field(records[6], 9), u"80 361"_s);
    // What the traveller typed stays as typed in the cart.
    QCOMPARE(item.note(), u"no nuts | no ~ shellfish"_s);
    QCOMPARE(pickup.meetingPoint(), u"Lobby|~gate"_s);
}

// The link is cut at the last "?", then searched for the first parameter named exactly "idx". Its
// value is divided at "|" and the first "comp" piece supplies the answer.
void TestCartSenderGenerator::companyIndex_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("company");

    QTest::newRow("comp piece") << u"http://h/d?act=detail&idx=excur:1201|comp:77&curr=USD"_s << u"77"_s;
    QTest::newRow("comp first") << u"http://h/d?idx=comp:5|excur:1"_s << u"5"_s;
    QTest::newRow("first comp wins") << u"http://h/d?idx=comp:5|comp:6"_s << u"5"_s;
    QTest::newRow("between first and second colon") << u"http://h/d?idx=excur:1|comp:7:8"_s << u"7"_s;
    // The value comes back with its bar. The replacement by a space seen in edgeCases therefore
    // takes place when the record is written, not here.
    QTest::newRow("no comp: whole idx value") << u"http://h/d?idx=excur:1201|sub:2"_s << u"excur:1201|sub:2"_s;
    QTest::newRow("no idx parameter") << u"http://h/d?act=detail&xidx=comp:1"_s << QString();
    QTest::newRow("first idx wins") << u"http://h/d?idx=comp:1&idx=comp:2"_s << u"1"_s;
    QTest::newRow("idx value between first and second '='") << u"http://h/d?idx=comp:3=x"_s << u"3"_s;
    QTest::newRow("after the last '?'") << u"http://h/d?back=x?idx=comp:9"_s << u"9"_s;
    QTest::newRow("no '?' at all") << u"idx=comp:4&a=1"_s << u"4"_s;
    // The escapes stay as they are, so "%7C" does not divide the value and "%3A" is no colon. No
    // "comp" piece is found and the whole value is returned.
    QTest::newRow("not decoded") << u"http://h/d?idx=excur%3A1%7Ccomp%3A2"_s << u"excur%3A1%7Ccomp%3A2"_s;
}

void TestCartSenderGenerator::companyIndex()
{
    QFETCH(QString, link);
    QFETCH(QString, company);

    QCOMPARE(CartSenderGenerator::getIdxComp(link), company);
}

void TestCartSenderGenerator::deviceSourceGivesFreshIdentifiersAndDigits()
{
    auto person = examplePerson();
    // The record's time has whole seconds: one made at 10:20:30.700 reads 10:20:30, which is
    // earlier than the real start. The second of margin allows for that.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    // No source is passed, so the generator uses its default one with real identifiers, digits and
    // time.
    const QStringList first = subRecords(CartSenderGenerator().generate(person.get(), person->myCartData()));
    const QStringList second = subRecords(CartSenderGenerator().generate(person.get(), person->myCartData()));
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);

    static const QRegularExpression identifier(u"^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"_s);
    QStringList identifiers;
    for (const QStringList &records : {first, second}) {
        const QString header = records[0];
        QVERIFY(QRegularExpression(u"^ID[0-9]{9}$"_s).match(field(header, 1)).hasMatch());
        const QDateTime created = QDateTime::fromString(field(header, 2), u"yyyy-MM-dd HH:mm:ss"_s);
        QVERIFY(created.isValid());
        QVERIFY(created >= before && created <= after);
        identifiers << field(header, 8) << field(header, 9) << field(records[1], 11) << field(records[2], 17)
                    << field(records[6], 17);
    }
    for (const QString &id : std::as_const(identifiers))
        QVERIFY2(identifier.match(id).hasMatch(), qPrintable(id));
    identifiers.removeDuplicates();
    // Five identifiers from each of the two records. Ten distinct ones show that nothing repeats
    // within a record or from one attempt to the next.
    QCOMPARE(identifiers.size(), 10);
}

void TestCartSenderGenerator::generateReadsTheApplicationModel()
{
    ModelLocator model;
    // After release() the unique_ptr no longer deletes the person; the model is handed the bare
    // pointer.
    model.setDataPerson(examplePerson().release());
    FixedSource source;
    exampleSource(source);

    // The person and the cart are passed as arguments, both taken from the model, so the same
    // seven sub-records are expected as in the worked example.
    const QStringList records = subRecords(CartSenderGenerator(&source).generate(model.dataPerson(), model.dataPerson()->myCartData()));
    QCOMPARE(records.size(), 7);
    QCOMPARE(field(records[1], 4), u"Ann"_s);
}

QTEST_MAIN(TestCartSenderGenerator)
#include "tst_cartsendergenerator.moc"
