/*
 * Checks the arithmetic and text handling around a cart: adding up the item totals, filling a
 * conversion link with a currency code and that total, and reading the reply to a booking. The
 * data slots build small carts with item() and cart(), or raw reply texts, and the test slots pass
 * them to CartTotal and BookingAnswer. The link test takes its amount from CartTotal::count() on
 * the same cart, so a wrong sum shows up there too. A null QString as the expected value means "no
 * link" or "not confirmed".
 */
#include "business/BookingAnswer.h"
#include "business/CartTotal.h"
#include "vo/CartItem.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A cart item with a total and, if given, availability entries with a
// conversion link.
Record item(const QVariant &totalCount, const QStringList &conversionLinks = {})
{
    CartItem cartItem(Record::create());
    // The temporary Record is a second handle to the same data, so the value set through it is in
    // the record returned below.
    Record(cartItem.record()).setValue(u"totalCount"_s, totalCount);
    RecordList dates = RecordList::create();
    for (const QString &link : conversionLinks) {
        Record date = Record::create();
        date.setValue(u"linklocalcurr"_s, link);
        dates.append(date);
    }
    // With no links given, availability stays unset. That differs from an empty list, and
    // conversionLink_data() has a row for each case.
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

// Both values are missing here, so a test can see exactly where the code and the total are put in.
const QString emptyLink = u"http://h/api/msexcursion.ashx?act=localcurr&curr=&price="_s;

} // namespace

// Qt Test runs the private slots in this order. A slot ending in _data fills the table for its
// namesake, which then runs once per row.
class TestCartArithmetic : public QObject
{
    Q_OBJECT

private slots:
    void total_data();
    void total();
    void conversionLink_data();
    void conversionLink();
    void answer_data();
    void answer();
};

void TestCartArithmetic::total_data()
{
    QTest::addColumn<RecordList>("items");
    QTest::addColumn<double>("total");

    // A total may be a number or digit text: 150 + "250.5" gives 400.5.
    QTest::newRow("number and digit text") << cart({item(150), item(u"250.5"_s)}) << 400.5;
    QTest::newRow("empty cart") << RecordList::create() << 0.0;
    QTest::newRow("null cart") << RecordList() << 0.0;
    QTest::newRow("text that is no number counts nothing") << cart({item(100), item(u"free"_s)}) << 100.0;
    QTest::newRow("large amounts") << cart({item(1500000), item(2250000.5)}) << 3750000.5;
}

void TestCartArithmetic::total()
{
    QFETCH(RecordList, items);
    QFETCH(double, total);

    QCOMPARE(CartTotal::count(items), total);
}

void TestCartArithmetic::conversionLink_data()
{
    QTest::addColumn<RecordList>("items");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected");

    const RecordList twoItems = cart({item(150, {emptyLink}), item(u"250.5"_s)});
    QTest::newRow("total after price, code after curr")
        << twoItems << u"USD"_s << u"http://h/api/msexcursion.ashx?act=localcurr&curr=USD&price=400.5"_s;
    // The amount covers the whole cart, 10 + 5 = 15, while the link comes from the first item
    // alone.
    QTest::newRow("the first availability entry of the first item")
        << cart({item(10, {u"http://h/a?x&curr=&price=&n=1"_s, u"http://h/a?x&curr=&price=&n=2"_s}),
                 item(5, {u"http://h/a?x&curr=&price=&n=3"_s})})
        << u"EUR"_s << u"http://h/a?x&curr=EUR&price=15&n=1"_s;
    // Text is inserted straight after "curr=" and "price=" and replaces nothing, so X becomes IDRX
    // and Y becomes 1250Y.
    QTest::newRow("values after the keys stay behind")
        << cart({item(1250, {u"http://h/a?k=1&curr=X&price=Y&z=2"_s})}) << u"IDR"_s
        << u"http://h/a?k=1&curr=IDRX&price=1250Y&z=2"_s;
    QTest::newRow("a large whole total, no grouping")
        << cart({item(1500000, {emptyLink})}) << u"IDR"_s
        << u"http://h/api/msexcursion.ashx?act=localcurr&curr=IDR&price=1500000"_s;
    // The second item does have a link, but it must not be used in place of the missing first one.
    QTest::newRow("first item without availability") << cart({item(150), item(20, {emptyLink})}) << u"USD"_s << QString();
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
    // QCOMPARE treats a null and an empty string as equal, so null is checked separately.
    QCOMPARE(address.isNull(), expected.isNull());
}

void TestCartArithmetic::answer_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("message");

    QTest::newRow("confirmation")
        << uR"([{"msg": "Thank you for your booking.", "ref": "ID123456789"}])"_s << u"Thank you for your booking."_s;
    QTest::newRow("further elements are ignored") << uR"([{"msg": "OK"}, 5])"_s << u"OK"_s;
    QTest::newRow("error object") << uR"({"error": "booking record refused"})"_s << QString();
    QTest::newRow("empty array") << u"[]"_s << QString();
    // The text must sit under "msg" in an object; a bare string in the array confirms nothing.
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

    const Record confirmation = BookingAnswer::confirmation(answer);
    // One column drives all three checks: a null message means not confirmed, a null record and no
    // text.
    QCOMPARE(BookingAnswer::isConfirmed(answer), !message.isNull());
    QCOMPARE(confirmation.isNull(), message.isNull());
    QCOMPARE(confirmation.text(u"msg"_s), message);
}

// The Q_OBJECT class is declared in a .cpp, so moc's code for it has to be included after the
// class.
QTEST_MAIN(TestCartArithmetic)
#include "tst_cartarithmetic.moc"
