// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "vo/Record.h"

#include <QJsonDocument>
#include <QTest>

#include <limits>

// Checks two handle types over a tree of JSON-like data. Copies and nested look-ups reach the same
// node, deepCopy() cuts that tie, and typed reads turn a value into a number, integer, flag or
// text with a fallback instead of an error. The conversion tests are table-driven: Qt Test runs a
// slot ending in _data first, then calls the slot without that ending once per row, where QFETCH
// reads the columns by name and type. Each test builds its own records, so none depends on another
// having run.
class TestRecord : public QObject
{
    Q_OBJECT

private slots:
    void copiesShareTheNode();
    void nestedHandlesShareTheNode();
    void listHoldsTheVeryRecord();
    void writingToANullHandleGivesItItsOwnNode();
    void numbers_data();
    void numbers();
    void integers_data();
    void integers();
    void flags_data();
    void flags();
    void listAnswers_data();
    void listAnswers();
    void objectAnswers_data();
    void objectAnswers();
    void deepCopyIsIndependent();
    void valuesAreNormalized();
    void listPositionsOutOfRangeChangeNothing();
    void displayFormIsACopy();
};

void TestRecord::copiesShareTheNode()
{
    Record original = Record::create();
    Record copy = original;
    // Written through the copy and read through the original, so a copy that detached on write, as
    // Qt's own containers do, would fail here.
    copy.setValue(QStringLiteral("note"), QStringLiteral("window seat"));

    QCOMPARE(original.text(QStringLiteral("note")), QStringLiteral("window seat"));
    QVERIFY(original.isSameAs(copy));
    // Two empty records have equal contents but are still different, because isSameAs() compares
    // nodes and not values.
    QVERIFY(!original.isSameAs(Record::create()));
}

void TestRecord::nestedHandlesShareTheNode()
{
    Record item = Record::fromJson(QJsonDocument::fromJson(R"({"date":{"tgl":"1-Sep-2025"}})").object());
    Record date = item.record(QStringLiteral("date"));
    // The date is looked up afresh from the item below, which proves that the write landed in the
    // item's tree and not in a temporary.
    date.setValue(QStringLiteral("tanggal"), QDateTime(QDate(2025, 9, 1), QTime(0, 0)));

    QCOMPARE(item.record(QStringLiteral("date")).dateTime(QStringLiteral("tanggal")).date(), QDate(2025, 9, 1));
    QVERIFY(item.record(QStringLiteral("date")).isSameAs(date));
}

void TestRecord::listHoldsTheVeryRecord()
{
    Record shown = Record::create();
    RecordList cart = RecordList::create();
    cart.append(shown);
    // The value is set after the append on purpose: it can show up through the list only if the
    // list holds the node itself and not a snapshot.
    shown.setValue(QStringLiteral("totalCount"), 120);

    QVERIFY(cart.recordAt(0).isSameAs(shown));
    QCOMPARE(cart.recordAt(0).number(QStringLiteral("totalCount")), 120.0);
    QCOMPARE(cart.indexOf(shown), 0);
    // A deep copy has the same contents, yet it is not found, so indexOf() goes by identity.
    QCOMPARE(cart.indexOf(shown.deepCopy()), -1);
}

void TestRecord::writingToANullHandleGivesItItsOwnNode()
{
    // A default-constructed handle has no node. Reading a nested record or list from it gives
    // another null handle, so look-ups can be chained without a check at each step.
    Record record;
    QVERIFY(record.isNull());
    QVERIFY(record.record(QStringLiteral("missing")).isNull());
    QVERIFY(record.list(QStringLiteral("missing")).isNull());

    // The first write creates the node, so a caller may fill a default-constructed record without
    // calling create().
    record.setValue(QStringLiteral("code"), QStringLiteral("IDR"));
    QVERIFY(!record.isNull());
    QCOMPARE(record.text(QStringLiteral("code")), QStringLiteral("IDR"));
}

void TestRecord::numbers_data()
{
    // The "compared" and "equal" columns belong to numberEquals(), the other two to number() and
    // text(), so each row pins down three readings of one value.
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<double>("compared");
    QTest::addColumn<bool>("equal");
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("text");

    QTest::newRow("number") << QByteArray(R"({"v":1})") << 1.0 << true << 1.0 << "1";
    QTest::newRow("digit text") << QByteArray(R"({"v":"1"})") << 1.0 << true << 1.0 << "1";
    QTest::newRow("digit text, other number") << QByteArray(R"({"v":"2"})") << 1.0 << false << 2.0 << "2";
    // The number is parsed on reading while the text keeps its spelling: "1.50" equals 1.5 but
    // still reads back with its trailing zero.
    QTest::newRow("decimal text") << QByteArray(R"({"v":"1.50"})") << 1.5 << true << 1.5 << "1.50";
    QTest::newRow("padded text") << QByteArray(R"({"v":" 3 "})") << 3.0 << true << 3.0 << " 3 ";
    QTest::newRow("fraction") << QByteArray(R"({"v":2.5})") << 2.5 << true << 2.5 << "2.5";
    // The value is too large for a 32-bit int, and Qt's default six-digit formatting of a double
    // would give 1.23457e+12, so the text must be written as a whole number.
    QTest::newRow("big integer") << QByteArray(R"({"v":1234567890123})") << 1234567890123.0 << true
                                 << 1234567890123.0 << "1234567890123";
    // From here on number() falls back to 0, but numberEquals() stays false even against 0, which
    // lets a caller tell a real zero from a value that is no number.
    QTest::newRow("word") << QByteArray(R"({"v":"abc"})") << 0.0 << false << 0.0 << "abc";
    QTest::newRow("empty text") << QByteArray(R"({"v":""})") << 0.0 << false << 0.0 << "";
    // A Boolean is not taken for a number: true neither equals 1 nor reads as 1, though it has a
    // text form.
    QTest::newRow("Boolean") << QByteArray(R"({"v":true})") << 1.0 << false << 0.0 << "true";
    QTest::newRow("null") << QByteArray(R"({"v":null})") << 0.0 << false << 0.0 << "";
    QTest::newRow("missing") << QByteArray(R"({})") << 0.0 << false << 0.0 << "";
}

void TestRecord::numbers()
{
    QFETCH(QByteArray, json);
    QFETCH(double, compared);
    QFETCH(bool, equal);
    QFETCH(double, number);
    QFETCH(QString, text);

    // A row whose JSON did not parse would give an empty object here and behave just like the
    // "missing" row.
    const Record record = Record::fromJson(QJsonDocument::fromJson(json).object());
    QCOMPARE(record.numberEquals(QStringLiteral("v"), compared), equal);
    QCOMPARE(record.number(QStringLiteral("v")), number);
    QCOMPARE(record.text(QStringLiteral("v")), text);
}

void TestRecord::integers_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("integer");

    QTest::newRow("whole") << QByteArray(R"({"v":3})") << 3;
    // Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3.
    QTest::newRow("half rounds up") << QByteArray(R"({"v":2.5})") << 3;
    QTest::newRow("negative half rounds down") << QByteArray(R"({"v":-2.5})") << -3;
    QTest::newRow("digit text") << QByteArray(R"({"v":"7"})") << 7;
    QTest::newRow("word") << QByteArray(R"({"v":"abc"})") << 0;
    QTest::newRow("missing") << QByteArray(R"({})") << 0;
    QTest::newRow("largest int") << QByteArray(R"({"v":2147483647})") << std::numeric_limits<int>::max();
    // Converting a double outside the range of int is undefined in C++, so such values must be
    // clamped to the nearest limit first.
    QTest::newRow("past an int") << QByteArray(R"({"v":1e300})") << std::numeric_limits<int>::max();
    QTest::newRow("below an int") << QByteArray(R"({"v":-1e300})") << std::numeric_limits<int>::min();
    // Digit text obeys the same limits: 99999999999 is above 2147483647 and gives that maximum,
    // not a wrapped value or 0.
    QTest::newRow("digit text past an int") << QByteArray(R"({"v":"99999999999"})")
                                            << std::numeric_limits<int>::max();
}

void TestRecord::integers()
{
    QFETCH(QByteArray, json);
    QFETCH(int, integer);

    const Record record = Record::fromJson(QJsonDocument::fromJson(json).object());
    QCOMPARE(record.integer(QStringLiteral("v")), integer);
}

void TestRecord::flags_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("flag");

    QTest::newRow("true") << QByteArray(R"({"v":true})") << true;
    QTest::newRow("false") << QByteArray(R"({"v":false})") << false;
    // Text is matched without regard to case in this row, and the digit text "1" further down also
    // counts as true.
    QTest::newRow("text true") << QByteArray(R"({"v":"True"})") << true;
    QTest::newRow("text false") << QByteArray(R"({"v":"false"})") << false;
    QTest::newRow("digit one") << QByteArray(R"({"v":"1"})") << true;
    QTest::newRow("zero") << QByteArray(R"({"v":0})") << false;
    QTest::newRow("missing") << QByteArray(R"({})") << false;
}

void TestRecord::flags()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, flag);
    QCOMPARE(Record::fromJson(QJsonDocument::fromJson(json).object()).flag(QStringLiteral("v")), flag);
}

void TestRecord::listAnswers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("size");

    QTest::newRow("array of records") << R"([{"code":"IDR"},{"code":"USD"}])" << 2;
    QTest::newRow("empty array") << "[]" << 0;
    // A single object is not wrapped into a list of one; anything but an array gives an empty
    // list.
    QTest::newRow("object") << R"({"code":"IDR"})" << 0;
    QTest::newRow("number") << "42" << 0;
    QTest::newRow("unparsable") << "<html>Server Error</html>" << 0;
    // The first record is complete, but nothing is salvaged from an array that breaks off.
    QTest::newRow("cut short") << R"([{"code":"IDR"},{"co)" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestRecord::listAnswers()
{
    QFETCH(QString, answer);
    QFETCH(int, size);

    const RecordList list = RecordList::fromJsonText(answer);
    // An unusable answer gives an empty list, not a null handle, unlike list() on a missing key.
    QVERIFY(!list.isNull());
    QCOMPARE(list.size(), size);
    // Position 1 exists only because the one row with records has two; a row with a single record
    // would fail here.
    if (size > 0)
        QCOMPARE(list.recordAt(1).text(QStringLiteral("code")), QStringLiteral("USD"));
}

void TestRecord::objectAnswers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<double>("gtSell");

    QTest::newRow("object") << R"({"gt_sell":"350000"})" << 350000.0;
    // The array is not unwrapped: if its first record were used, the number would be 1 instead of
    // 0.
    QTest::newRow("array") << R"([{"gt_sell":1}])" << 0.0;
    QTest::newRow("unparsable") << "gt_sell=1" << 0.0;
}

void TestRecord::objectAnswers()
{
    QFETCH(QString, answer);
    QFETCH(double, gtSell);

    const Record record = Record::fromJsonText(answer);
    QVERIFY(!record.isNull());
    QCOMPARE(record.number(QStringLiteral("gt_sell")), gtSell);
}

void TestRecord::deepCopyIsIndependent()
{
    // The tree nests a record in a record and a list in a record in a list, so a copy that stopped
    // at the first level would be caught.
    Record original = Record::fromJson(QJsonDocument::fromJson(R"({
        "result": {"idx_excur": "77"},
        "travelers": [{"code": "C", "age": [{"label": "5", "data": "5"}]}]
    })").object());
    // JSON has no date type, so this value is added by hand to check that a deep copy carries it
    // over as well.
    original.record(QStringLiteral("result")).setValue(QStringLiteral("departs"),
                                                        QDateTime(QDate(2025, 3, 4), QTime(0, 0)));

    Record copy = original.deepCopy();
    copy.record(QStringLiteral("result")).setValue(QStringLiteral("idx_excur"), QStringLiteral("78"));
    // Clears a list several levels down in the copy; the original's "age" must still hold its one
    // entry.
    copy.list(QStringLiteral("travelers")).recordAt(0).list(QStringLiteral("age")).clear();
    copy.setValue(QStringLiteral("index"), 2);

    QCOMPARE(original.record(QStringLiteral("result")).text(QStringLiteral("idx_excur")), QStringLiteral("77"));
    QCOMPARE(original.list(QStringLiteral("travelers")).recordAt(0).list(QStringLiteral("age")).size(), 1);
    QVERIFY(!original.contains(QStringLiteral("index")));
    QVERIFY(!copy.record(QStringLiteral("result")).isSameAs(original.record(QStringLiteral("result"))));
    QCOMPARE(copy.record(QStringLiteral("result")).dateTime(QStringLiteral("departs")),
             QDateTime(QDate(2025, 3, 4), QTime(0, 0)));
}

void TestRecord::valuesAreNormalized()
{
    Record record;
    // Stored as qint64 whatever integer type came in; the metaType() check below holds this for a
    // plain int.
    record.setValue(QStringLiteral("count"), 3);
    // A bare date becomes a date and time at the start of that day. The check uses startOfDay()
    // because midnight does not exist on every day in every time zone.
    record.setValue(QStringLiteral("day"), QDate(2025, 1, 31));
    record.setValue(QStringLiteral("pickup"), QVariantMap{{QStringLiteral("idx_htl"), QStringLiteral("H1")}});
    // A plain map or list becomes a nested record or list, and its entries are normalized too, as
    // the qint64 at position 1 shows.
    record.setValue(QStringLiteral("ages"), QVariantList{5, 7});

    QCOMPARE(record.value(QStringLiteral("count")).metaType(), QMetaType::fromType<qint64>());
    QCOMPARE(record.dateTime(QStringLiteral("day")), QDate(2025, 1, 31).startOfDay());
    QCOMPARE(record.record(QStringLiteral("pickup")).text(QStringLiteral("idx_htl")), QStringLiteral("H1"));
    QCOMPARE(record.list(QStringLiteral("ages")).size(), 2);
    QCOMPARE(record.list(QStringLiteral("ages")).at(1).metaType(), QMetaType::fromType<qint64>());
}

void TestRecord::listPositionsOutOfRangeChangeNothing()
{
    RecordList list = RecordList::fromJsonText(QStringLiteral(R"(["a","b"])"));

    // With two entries, positions 0 and 1 can be removed or replaced, while insert() also takes 2,
    // the end. Refused calls return false and at() gives an invalid QVariant.
    QVERIFY(!list.removeAt(2));
    QVERIFY(!list.removeAt(-1));
    QVERIFY(!list.replace(2, QStringLiteral("c")));
    QVERIFY(!list.insert(3, QStringLiteral("c")));
    QVERIFY(!list.at(5).isValid());
    // The accepted calls turn a,b into a,b,c, then z,b,c, then z,c. The final comparison would
    // also expose a refused call that had changed the list.
    QVERIFY(list.insert(2, QStringLiteral("c")));
    QVERIFY(list.replace(0, QStringLiteral("z")));
    QVERIFY(list.removeAt(1));
    QCOMPARE(list.toJson(), QJsonDocument::fromJson(R"(["z","c"])").array());
}

void TestRecord::displayFormIsACopy()
{
    Record record = Record::fromJson(QJsonDocument::fromJson(R"({"data":{"nama":"<b>Ubud</b>"},"img":[{"pic_tn":"t"}]})").object());
    // Nested records and lists come out as plain QVariantMap and QVariantList values, and the
    // markup in "nama" passes through unescaped.
    QVariantMap display = record.toVariantMap();

    QCOMPARE(display.value(QStringLiteral("data")).toMap().value(QStringLiteral("nama")).toString(),
             QStringLiteral("<b>Ubud</b>"));
    QCOMPARE(display.value(QStringLiteral("img")).toList().first().toMap().value(QStringLiteral("pic_tn")).toString(),
             QStringLiteral("t"));
    // Adds to the converted map only; the record must not gain the key.
    display.insert(QStringLiteral("note"), QStringLiteral("x"));
    QVERIFY(!record.contains(QStringLiteral("note")));
}

// Runs on a QCoreApplication, so no display is needed. The moc include has to follow the class
// because a Q_OBJECT class declared in a .cpp file needs its generated code in the same file.
QTEST_GUILESS_MAIN(TestRecord)
#include "tst_record.moc"
