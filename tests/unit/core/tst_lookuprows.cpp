// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/more/booking/CheckBookingViewModel.h"
#include "view/more/booking/ConfirmationBookingRendererComponent.h"
#include "vo/KeptBooking.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {
// Wraps the parsed object as a Record in a QVariant, the form in which setData() receives an
// entry. Text that does not parse would give an empty object and so a record without fields, not
// an error.
QVariant entry(const char *json)
{
    return QVariant::fromValue(Record::fromJson(QJsonDocument::fromJson(json).object()));
}

// An entry as the demo server's look-up answers it.
const char *const kUbud = R"json({"ref":"ID123","nama":"Ubud Rice Terraces","tgl":"14-Mar-2027",
    "pax":"2 Adults, 1 Child (aged 7)","pickup":"Hotel Tugu","pickuptime":"07:30","status":"Confirmed",
    "total":1250.5,"curr":"USD","guest":"Ms Ann Lee","email":"ann@example.com"})json";
}

// What the rows of the look-up show: an entry of the server's answer, and a
// booking kept on this device.
class TestLookupRows : public QObject
{
    Q_OBJECT

private slots:
    void entryFillsEveryLabel()
    {
        ConfirmationBookingRendererComponent component;
        QSignalSpy changed(&component, &ConfirmationBookingRendererComponent::dataChange);
        component.setData(entry(kUbud));
        // However many labels an entry fills, the change is told once.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(component.lblTour(), u"Ubud Rice Terraces"_s);
        QCOMPARE(component.lblDate(), u"14-Mar-2027"_s);
        QCOMPARE(component.lblPax(), u"2 Adults, 1 Child (aged 7)"_s);
        // The place and the time are separate fields of the entry and are joined with "at" only
        // when there is a time; the next test has a pickup without one.
        QCOMPARE(component.lblPickup(), u"Hotel Tugu at 07:30"_s);
        QCOMPARE(component.lblStatus(), u"Confirmed"_s);
        QVERIFY(component.confirmed());
        // A number is written with a thousands separator and two decimals: 1250.5 becomes
        // "1,250.50", with the currency in front.
        QCOMPARE(component.lblTotal(), u"USD 1,250.50"_s);
    }

    void anotherEntryReplacesEveryLabel_data()
    {
        QTest::addColumn<QVariant>("next");
        // The labels stand in the order tour, date, pax, pickup, status, total, the same order the
        // test collects them in.
        QTest::addColumn<QStringList>("labels");
        // A total sent as text is shown as it came, so "80" stays "80" behind its currency. In the
        // next entry there is no currency, and "ask us" stands alone.
        QTest::newRow("an entry with fewer fields")
            << entry(R"json({"nama":"Tanah Lot","status":"On request","total":"80","curr":"IDR"})json")
            << QStringList{u"Tanah Lot"_s, QString(), QString(), QString(), u"On request"_s, u"IDR 80"_s};
        QTest::newRow("a pickup without a time")
            << entry(R"json({"pickup":"Meeting point at the harbour","total":"ask us"})json")
            << QStringList{QString(), QString(), QString(), u"Meeting point at the harbour"_s, QString(), u"ask us"_s};
        // A value that holds no record must empty all six labels rather than leave the old ones.
        QTest::newRow("an element that is not an object") << QVariant(42)
                                                          << QStringList(6, QString());
    }

    void anotherEntryReplacesEveryLabel()
    {
        QFETCH(QVariant, next);
        QFETCH(QStringList, labels);
        ConfirmationBookingRendererComponent component;
        // This entry fills every label and sets the confirmed state first, so anything the second
        // entry failed to replace would show up in the comparison.
        component.setData(entry(kUbud));
        component.setData(next);
        QCOMPARE((QStringList{component.lblTour(), component.lblDate(), component.lblPax(), component.lblPickup(),
                              component.lblStatus(), component.lblTotal()}),
                 labels);
        // None of the entries has the status "Confirmed", so the state set by the first one must
        // be gone, too.
        QVERIFY(!component.confirmed());
    }

    void keptBookingRowShowsWhatWasBooked()
    {
        // One line has a date and one has none, to show both forms of a line: "date · name", and
        // the name alone without a separator.
        const KeptBooking booking = KeptBooking::make(
            u"AU798736704"_s, u"ann@example.com"_s,
            {{u"Sunset at Port Stephens"_s, u"04-Jan-2027"_s}, {u"White-Water Rafting"_s, QString()}}, 906.06,
            u"USD"_s, QDateTime(QDate(2026, 12, 24), QTime(9, 5)));
        const QVariantMap row = CheckBookingViewModel::rowOf(booking);
        QCOMPARE(row.value(u"reference"_s).toString(), u"AU798736704"_s);
        QCOMPARE(row.value(u"email"_s).toString(), u"ann@example.com"_s);
        QCOMPARE(row.value(u"lines"_s).toStringList(),
                 (QStringList{u"04-Jan-2027 · Sunset at Port Stephens"_s, u"White-Water Rafting"_s}));
        QCOMPARE(row.value(u"total"_s).toString(), u"USD 906.06"_s);
        // Hours and minutes are padded to two digits, so QTime(9, 5) reads "09:05".
        QCOMPARE(row.value(u"confirmed"_s).toString(), u"24 Dec 2026, 09:05"_s);
    }
};

QTEST_GUILESS_MAIN(TestLookupRows)
#include "tst_lookuprows.moc"
