// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "RecordingPlatform.h"
#include "business/IcsCalendar.h"
#include "view/component/BookingCalendar.h"
#include "vo/KeptBooking.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Checks the calendar export of a kept booking by having an independent parser read the file back.
// A booking of one timed and one all-day tour is exported to a temporary folder, a Python script
// turns the file into JSON, and the tests compare its events with the tours. A recording platform
// stands in for the device, so the handoff of the file can be checked without opening a calendar.
// The escaping and folding of text lines are tested directly on strings.
KeptBooking twoTourBooking()
{
    // Markup and an HTML entity in the name, as the event's summary has to come out as plain text.
    KeptBooking::Tour timed{u"<b>Ubud</b> Rice Terraces &amp; Temples"_s, u"05-Jan-2027"_s,
                            u"2 Adults, 1 Child (aged 7)"_s, u"Garden Kuta Lodge, Jl. Legian"_s, u"07:30"_s,
                            u"Confirmed"_s, 1500000};
    // With no place and no time given, this tour has to become an all-day event without a
    // location.
    KeptBooking::Tour allDay{u"Sunset at <i>Tanah Lot</i>"_s, u"07-Jan-2027"_s, u"1 Adult"_s, QString(), QString(),
                             QString(), 650000};
    return KeptBooking::make(u"WF-2027-0042"_s, u"ann.lee@example.com"_s, {timed, allDay}, 2150000, u"IDR"_s,
                             QDateTime(QDate(2026, 12, 20), QTime(10, 0)));
}

// What a real iCalendar parser makes of the file.
QJsonObject parsed(const QString &path)
{
    // If the reader is still running when this function returns, the destructor of QProcess kills
    // it.
    QProcess reader;
    reader.start(u"/usr/bin/python3"_s, {QStringLiteral(CALENDAR_READER), path});
    // False also covers a reader that could not be started or took over 60 seconds. The empty
    // object returned then makes the callers' checks on version or event count fail.
    if (!reader.waitForFinished(60000) || reader.exitCode() != 0) {
        qWarning().noquote() << reader.readAllStandardError();
        return {};
    }
    return QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
}

} // namespace

class TestBookingCalendar : public QObject
{
    Q_OBJECT

private slots:
    // The file handed to the calendar reads back, through the icalendar
    // library, as one event per tour with the fields a calendar shows.
    void aCalendarProgramReadsEveryTour()
    {
        // The folder and the file in it are deleted when this goes out of scope, so the file has
        // to be parsed before the test ends.
        QTemporaryDir folder;
        RecordingPlatform platform;
        const QString path = BookingCalendar::exportTo(twoTourBooking(), folder.path(), &platform);
        QVERIFY(!path.isEmpty());
        // Comparing the whole list also rules out a second handoff of the same file.
        QCOMPARE(platform.handoffs, QList<QUrl>{QUrl::fromLocalFile(path)});

        const QJsonObject calendar = parsed(path);
        QCOMPARE(calendar.value(u"version"_s).toString(), u"2.0"_s);
        QVERIFY(!calendar.value(u"prodid"_s).toString().isEmpty());
        const QJsonArray events = calendar.value(u"events"_s).toArray();
        QCOMPARE(events.size(), 2);

        const QJsonObject timed = events.at(0).toObject();
        QCOMPARE(timed.value(u"summary"_s).toString(), u"Ubud Rice Terraces & Temples"_s);
        QCOMPARE(timed.value(u"allDay"_s).toBool(), false);
        QCOMPARE(timed.value(u"start"_s).toString(), u"2027-01-05T07:30:00"_s);
        QCOMPARE(timed.value(u"location"_s).toString(), u"Garden Kuta Lodge, Jl. Legian"_s);
        const QString description = timed.value(u"description"_s).toString();
        QVERIFY2(description.contains(u"WF-2027-0042"_s), qPrintable(description));
        QVERIFY2(description.contains(u"2 Adults, 1 Child (aged 7)"_s), qPrintable(description));
        QVERIFY(timed.value(u"stamped"_s).toBool());

        const QJsonObject allDay = events.at(1).toObject();
        QCOMPARE(allDay.value(u"summary"_s).toString(), u"Sunset at Tanah Lot"_s);
        QCOMPARE(allDay.value(u"allDay"_s).toBool(), true);
        QCOMPARE(allDay.value(u"start"_s).toString(), u"2027-01-07"_s);
        // The end date of an all-day event is exclusive in iCalendar: a tour on 7 January ends on
        // the 8th.
        QCOMPARE(allDay.value(u"end"_s).toString(), u"2027-01-08"_s);
        QCOMPARE(allDay.value(u"location"_s).toString(), QString());

        // Calendars tell events apart by their UID; with a shared one, the second tour could
        // replace the first.
        QVERIFY(timed.value(u"uid"_s).toString() != allDay.value(u"uid"_s).toString());
    }

    // A second export of the same booking updates the calendar's events
    // instead of adding them again.
    void aSecondExportKeepsTheSameUids()
    {
        // Separate folders keep the second export from meeting the file of the first.
        QTemporaryDir first;
        QTemporaryDir second;
        RecordingPlatform platform;
        const QJsonArray once =
            parsed(BookingCalendar::exportTo(twoTourBooking(), first.path(), &platform)).value(u"events"_s).toArray();
        const QJsonArray again =
            parsed(BookingCalendar::exportTo(twoTourBooking(), second.path(), &platform)).value(u"events"_s).toArray();
        // These counts guard the loop below: if parsing failed both times, two empty arrays would
        // compare nothing and pass.
        QCOMPARE(once.size(), 2);
        QCOMPARE(again.size(), 2);
        for (int i = 0; i < once.size(); ++i)
            QCOMPARE(again.at(i).toObject().value(u"uid"_s), once.at(i).toObject().value(u"uid"_s));
    }

    void escapesAndFoldsTextValues_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("escaped");
        // In C++ source each backslash is doubled: the text a,b;c\d has to become a\,b\;c\\d.
        QTest::newRow("separators") << u"a,b;c\\d"_s << u"a\\,b\\;c\\\\d"_s;
        // CR LF counts as one line end, so it gives a single \n and not two.
        QTest::newRow("line ends") << u"one\r\ntwo\nthree"_s << u"one\\ntwo\\nthree"_s;
        QTest::newRow("control") << u"tab\there"_s << u"tab here"_s;
    }
    void escapesAndFoldsTextValues()
    {
        QFETCH(QString, text);
        QFETCH(QString, escaped);
        QCOMPARE(IcsCalendar::escapedText(text), escaped);
    }

    // No line over 75 octets, and no character cut in two.
    void foldsLongLinesBetweenCharacters()
    {
        // Two-octet letters, then characters of four octets (surrogate pairs).
        const QString line = u"SUMMARY:"_s + QString(40, QChar(0x00E9)) + u"🌴"_s.repeated(12);
        // The line is 8 + 40 * 2 + 12 * 4 = 136 octets but only 8 + 40 + 24 = 72 UTF-16 units.
        // Folding by QString length would see less than 75 and leave it whole, which the check on
        // the number of lines catches.
        const QString folded = IcsCalendar::folded(line);
        const QStringList lines = folded.split(u"\r\n"_s);
        QVERIFY(lines.size() > 1);
        QString unfolded;
        for (int i = 0; i < lines.size(); ++i) {
            // The blank that opens a continuation line counts towards its 75 octets; the CR LF,
            // removed by the split, does not.
            QVERIFY2(lines.at(i).toUtf8().size() <= 75, qPrintable(lines.at(i)));
            if (i > 0)
                QVERIFY(lines.at(i).startsWith(u' '));
            // Just the one blank added by the fold is dropped, so blanks belonging to the text
            // would survive.
            unfolded += i > 0 ? lines.at(i).mid(1) : lines.at(i);
        }
        QCOMPARE(unfolded, line);
    }
};

QTEST_MAIN(TestBookingCalendar)
#include "tst_bookingcalendar.moc"
