// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

// The server's reader of booking records: what it takes from a well-formed
// record, and every kind of broken record it refuses.
#include "BookingRecordReader.h"

#include <QtTest>

namespace {

// The worked example: one item found by search, two adults and a child of
// seven, one surcharge, a pickup of status 2 at 08:00.
QList<QStringList> workedExample()
{
    // One time stamp serves for all the date fields of the record that the tests leave alone.
    const QString d = QStringLiteral("2015-03-01 10:20:30");
    // The tests change this record by position: 0 is the header, 1 the contact, 2 the item, 3 the
    // adults, 4 the child, 5 the surcharge and 6 the payment. A full stop stands for an empty
    // field. Both passenger lines carry the item's price of 750, which counts once; with the
    // surcharge of 50 it makes the 800 in the header and the payment.
    return {
        {"INSERT_MFExcursionHeader", "ID123456789", d, d, "2", "800", "GUEST", "R", "B", "C", "HEADOFFICE", ".", ".",
         "GUEST", d, "GUEST", d},
        {"INSERT_MFExcursionContactDetail", "B", "ID123456789", "MR", "Ann", "Lee", "E", "E", ".", "555", ".", "R1",
         "GUEST", d, "GUEST", d},
        {"H", "B", "ID123456789", "77", "1201", ".", ".", "2015-03-14 08:00", "15", ".", ".", ".", ".", ".", "0", ".",
         "PR", "T", ".", ".", "0", "GUEST", d, "GUEST", d},
        {"I", "T", "B", ".", "A", "2", "0", ".", ".", "350", "2", ".", ".", "750", "R2", "GUEST", d, "GUEST", d},
        {"I", "T", "B", ".", "C", "1", "7", ".", ".", "350", "2", ".", ".", "750", "R3", "GUEST", d, "GUEST", d},
        {"S", "B", "ID123456789", "T", "9", "50", "R4", "GUEST", d, "GUEST", d},
        {"MFExcursionPaymentDetail", "B", "ID123456789", "cc", "Ann Lee", "Jl. Raya 1", ".", "Indonesia", "Bali",
         "80361", "Visa", "4556 7375 8689 9855", "12 2030", "731", "800", "2", ".", "R5", "GUEST", d, "GUEST", d},
    };
}

// Writes a tilde before each sub-record and a bar after each field, the last one included: {"S",
// "B"} becomes "~S|B|". Nothing is escaped, so test values must not contain either sign. An empty
// list gives an empty text.
QString written(const QList<QStringList> &subRecords)
{
    QString text;
    for (const QStringList &subRecord : subRecords)
        text += u'~' + subRecord.join(u'|') + u'|';
    return text;
}

} // namespace

// Each test takes a fresh copy of the worked example, changes it where needed, writes it out and
// hands the text to BookingRecordReader::read(). No state is kept between tests.
class TestBookingRecordReader : public QObject
{
    Q_OBJECT

private slots:
    void readsTheWorkedExample();
    void readsItemDetails_data();
    void readsItemDetails();
    void readsSeveralItems();
    void refusesBrokenRecords_data();
    void refusesBrokenRecords();
};

void TestBookingRecordReader::readsTheWorkedExample()
{
    QString error;
    const auto booking = BookingRecordReader::read(written(workedExample()), &error);
    // A refused record gives a result that tests as false and puts the reason into error, so this
    // must come before the fields are read.
    QVERIFY2(booking, qPrintable(error));
    QCOMPARE(booking->reference, QStringLiteral("ID123456789"));
    QCOMPARE(booking->bookingId, QStringLiteral("B"));
    QCOMPARE(booking->currencyIdx, 2);
    QCOMPARE(booking->total, 800.0);
    QCOMPARE(booking->firstName, QStringLiteral("Ann"));
    QCOMPARE(booking->lastName, QStringLiteral("Lee"));
    QCOMPARE(booking->email, QStringLiteral("E"));
    // The phone field holds a full stop and must come back empty; the number in the field after it
    // is the mobile one.
    QCOMPARE(booking->phone, QString());
    QCOMPARE(booking->mobile, QStringLiteral("555"));
    QCOMPARE(booking->cardType, QStringLiteral("Visa"));
    // Only the end of "4556 7375 8689 9855" is expected in the booking.
    QCOMPARE(booking->cardLastFour, QStringLiteral("9855"));
    QCOMPARE(booking->cardExpiry, QStringLiteral("12 2030"));
    QCOMPARE(booking->cardHolder, QStringLiteral("Ann Lee"));

    QCOMPARE(booking->items.size(), 1);
    const BookingRecord::Item &item = booking->items.first();
    QCOMPARE(item.company, QStringLiteral("77"));
    QCOMPARE(item.idxExcur, QStringLiteral("1201"));
    QCOMPARE(item.idxSub, QString());
    // Field 7, "2015-03-14 08:00", is taken apart into this date and the pickup time below.
    QCOMPARE(item.date, QDate(2015, 3, 14));
    QCOMPARE(item.pickupTime, QStringLiteral("08:00"));
    QCOMPARE(item.pickupPlace, QStringLiteral("15"));
    QCOMPARE(item.meetingPoint, QString());
    QCOMPARE(item.note, QString());
    QVERIFY(item.perPerson);
    // The 750 on the adults' line and the 750 on the child's line are the same amount, so the
    // result is not 1500.
    QCOMPARE(item.gtSell, 750.0);
    QCOMPARE(item.travellers.size(), 2);
    QCOMPARE(item.travellers[0].code, QStringLiteral("A"));
    QCOMPARE(item.travellers[0].count, 2);
    QCOMPARE(item.travellers[1].code, QStringLiteral("C"));
    QCOMPARE(item.travellers[1].age, 7);
    QCOMPARE(item.travellers[1].unitPrice, 350.0);
    QCOMPARE(item.surcharges.size(), 1);
    QCOMPARE(item.surcharges[0].idxSurcharge, QStringLiteral("9"));
    // 750 for the party and 50 for the surcharge.
    QCOMPARE(item.total(), 800.0);
}

// field is a position in the item's sub-record, which is number 2 of the worked example. value
// replaces that one field, and what names the member of the item that is looked at afterwards.
void TestBookingRecordReader::readsItemDetails_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("expected");

    // A note is written after a full stop, so ".no nuts" loses its first character, while a full
    // stop alone is an empty note.
    QTest::newRow("note after its full stop") << 13 << ".no nuts" << "note" << "no nuts";
    // The blank after the date is still there but no time follows it. The record has to be
    // accepted all the same.
    QTest::newRow("empty pickup time keeps the date") << 7 << "2015-03-14 " << "pickupTime" << "";
    QTest::newRow("typed meeting point") << 9 << "Lobby of Hotel Rama" << "meetingPoint" << "Lobby of Hotel Rama";
    QTest::newRow("typed place without meeting point") << 9 << "" << "meetingPoint" << "";
    QTest::newRow("sub-tour") << 5 << "2" << "idxSub" << "2";
    // The worked example has 0 in this field, which reads as per person.
    QTest::newRow("allocation per unit") << 14 << "1" << "perPerson" << "false";
}

void TestBookingRecordReader::readsItemDetails()
{
    QFETCH(int, field);
    QFETCH(QString, value);
    QFETCH(QString, what);
    QFETCH(QString, expected);

    QList<QStringList> record = workedExample();
    record[2][field] = value;
    QString error;
    const auto booking = BookingRecordReader::read(written(record), &error);
    QVERIFY2(booking, qPrintable(error));
    const BookingRecord::Item &item = booking->items.first();
    // Everything is turned into text so that one column can hold any expectation. The names in the
    // rows must agree with these keys, because value() gives an empty string for an unknown one.
    const QHash<QString, QString> read{
        {"note", item.note},
        {"pickupTime", item.pickupTime},
        {"meetingPoint", item.meetingPoint},
        {"idxSub", item.idxSub},
        {"perPerson", item.perPerson ? "true" : "false"},
    };
    QCOMPARE(read.value(what), expected);
}

void TestBookingRecordReader::readsSeveralItems()
{
    QList<QStringList> record = workedExample();
    // The second item is a copy with its own tour and its own item number. T2 in field 17 here and
    // in field 1 of the passengers' line is what ties the two together.
    QStringList secondItem = record[2];
    secondItem[4] = QStringLiteral("1305");
    secondItem[17] = QStringLiteral("T2");
    QStringList secondPassengers = record[3];
    secondPassengers[1] = QStringLiteral("T2");
    secondPassengers[5] = QStringLiteral("1");
    secondPassengers[13] = QStringLiteral("200.5");
    // Both lines go in before the payment, which has to stay last and moves from position 6 to 8.
    record.insert(6, secondItem);
    record.insert(7, secondPassengers);
    // The totals of the header and the payment must agree with the items: 800 for the first and
    // 200.5 for the second make 1000.5.
    record[0][5] = QStringLiteral("1000.5");
    record[7 + 1][14] = QStringLiteral("1000.5");

    QString error;
    const auto booking = BookingRecordReader::read(written(record), &error);
    QVERIFY2(booking, qPrintable(error));
    QCOMPARE(booking->items.size(), 2);
    QCOMPARE(booking->items[1].idxExcur, QStringLiteral("1305"));
    QCOMPARE(booking->items[1].travellers.size(), 1);
    // The only surcharge carries the number of the first item and must not turn up here.
    QVERIFY(booking->items[1].surcharges.isEmpty());
    QCOMPARE(booking->items[1].total(), 200.5);
}

void TestBookingRecordReader::refusesBrokenRecords_data()
{
    QTest::addColumn<QString>("fault");
    // Each name must have its branch in the test below. One without a branch would leave the
    // worked example intact, the reader would accept it and the row would fail.
    for (const char *fault : {"empty", "plain text", "no header", "header field missing", "no contact detail",
                              "contact of another booking", "item of another booking number",
                              "item field too many", "item without passengers", "passenger of another item",
                              "passenger of no group", "passenger without count", "surcharge of another item",
                              "surcharge of another booking number", "surcharge price not a number",
                              "total is not the items' sum", "payment total differs", "payment in another currency",
                              "no payment detail", "something after the payment", "no item at all",
                              "booking number not a number", "last separator missing", "tour date not a date"})
        QTest::newRow(fault) << QString::fromLatin1(fault);
}

// Each branch breaks one thing and leaves the rest of the record in order as far as it can, so
// that the refusal comes from the fault in the row's name.
void TestBookingRecordReader::refusesBrokenRecords()
{
    QFETCH(QString, fault);
    QList<QStringList> record = workedExample();
    QString text;
    if (fault == "empty") {
        record.clear();
    } else if (fault == "plain text") {
        text = QStringLiteral("hello");
    } else if (fault == "no header") {
        record.removeFirst();
    } else if (fault == "header field missing") {
        // Takes out one of two neighbouring empty fields, which leaves 16 fields in place of 17.
        record[0].removeAt(11);
    } else if (fault == "no contact detail") {
        record.removeAt(1);
    } else if (fault == "contact of another booking") {
        record[1][1] = QStringLiteral("X");
    } else if (fault == "item of another booking number") {
        record[2][2] = QStringLiteral("ID999999999");
    } else if (fault == "item field too many") {
        record[2].append(QStringLiteral("."));
    } else if (fault == "item without passengers") {
        // After the adults' line is gone the child's line has moved to position 3, so the same
        // position is removed twice.
        record.removeAt(3);
        record.removeAt(3);
    } else if (fault == "passenger of another item") {
        record[4][1] = QStringLiteral("T9");
    } else if (fault == "passenger of no group") {
        record[3][4] = QStringLiteral("X");
    } else if (fault == "passenger without count") {
        record[3][5] = QStringLiteral("0");
    } else if (fault == "surcharge of another item") {
        record[5][3] = QStringLiteral("T9");
    } else if (fault == "surcharge of another booking number") {
        record[5][2] = QStringLiteral("ID999999999");
    } else if (fault == "surcharge price not a number") {
        record[5][5] = QStringLiteral("fifty");
    } else if (fault == "total is not the items' sum") {
        // Header and payment are changed together. They agree with each other and only the sum of
        // the items, 800, is against them.
        record[0][5] = QStringLiteral("750");
        record[6][14] = QStringLiteral("750");
    } else if (fault == "payment total differs") {
        record[6][14] = QStringLiteral("801");
    } else if (fault == "payment in another currency") {
        record[6][15] = QStringLiteral("3");
    } else if (fault == "no payment detail") {
        record.removeLast();
    } else if (fault == "something after the payment") {
        // A second surcharge line that would be in order before the payment, but comes after it.
        record.append(record[5]);
    } else if (fault == "no item at all") {
        // Four sub-records from position 2 go: the item, its two passenger lines and its
        // surcharge. The header, the contact and the payment stay.
        record.remove(2, 4);
    } else if (fault == "booking number not a number") {
        // Replaced in all sub-records, so that the number is the same throughout and only its form
        // is wrong.
        for (QStringList &subRecord : record)
            subRecord.replaceInStrings(QStringLiteral("ID123456789"), QStringLiteral("ID12345"));
    } else if (fault == "tour date not a date") {
        record[2][7] = QStringLiteral("14/03/2015 08:00");
    }
    // Only "plain text" has set a text by now. For "empty" the list was cleared, so the written
    // text is empty as well.
    if (text.isEmpty())
        text = written(record);
    if (fault == "last separator missing")
        text.chop(1);

    QString error;
    QVERIFY(!BookingRecordReader::read(text, &error));
    // A refusal without a reason does not count as a proper one.
    QVERIFY(!error.isEmpty());
}

// The reader works on text alone, so the tests run without an application object and cannot use an
// event loop.
QTEST_APPLESS_MAIN(TestBookingRecordReader)
#include "tst_bookingrecordreader.moc"
