// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "task/WireFormat.h"

#include <QLocale>
#include <QTest>

using namespace Qt::StringLiterals;

// Checks the text forms that WireFormat gives dates, times, numbers and coordinates, and its
// reading of server dates, while the default locale is German. Qt Test runs the locale setup
// first, then calls each test function once per row that the matching _data function adds. A row
// streams its values in the order the columns were added, with the same types, and QFETCH picks
// them up by column name. Text comparisons are exact, so padding, sign and letter case all count.
class TestWireFormat : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test function, so the locale holds for every row.
    // German makes a locale slip visible: December would shorten to "Dez" and 1.5 would be written
    // "1,5".
    void initTestCase()
    {
        // Wire texts must not follow the device's language.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }

    void dates_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("availability");
        QTest::addColumn<QString>("iso");

        // Padding differs by form: availabilityDate leaves the month bare but pads the day, so 5
        // January gives 1/05/2015, while isoDate pads both.
        QTest::newRow("single-digit month and day") << QDate(2015, 1, 5) << u"2015-Jan-05"_s << u"1/05/2015"_s
                                                    << u"2015-01-05"_s;
        QTest::newRow("two-digit month") << QDate(2026, 12, 31) << u"2026-Dec-31"_s << u"12/31/2026"_s
                                         << u"2026-12-31"_s;
        QTest::newRow("March, German 'Mär'") << QDate(2027, 3, 20) << u"2027-Mar-20"_s << u"3/20/2027"_s
                                             << u"2027-03-20"_s;
        QTest::newRow("May, same in every form") << QDate(2027, 5, 1) << u"2027-May-01"_s << u"5/01/2027"_s
                                                 << u"2027-05-01"_s;
    }

    void dates()
    {
        QFETCH(QDate, date);
        QFETCH(QString, search);
        QFETCH(QString, availability);
        QFETCH(QString, iso);
        // A failed QCOMPARE returns from the function, so the later forms go unchecked for that
        // row.
        QCOMPARE(WireFormat::searchDate(date), search);
        QCOMPARE(WireFormat::availabilityDate(date), availability);
        QCOMPARE(WireFormat::isoDate(date), iso);
    }

    void isoDateTime_data()
    {
        QTest::addColumn<QDateTime>("dateTime");
        QTest::addColumn<QString>("text");

        // Hour 14 tells a 24-hour clock from a 12-hour one, and minute 7 and second 9 show the
        // zero padding.
        QTest::newRow("afternoon, 24-hour clock")
            << QDateTime(QDate(2027, 1, 5), QTime(14, 7, 9)) << u"2027-01-05 14:07:09"_s;
        QTest::newRow("midnight") << QDateTime(QDate(2027, 11, 30), QTime(0, 0, 0)) << u"2027-11-30 00:00:00"_s;
    }

    void isoDateTime()
    {
        QFETCH(QDateTime, dateTime);
        QFETCH(QString, text);
        QCOMPARE(WireFormat::isoDateTime(dateTime), text);
    }

    void parseServerDate_data()
    {
        QTest::addColumn<QString>("tgl");
        QTest::addColumn<QDate>("date");

        QTest::newRow("two-digit day") << u"05-Jan-2027"_s << QDate(2027, 1, 5);
        QTest::newRow("one-digit day") << u"5-Jan-2027"_s << QDate(2027, 1, 5);
        QTest::newRow("last month") << u"31-Dec-2026"_s << QDate(2026, 12, 31);
        QTest::newRow("leap day") << u"29-Feb-2028"_s << QDate(2028, 2, 29);
        // A default-built QDate is null and marks text that must be refused. 2027 is not a leap
        // year, so the day must not roll over to 1 March.
        QTest::newRow("no leap day") << u"29-Feb-2027"_s << QDate();
        QTest::newRow("day out of range") << u"32-Jan-2027"_s << QDate();
        QTest::newRow("day zero") << u"00-Jan-2027"_s << QDate();
        QTest::newRow("lower-case month") << u"05-jan-2027"_s << QDate();
        QTest::newRow("upper-case month") << u"05-JAN-2027"_s << QDate();
        QTest::newRow("full month name") << u"05-January-2027"_s << QDate();
        QTest::newRow("numeric month") << u"05-01-2027"_s << QDate();
        QTest::newRow("two-digit year") << u"05-Jan-27"_s << QDate();
        QTest::newRow("year-first") << u"2027-Jan-05"_s << QDate();
        QTest::newRow("trailing space") << u"05-Jan-2027 "_s << QDate();
        QTest::newRow("signed day") << u"+5-Jan-2027"_s << QDate();
        QTest::newRow("extra piece") << u"05-Jan-2027-1"_s << QDate();
        QTest::newRow("empty") << QString() << QDate();
    }

    void parseServerDate()
    {
        QFETCH(QString, tgl);
        QFETCH(QDate, date);
        QCOMPARE(WireFormat::parseServerDate(tgl), date);
    }

    void number_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");

        QTest::newRow("integer") << 2.0 << u"2"_s;
        QTest::newRow("zero") << 0.0 << u"0"_s;
        // Negative zero equals zero in a comparison but keeps its sign bit, which plain formatting
        // can print as "-0".
        QTest::newRow("negative zero") << -0.0 << u"0"_s;
        QTest::newRow("negative integer") << -3.0 << u"-3"_s;
        QTest::newRow("fraction") << 1.5 << u"1.5"_s;
        // In binary doubles this sum is not the double nearest 0.3, so shortening it to "0.3"
        // would read back as a different value.
        QTest::newRow("shortest text that reads back exactly") << 0.1 + 0.2 << u"0.30000000000000004"_s;
        QTest::newRow("short fraction") << 1234567.25 << u"1234567.25"_s;
        QTest::newRow("large, no grouping") << 1250000.0 << u"1250000"_s;
        QTest::newRow("huge, no exponent") << 1e21 << u"1000000000000000000000"_s;
        QTest::newRow("tiny, no exponent") << 0.00001 << u"0.00001"_s;
    }

    void number()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(WireFormat::number(value), text);
    }

    void coordinate_data()
    {
        QTest::addColumn<double>("degrees");
        QTest::addColumn<QString>("text");

        QTest::newRow("south, six decimals") << -8.5069 << u"-8.506900"_s;
        QTest::newRow("east of 100") << 115.2625 << u"115.262500"_s;
        QTest::newRow("rounded at the sixth decimal") << 98.3923456 << u"98.392346"_s;
        QTest::newRow("whole degree") << 10.0 << u"10.000000"_s;
        QTest::newRow("zero") << 0.0 << u"0.000000"_s;
        // At six decimals this becomes zero, so the sign has to follow the rounded value, not the
        // input. The next row, one unit in the last decimal, must keep its minus.
        QTest::newRow("rounds to zero from below, no sign") << -0.0000001 << u"0.000000"_s;
        QTest::newRow("just south of the equator keeps its sign") << -0.000001 << u"-0.000001"_s;
        QTest::newRow("the antimeridian") << -180.0 << u"-180.000000"_s;
    }

    void coordinate()
    {
        QFETCH(double, degrees);
        QFETCH(QString, text);
        QCOMPARE(WireFormat::coordinate(degrees), text);
    }
};

// Runs the tests under QCoreApplication, so no display is needed. The moc include below is
// required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestWireFormat)
#include "tst_wireformat.moc"
