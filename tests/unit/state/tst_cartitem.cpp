// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "vo/CartItem.h"
#include "vo/PassengerCategory.h"
#include "vo/SurchargeOption.h"
#include "vo/TourPicture.h"
#include "vo/TravellerGroup.h"

#include <QJsonDocument>
#include <QTest>

#include <limits>

namespace {
// Malformed JSON does not fail here: it gives a null document, whose object is empty, so a typing
// error in a test's text shows up later as missing fields.
Record parse(const char *json)
{
    return Record::fromJson(QJsonDocument::fromJson(json).object());
}
}

// The classes under test are typed views over a Record. The tests check how a view reads loosely
// typed server fields, and that what it writes lands in the record it was built on, where other
// views can see it.
class TestCartItem : public QObject
{
    Q_OBJECT

private slots:
    void viewsReadTheServerFields();
    void viewsWriteIntoTheRecordItself();
    void statuses_data();
    void statuses();
    void mandatorySurcharges_data();
    void mandatorySurcharges();
    void editMarkIsTrueOrAbsent();
    void countsPastAnIntAreCut();
};

void TestCartItem::viewsReadTheServerFields()
{
    // Numbers are mixed on purpose: some are JSON numbers and some digit text, such as "150000"
    // and the index "2", and the getters must return the same type for both.
    const CartItem item(parse(R"({
        "img": [{"pic_tn": "tn.jpg", "pic_view620": "big.jpg"}],
        "data": {"nama": "<b>Ubud</b>", "link_availability": "a&b&c&d", "linksave": "save?dt="},
        "result": {"idx_excur": "77", "idx_sub": "", "price": "150000", "intl": "BL"},
        "isNearme": true,
        "date": {"tgl": "1-Sep-2025", "type_allocation": "PP", "price": 12.5},
        "price": {"gt_sell": "300000"},
        "selectedPickup": {"idx_htl": "H9", "idx_city": "C2", "status": 1},
        "totalCount": 345000, "index": "2"
    })"));

    QCOMPARE(TourPicture(item.img().recordAt(0)).picView620(), QStringLiteral("big.jpg"));
    QCOMPARE(item.data().linkAvailability(), QStringLiteral("a&b&c&d"));
    QCOMPARE(item.result().idxExcur(), QStringLiteral("77"));
    QCOMPARE(item.result().idxSub(), QString());
    QCOMPARE(item.result().price(), 150000.0);
    QCOMPARE(item.result().intl(), QStringLiteral("BL"));
    QVERIFY(item.isNearme());
    QCOMPARE(item.date().typeAllocation(), QStringLiteral("PP"));
    QCOMPARE(item.date().price(), 12.5);
    QCOMPARE(item.price().gtSell(), 300000.0);
    QCOMPARE(item.selectedPickup().idxCity(), QStringLiteral("C2"));
    QCOMPARE(item.totalCount(), 345000.0);
    QCOMPARE(item.index(), 2);
    // The JSON has no pax field; a missing list reads as null and not as an error.
    QVERIFY(item.pax().isNull());
}

void TestCartItem::viewsWriteIntoTheRecordItself()
{
    // The record is kept beside the item so that the checks below can read what was written
    // without going through that item.
    const Record record = parse(R"({"date": {"tgl": "3-Feb-2026"}, "pax": [{"ACI": "C", "agefrom": 2, "ageto": "11"}]})");
    CartItem item(record);

    // date() returns a temporary view. The value outlives it because the view writes into the
    // nested record and not into a copy.
    item.date().setTanggal(QDate(2026, 2, 3).startOfDay());
    PassengerCategory children(item.pax().recordAt(0));
    TravellerGroup group;
    group.setCode(children.aci());
    group.setCount(1);
    children.setTraveler(group);
    children.setPax(1);

    QCOMPARE(record.record(QStringLiteral("date")).dateTime(QStringLiteral("tanggal")).date(), QDate(2026, 2, 3));
    const Record category = record.list(QStringLiteral("pax")).recordAt(0);
    // Identity is checked, not equal content: the stored traveller is the group's own record, so
    // later changes through either are seen by both.
    QVERIFY(category.record(QStringLiteral("traveler")).isSameAs(group.record()));
    QCOMPARE(PassengerCategory(category).traveler().code(), QStringLiteral("C"));
    // The setters leave the category's other fields alone, so the age sent as "11" can still be
    // read.
    QCOMPARE(PassengerCategory(category).ageto(), 11.0);
    QCOMPARE(category.number(QStringLiteral("pax")), 1.0);
}

void TestCartItem::statuses_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("isOne");
    QTest::addColumn<bool>("isTwo");

    QTest::newRow("number 1") << QByteArray(R"({"status":1})") << true << false;
    QTest::newRow("text 1") << QByteArray(R"({"status":"1"})") << true << false;
    QTest::newRow("text 2") << QByteArray(R"({"status":"2"})") << false << true;
    QTest::newRow("number 2") << QByteArray(R"({"status":2})") << false << true;
    // A status of 0 is a value in its own right and must match neither 1 nor 2.
    QTest::newRow("typed-in place") << QByteArray(R"({"status":"0"})") << false << false;
    QTest::newRow("other text") << QByteArray(R"({"status":"R"})") << false << false;
}

void TestCartItem::statuses()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, isOne);
    QFETCH(bool, isTwo);

    const Record record = parse(json.constData());
    QCOMPARE(PickupOption(record).statusIs(1), isOne);
    QCOMPARE(PickupOption(record).statusIs(2), isTwo);
    QCOMPARE(AvailabilityDate(record).statusIs(1), isOne);
}

void TestCartItem::mandatorySurcharges_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("mandatory");

    QTest::newRow("True") << QByteArray(R"({"mandatory":"True"})") << true;
    QTest::newRow("False") << QByteArray(R"({"mandatory":"False"})") << false;
    // The mark is compared exactly: "true" does not count as "True", and a missing mark means not
    // mandatory.
    QTest::newRow("lower case") << QByteArray(R"({"mandatory":"true"})") << false;
    QTest::newRow("missing") << QByteArray(R"({})") << false;
}

void TestCartItem::mandatorySurcharges()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, mandatory);
    QCOMPARE(SurchargeOption(parse(json.constData())).isMandatory(), mandatory);
}

void TestCartItem::editMarkIsTrueOrAbsent()
{
    CartItem item(Record::create());
    item.setEditSearch(true);
    QVERIFY(item.editSearch());
    QCOMPARE(item.record().value(QStringLiteral("editSearch")), QVariant(true));

    // Switching the mark off removes the key instead of storing false, so code that merely asks
    // whether the key is present gets the right answer.
    item.setEditSearch(false);
    QVERIFY(!item.editSearch());
    QVERIFY(!item.record().contains(QStringLiteral("editSearch")));
}

// One slot is defined after this macro, which works because the class above already declares it.
QTEST_GUILESS_MAIN(TestCartItem)
// A stored or answered count of any size reads as the nearest int, never as
// an undefined conversion.
void TestCartItem::countsPastAnIntAreCut()
{
    // The three views read the same record, each under its own key. 1e300 is far beyond an int, so
    // it must read as the largest one, and -1e300 as the smallest.
    const Record huge = parse(R"({"pax": 1e300, "count": 1e300, "index": 1e300,
                                  "traveler": {"count": -1e300}})");
    constexpr int most = std::numeric_limits<int>::max();
    QCOMPARE(PassengerCategory(huge).pax(), most);
    QCOMPARE(PassengerCategory(huge).traveler().count(), std::numeric_limits<int>::min());
    QCOMPARE(TravellerGroup(huge).count(), most);
    QCOMPARE(CartItem(huge).index(), most);
}

#include "tst_cartitem.moc"
