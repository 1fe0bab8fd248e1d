// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "business/CartTotal.h"
#include "task/WireFormat.h"
#include "vo/AnswerShape.h"
#include "vo/CartItem.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// A cart item with a total and, if given, availability entries with a
// conversion link.
Record item(const QVariant &totalCount, const QStringList &conversionLinks = {})
{
    CartItem cartItem(Record::create());
    // The total goes in through the raw record, so a row can store a text such as "250.5" as well
    // as a number. The temporary Record has to share its data with the item, or the value would be
    // lost.
    Record(cartItem.record()).setValue(u"totalCount"_s, totalCount);
    RecordList dates = RecordList::create();
    for (const QString &link : conversionLinks) {
        Record date = Record::create();
        date.setValue(u"linklocalcurr"_s, link);
        dates.append(date);
    }
    // Without links the availability is left unset, which is a different input from a list that is
    // set but empty.
    if (!conversionLinks.isEmpty())
        cartItem.setAvability(dates);
    return cartItem.record();
}

RecordList cart(const QList<Record> &items)
{
    RecordList list = RecordList::create();
    for (const Record &record : items)
        list.append(record);
    return list;
}

// Both keys are empty here, so the code goes right after "curr=" and the total right after
// "price=".
const QString emptyLink = u"http://h/api/msexcursion.ashx?act=localcurr&curr=&price="_s;

} // namespace

class TestCartArithmetic : public QObject
{
    Q_OBJECT

private slots:
    void decimalSum_data();
    void decimalSum();
    void total_data();
    void total();
    void conversionLink_data();
    void conversionLink();
    void answer_data();
    void answer();
};

void TestCartArithmetic::decimalSum_data()
{
    QTest::addColumn<QList<double>>("amounts");
    QTest::addColumn<QString>("text");

    const double infinite = std::numeric_limits<double>::infinity();
    QTest::newRow("nothing") << QList<double>{} << u"0"_s;
    QTest::newRow("0.1 + 0.2") << QList<double>{0.1, 0.2} << u"0.3"_s;
    QTest::newRow("three of 33.33") << QList<double>{33.33, 33.33, 33.33} << u"99.99"_s;
    QTest::newRow("whole amounts have no point") << QList<double>{1500000, 2250000} << u"3750000"_s;
    // Needs six places after the point beside nine digits before it, and no exponent.
    QTest::newRow("a millionth beside a hundred million") << QList<double>{1e8, 0.000001}
                                                          << u"100000000.000001"_s;
    // 0.0000004 is less than half a millionth, so rounding to six places leaves 0.
    QTest::newRow("below a millionth") << QList<double>{0.0000004} << u"0"_s;
    QTest::newRow("below zero") << QList<double>{1.25, -3.5} << u"-2.25"_s;
    QTest::newRow("back to zero") << QList<double>{-0.7, 0.7} << u"0"_s;
    QTest::newRow("not finite") << QList<double>{10, infinite} << u"nan"_s;
    // Plain doubles would cancel these to 0. The expected nan means that an amount out of range
    // spoils the sum even when a later one would cancel it.
    QTest::newRow("beyond any price") << QList<double>{1e300, -1e300} << u"nan"_s;
}

void TestCartArithmetic::decimalSum()
{
    QFETCH(QList<double>, amounts);
    QFETCH(QString, text);

    DecimalSum sum;
    for (const double amount : amounts)
        sum.add(amount);
    QCOMPARE(sum.text(), text);
    // value() and text() must agree: nan is tested with std::isnan, the other rows by writing the
    // number out again.
    if (text == u"nan")
        QVERIFY(std::isnan(sum.value()));
    else
        QCOMPARE(WireFormat::number(sum.value()), text);
}

void TestCartArithmetic::total_data()
{
    QTest::addColumn<RecordList>("items");
    QTest::addColumn<double>("total");

    QTest::newRow("number and digit text") << cart({item(150), item(u"250.5"_s)}) << 400.5;
    QTest::newRow("empty cart") << RecordList::create() << 0.0;
    // The default-constructed list is a separate case from the one create() returns; both must
    // count to 0.
    QTest::newRow("null cart") << RecordList() << 0.0;
    QTest::newRow("text that is no number counts nothing") << cart({item(100), item(u"free"_s)}) << 100.0;
    QTest::newRow("large amounts") << cart({item(1500000), item(2250000.5)}) << 3750000.5;
    QTest::newRow("binary fractions add as decimals") << cart({item(0.1), item(0.2)}) << 0.3;
    QTest::newRow("three of 33.33") << cart({item(33.33), item(33.33), item(33.33)}) << 99.99;
    QTest::newRow("a refund of a part") << cart({item(10.1), item(-0.1)}) << 10.0;
}

void TestCartArithmetic::total()
{
    QFETCH(RecordList, items);
    QFETCH(double, total);

    // QCOMPARE lets doubles differ by a tiny relative amount, so 0.30000000000000004 would pass
    // here as 0.3. The text comparison below is what catches it.
    QCOMPARE(CartTotal::count(items), total);
    // Written as the decimal it is, never with the binary fraction's tail.
    QCOMPARE(CartTotal::sum(items).text(), WireFormat::number(total));
}

void TestCartArithmetic::conversionLink_data()
{
    QTest::addColumn<RecordList>("items");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected");

    // 150 and the text "250.5" make 400.5; the link comes from the first item, as the second has
    // none.
    const RecordList twoItems = cart({item(150, {emptyLink}), item(u"250.5"_s)});
    QTest::newRow("total after price, code after curr")
        << twoItems << u"USD"_s << u"http://h/api/msexcursion.ashx?act=localcurr&curr=USD&price=400.5"_s;
    // The price is the sum over both items, 10 + 5 = 15, while the link is the one marked n=1.
    QTest::newRow("the first availability entry of the first item")
        << cart({item(10, {u"http://h/a?x&curr=&price=&n=1"_s, u"http://h/a?x&curr=&price=&n=2"_s}),
                 item(5, {u"http://h/a?x&curr=&price=&n=3"_s})})
        << u"EUR"_s << u"http://h/a?x&curr=EUR&price=15&n=1"_s;
    // Code and total are inserted, not substituted: "curr=X" becomes "curr=IDRX" and "price=Y"
    // becomes "price=1250Y".
    QTest::newRow("values after the keys stay behind")
        << cart({item(1250, {u"http://h/a?k=1&curr=X&price=Y&z=2"_s})}) << u"IDR"_s
        << u"http://h/a?k=1&curr=IDRX&price=1250Y&z=2"_s;
    QTest::newRow("a large whole total, no grouping")
        << cart({item(1500000, {emptyLink})}) << u"IDR"_s
        << u"http://h/api/msexcursion.ashx?act=localcurr&curr=IDR&price=1500000"_s;
    QTest::newRow("first item without availability") << cart({item(150), item(20, {emptyLink})}) << u"USD"_s << QString();
    // An availability list that is set but has no entries must give a null link too, the same as
    // one that was not set.
    QTest::newRow("first item with an empty availability")
        << cart({[] {
               CartItem withNone(item(150));
               withNone.setAvability(RecordList::create());
               return withNone.record();
           }()})
        << u"USD"_s << QString();
    QTest::newRow("empty cart") << RecordList::create() << u"USD"_s << QString();
    QTest::newRow("link without price key") << cart({item(1, {u"http://h/a?curr="_s})}) << u"USD"_s << QString();
}

void TestCartArithmetic::conversionLink()
{
    QFETCH(RecordList, items);
    QFETCH(QString, code);
    QFETCH(QString, expected);

    const QString address = CartTotal::localCurrencyLink(items, code, CartTotal::count(items));
    QCOMPARE(address, expected);
    // A null and an empty QString compare equal, so the null result for "no link" needs its own
    // check.
    QCOMPARE(address.isNull(), expected.isNull());
}

// A null message in a row means the answer must be refused; a text means it must be accepted.
void TestCartArithmetic::answer_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("message");

    QTest::newRow("confirmation")
        << uR"([{"msg": "Thank you for your booking.", "ref": "ID123456789"}])"_s << u"Thank you for your booking."_s;
    // The 5 is not an object, but element 0 is, and that is enough.
    QTest::newRow("further elements are ignored") << uR"([{"msg": "OK"}, 5])"_s << u"OK"_s;
    QTest::newRow("error object") << uR"({"error": "booking record refused"})"_s << QString();
    QTest::newRow("empty array") << u"[]"_s << QString();
    QTest::newRow("element 0 not an object") << uR"(["Thank you"])"_s << QString();
    QTest::newRow("object without msg") << uR"([{"ref": "ID1"}])"_s << QString();
    QTest::newRow("msg null") << uR"([{"msg": null}])"_s << QString();
    QTest::newRow("msg blank") << uR"([{"msg": "  "}])"_s << QString();
    QTest::newRow("msg not a text") << uR"([{"msg": 1}])"_s << QString();
    QTest::newRow("HTML page") << u"<html><body>Server error</body></html>"_s << QString();
    QTest::newRow("empty body") << QString() << QString();
    QTest::newRow("truncated") << uR"([{"msg": "Thank)"_s << QString();
}

void TestCartArithmetic::answer()
{
    QFETCH(QString, answer);
    QFETCH(QString, message);

    const std::optional<Record> read = AnswerShape::bookingConfirmation(answer.toUtf8());
    // A refused answer becomes a null Record, so the lines below can read it without touching an
    // empty optional.
    const Record confirmation = read.value_or(Record());
    QCOMPARE(read.has_value(), !message.isNull());
    QCOMPARE(confirmation.isNull(), message.isNull());
    QCOMPARE(confirmation.text(u"msg"_s), message);
}

// The Q_OBJECT class is defined in this .cpp file, so its moc output has to be included here,
// after the class.
QTEST_MAIN(TestCartArithmetic)
#include "tst_cartarithmetic.moc"
