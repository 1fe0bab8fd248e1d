// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

// Bookings end to end against the server: a record in the form of the worked
// example, priced and surcharged by the server itself, is stored, found again
// (also after a restart) and its voucher queued; no card secret reaches the
// database; broken records, and records that are not at the server's own
// price, store nothing.
#include "DemoServer.h"
#include "ServerTestClient.h"

#include <QFile>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// Written in groups of four, as a person would type it. The test for card secrets looks for it
// with and without the blanks.
const QString cardNumber = QStringLiteral("4556 7375 8689 9855");
const QString securityCode = QStringLiteral("731");
// The plus sign only survives a link when it is encoded, and the capitals let the lookup show that
// case does not matter.
const QString email = QStringLiteral("Ann.Lee+tours@example.com");
const QString bookingId = QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF");

QString encoded(const QString &value)
{
    // Encodes the bars, blanks, ampersands and equals signs of a record, so that the whole of it
    // stays one value of the link.
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QString number(double value)
{
    // The shortest form that reads back as the same number: 750.0 becomes "750", 200.5 stays
    // "200.5" and an added 0.004 is not rounded away. The C locale keeps the decimal point
    // whatever the machine's language is.
    return QLocale::c().toString(value, 'f', QLocale::FloatingPointShortest);
}

// Fills in a value after the first occurrence of key: "dt=&email=" with the key "dt=" and the
// value "x" gives "dt=x&email=". The key has to be in the link, since its absence is not reported,
// and the value must already be encoded.
QString insertedAfter(const QString &link, const QString &key, const QString &value)
{
    QString edited = link;
    return edited.insert(edited.indexOf(key) + key.size(), value);
}

bool compulsory(const QJsonValue &surcharge)
{
    // The server's answer has the word "True" here and not a JSON boolean, so it is compared as
    // text.
    return surcharge[QStringLiteral("mandatory")] == QStringLiteral("True");
}

// What the server asked for the party in one currency.
struct Quote
{
    // Stays 0 when the server does not list the currency; the tests on totals ask for more than 0
    // before they use it.
    int currencyIdx = 0;
    QString currency;
    double gtSell = 0;
    QJsonArray surcharges;
};

// What one item of a record says it costs: its price and its surcharge
// lines, each line with the price it states.
struct ItemPricing
{
    double price = 0;
    QJsonArray surcharges;
};

} // namespace

// Server and client both live in this process. init() gives each test, and each data row, an empty
// database, a new server and a freshly chosen tour, so a row can count on finding only its own
// booking.
class TestDemoBooking : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void workedExampleIsStoredAndFound();
    void noCardSecretInTheDatabase();
    void bookingsSurviveARestart();
    void sameReferenceTwiceIsRefused();
    void brokenRecordsStoreNothing_data();
    void brokenRecordsStoreNothing();
    void voucherResendIsQueued();
    void totalsAreHeldToTheServersPrice_data();
    void totalsAreHeldToTheServersPrice();

private:
    // Chooses a per-person tour with a compulsory and an optional surcharge
    // and a bookable date next month, and asks the server for the party's
    // price, surcharges and a pickup.
    void prepareBooking();
    bool chooseTour(const QJsonObject &country);
    // Also used while a tour is still being looked for, so it has to work before m_date is set.
    QJsonArray surchargesFor(const QJsonObject &tour, const QString &currency);
    // The price and surcharges of two adults and a child of seven.
    Quote quote(const QString &currency);
    // The record of one item at the server's price, with every surcharge.
    QString record(const QString &reference) const;
    // The general form, for records whose prices or surcharge lines are not those of the server.
    QString record(const QString &reference, int currencyIdx, const QList<ItemPricing> &items) const;
    ServerTestClient::Reply book(const QString &record);
    ServerTestClient::Reply bookWithSaveLink(const QString &record, const QString &address);
    QJsonArray lookup(const QString &reference, const QString &address);
    int count(const QString &table);
    void restart();

    // One directory for the whole run; only the database in it is replaced between tests.
    QTemporaryDir m_dir;
    std::unique_ptr<DemoServer> m_server;
    ServerTestClient m_client;
    QJsonObject m_tour;
    QJsonObject m_detail;
    // An empty m_date also tells prepareBooking() that no tour has been found yet.
    QJsonObject m_date;
    QJsonObject m_pickup;
    Quote m_quote;
    // The country's prefix, with which the tests begin their booking numbers.
    QString m_intl;
};

void TestDemoBooking::init()
{
    QVERIFY(m_dir.isValid());
    // The result is not looked at, because before the first test there is no such file. cleanup()
    // has stopped the previous server by now.
    QFile::remove(m_dir.filePath(QStringLiteral("bookings.sqlite")));
    restart();
    prepareBooking();
}

// Drops the connection that count() or the test for card secrets opened, so that the next test
// does not go on reading the deleted file. The queries and database objects on it were local to
// their functions, and Qt wants them gone before the connection is removed.
void TestDemoBooking::cleanup()
{
    m_server.reset();
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
}

void TestDemoBooking::restart()
{
    // The old server is destroyed before a new one is made, so the two never have the database
    // open at the same time.
    m_server.reset();
    m_server = std::make_unique<DemoServer>();
    DemoServer::Options options;
    options.databasePath = m_dir.filePath(QStringLiteral("bookings.sqlite"));
    // A failing check in a helper returns from the helper alone; Qt Test has noted the failure,
    // but the caller goes on with its next line.
    QVERIFY2(m_server->start(options), qPrintable(m_server->errorString()));
}

// Needs a running server. The order matters: the tour and its date come first, since the price,
// the surcharges and the pickup are all asked for that tour.
void TestDemoBooking::prepareBooking()
{
    // Left over from the test before, a date would end the search below before it began and would
    // also be used in the links for surcharges.
    m_date = QJsonObject();
    m_pickup = QJsonObject();
    const QString base = m_server->baseUrl().toString();
    // The second country first, as ever; the others when it has no such tour.
    const QJsonArray countries = m_client.get(base + QStringLiteral("master.ashx?act=country")).array();
    // Counts from 1 and takes the remainder, so four countries are visited as 1, 2, 3, 0. With an
    // empty list the loop is not entered, and there is no division by zero.
    for (qsizetype i = 1; i <= countries.size() && m_date.isEmpty(); ++i) {
        const QJsonObject country = countries.at(i % countries.size()).toObject();
        if (chooseTour(country))
            m_intl = country[QStringLiteral("intl")].toString();
    }
    QVERIFY(!m_date.isEmpty());

    m_quote = quote(QStringLiteral("IDR"));
    QVERIFY(m_quote.gtSell > 0);
    const QString sub = m_tour[QStringLiteral("idx_sub")].toString();
    const QString idx = m_tour[QStringLiteral("idx_excur")].toString();
    for (const QJsonValue &pickup : m_client.get(base + QStringLiteral("msexcursion.ashx?act=pickup&idx_excur=") + idx
                                                 + QStringLiteral("&idx_sub=") + encoded(sub) + QStringLiteral("&t_find="))
                                        .array()) {
        // Takes the first pickup of status 2, the status that the worked example has as well. Its
        // place and time go into the item line of each record.
        if (pickup[QStringLiteral("status")].toInt() == 2) {
            m_pickup = pickup.toObject();
            break;
        }
    }
    QVERIFY(!m_pickup.isEmpty());
}

// Looks through the first page of tours of each state and stops at the first that fits. The
// members are set together and only on success, so a false leaves them as they were.
bool TestDemoBooking::chooseTour(const QJsonObject &country)
{
    const QJsonArray states = m_client.get(country[QStringLiteral("link_state")].toString()).array();
    const QDate today = QDate::currentDate();
    // Starts from the first of the month, so the length of the month plays no part: any day in
    // December gives 1 January of the next year.
    const QDate nextMonth = QDate(today.year(), today.month(), 1).addMonths(1);
    for (const QJsonValue &state : states) {
        const QJsonArray tours = m_client.get(state[QStringLiteral("linksearch")].toString() + QStringLiteral("&page=1"))
                                     .object()[QStringLiteral("data")]
                                     .toArray();
        for (const QJsonValue &tour : tours) {
            const QJsonArray surcharges = surchargesFor(tour.toObject(), QStringLiteral("IDR"));
            // Both kinds of surcharge must be present, because the rows on totals leave out one
            // kind or the other. A tour with no surcharge at all is passed over too, since
            // none_of() is true for an empty list.
            if (std::none_of(surcharges.begin(), surcharges.end(), compulsory)
                || std::all_of(surcharges.begin(), surcharges.end(), compulsory))
                continue;
            const QJsonObject detail = m_client.get(tour[QStringLiteral("linkdetail")].toString()).array().first().toObject();
            QString availability = detail[QStringLiteral("link_availability")].toString();
            // The date is expected as the fourth part of the link, counted between ampersands. It
            // is exchanged whole, so a link with its parts in another order would lose something
            // else.
            const QString piece = availability.split(u'&').at(3);
            availability.replace(piece, QStringLiteral("t_date=") + QLocale::c().toString(nextMonth, QStringLiteral("M/dd/yyyy")));
            for (const QJsonValue &date : m_client.get(availability).array()) {
                const QJsonArray pax = m_client.get(date[QStringLiteral("linkmaxpax")].toString()).array();
                // The date must have status 1 and allocation PP, and the second age group must
                // include a child of seven, since the records name one.
                if (date[QStringLiteral("status")] != QStringLiteral("1") || date[QStringLiteral("type_allocation")] != QStringLiteral("PP")
                    || pax[1][QStringLiteral("agefrom")].toInt() > 7 || pax[1][QStringLiteral("ageto")].toInt() < 7)
                    continue;
                m_tour = tour.toObject();
                m_detail = detail;
                m_date = date.toObject();
                return true;
            }
        }
    }
    return false;
}

// Before a date is chosen the link carries today's; afterwards it carries the tour's, read from a
// form such as 14-Mar-2015. The C locale keeps the month names English on any machine.
QJsonArray TestDemoBooking::surchargesFor(const QJsonObject &tour, const QString &currency)
{
    // Surcharges do not depend on the day; the date only completes the link.
    const QDate day = m_date.isEmpty()
        ? QDate::currentDate()
        : QLocale::c().toDate(m_date[QStringLiteral("tgl")].toString(), QStringLiteral("dd-MMM-yyyy"));
    return m_client.get(m_server->baseUrl().toString() + QStringLiteral("msexcursion.ashx?act=surcharge&idx_excur=")
                        + tour[QStringLiteral("idx_excur")].toString() + QStringLiteral("&idx_sub=")
                        + encoded(tour[QStringLiteral("idx_sub")].toString()) + QStringLiteral("&curr=") + currency
                        + QStringLiteral("&t_tour=") + encoded(QLocale::c().toString(day, QStringLiteral("M/dd/yyyy")))
                        + QStringLiteral("&pax_a=2&pax_c=1"))
        .array();
}

// Needs m_tour and m_date. The price and the surcharges are asked separately, and gtSell does not
// include the surcharges.
Quote TestDemoBooking::quote(const QString &currency)
{
    Quote quote;
    quote.currency = currency;
    for (const QJsonValue &entry : m_client.get(m_server->baseUrl().toString() + QStringLiteral("master.ashx?act=curr")).array()) {
        if (entry[QStringLiteral("code")].toString() == currency)
            quote.currencyIdx = entry[QStringLiteral("idx")].toInt();
    }
    const QDate day = QLocale::c().toDate(m_date[QStringLiteral("tgl")].toString(), QStringLiteral("dd-MMM-yyyy"));
    const QString sub = m_tour[QStringLiteral("idx_sub")].toString();
    // Two short records in one text, for the adults and the child. With made-up values:
    // ~|2026-04-14|1201|.|A|2|0|IDR|~|2026-04-14|1201|.|C|1|7|IDR|. A tour without a sub-tour gets
    // a full stop in that place.
    const QString records = QStringLiteral("~|%1|%2|%3|A|2|0|%4|~|%1|%2|%3|C|1|7|%4|")
                                .arg(QLocale::c().toString(day, QStringLiteral("yyyy-MM-dd")),
                                     m_tour[QStringLiteral("idx_excur")].toString(),
                                     sub.isEmpty() ? QStringLiteral(".") : sub, currency);
    // An answer without gt_sell reads as 0, which the callers refuse before they use the quote.
    quote.gtSell = m_client.get(insertedAfter(m_date[QStringLiteral("linkpricepax")].toString(), QStringLiteral("&rq_text="),
                                              encoded(records)))
                       .object()[QStringLiteral("gt_sell")]
                       .toDouble();
    quote.surcharges = surchargesFor(m_tour, currency);
    return quote;
}

QString TestDemoBooking::record(const QString &reference) const
{
    return record(reference, m_quote.currencyIdx, {{m_quote.gtSell, m_quote.surcharges}});
}

// The worked example's form: header, contact, per item an adults' line, a
// child's line and its surcharge lines, then the payment detail.
QString TestDemoBooking::record(const QString &reference, int currencyIdx, const QList<ItemPricing> &items) const
{
    const QString d = QStringLiteral("2026-03-01 10:20:30");
    const QString &b = bookingId;
    // The four fields that close each sub-record: who and when, twice over.
    const QString tail = QStringLiteral("GUEST|%1|GUEST|%1|").arg(d);
    const QString currency = QString::number(currencyIdx);
    const QDate day = QLocale::c().toDate(m_date[QStringLiteral("tgl")].toString(), QStringLiteral("dd-MMM-yyyy"));
    const QString linkdetail = m_tour[QStringLiteral("linkdetail")].toString();
    // Takes what stands between "comp:" and the next ampersand: "comp:77&x=1" gives 77.
    const QString company = linkdetail.section(QStringLiteral("comp:"), 1).section(u'&', 0, 0);
    const QString sub = m_tour[QStringLiteral("idx_sub")].toString();
    const QString unit = number(m_date[QStringLiteral("price")].toDouble());
    // The total is summed while the lines are built, which is why the header, although it comes
    // first in the record, is put together last.
    double total = 0;
    QString lines;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const ItemPricing &item = items[i];
        // Each item gets its own number by counting down from FF: the first ends in FF, the second
        // in FE. The passenger and surcharge lines repeat it to show which item they belong to.
        const QString t = QStringLiteral("7F9619FF-8B86-D011-B42D-00C04FC964%1").arg(0xff - i, 2, 16).toUpper();
        // The item's price stands on both passenger lines but is added to the total once.
        const QString price = number(item.price);
        total += item.price;
        lines += QStringLiteral("~H|%1|%2|%3|%4|%5|.|%6 %7|%8|.|.|.|.|.no nuts|0|.|PR|%9|.|.|0|")
                     .arg(b, reference, company, m_tour[QStringLiteral("idx_excur")].toString(),
                          sub.isEmpty() ? QStringLiteral(".") : sub, QLocale::c().toString(day, QStringLiteral("yyyy-MM-dd")),
                          m_pickup[QStringLiteral("pickuptime")].toString(), m_pickup[QStringLiteral("idx_htl")].toString(), t)
            + tail + QStringLiteral("~I|%1|%2|.|A|2|0|.|.|%3|%4|.|.|%5|R2|").arg(t, b, unit, currency, price) + tail
            + QStringLiteral("~I|%1|%2|.|C|1|7|.|.|%3|%4|.|.|%5|R3|").arg(t, b, unit, currency, price) + tail;
        for (const QJsonValue &surcharge : item.surcharges) {
            // The price comes from the surcharge handed in, so a test that changes it there
            // changes the line and the total alike.
            total += surcharge[QStringLiteral("price")].toDouble();
            lines += QStringLiteral("~S|%1|%2|%3|%4|%5|R4|").arg(b, reference, t, surcharge[QStringLiteral("idx_surcharge")].toString(),
                                                                number(surcharge[QStringLiteral("price")].toDouble()))
                + tail;
        }
    }
    // The header and the payment carry the same total and the same currency. Tests that need them
    // to disagree with the items edit the finished text.
    return QStringLiteral("~INSERT_MFExcursionHeader|%1|%2|%2|%3|%4|GUEST|R|%5|C|HEADOFFICE|.|.|").arg(reference, d, currency, number(total), b)
        + tail
        + QStringLiteral("~INSERT_MFExcursionContactDetail|%1|%2|MR|Ann|Lee|%3|%3|.|555|.|R1|").arg(b, reference, email)
        + tail + lines
        + QStringLiteral("~MFExcursionPaymentDetail|%1|%2|cc|Ann Lee|Jl. Raya 1|.|Indonesia|Bali|80361|Visa|%3|12 2030|%4|%5|%6|.|R5|")
              .arg(b, reference, cardNumber, securityCode, number(total), currency)
        + tail;
}

ServerTestClient::Reply TestDemoBooking::book(const QString &record)
{
    return bookWithSaveLink(record, email);
}

ServerTestClient::Reply TestDemoBooking::bookWithSaveLink(const QString &record, const QString &address)
{
    // The record goes in first and the address second. The search for "email=" cannot stop inside
    // the record, because its equals signs are encoded. An empty address leaves that part of the
    // link empty.
    const QString link = m_detail[QStringLiteral("linksave")].toString();
    return m_client.get(insertedAfter(insertedAfter(link, QStringLiteral("dt="), encoded(record)), QStringLiteral("email="),
                                      encoded(address)));
}

QJsonArray TestDemoBooking::lookup(const QString &reference, const QString &address)
{
    // Asks for baseUrl() at each call, so it also reaches a server that restart() has just made.
    return m_client.get(m_server->baseUrl().toString() + QStringLiteral("master.ashx?act=review&ref=") + encoded(reference)
                        + QStringLiteral("&email=") + encoded(address))
        .array();
}

// Reads the database through a connection of its own, beside the server, so the tests see what was
// stored and not what the server says about it.
int TestDemoBooking::count(const QString &table)
{
    // The connection is kept from one call to the next within a test; adding it again under the
    // same name would replace the one in use.
    QSqlDatabase database = QSqlDatabase::contains(QStringLiteral("check"))
        ? QSqlDatabase::database(QStringLiteral("check"))
        : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
    database.setDatabaseName(m_dir.filePath(QStringLiteral("bookings.sqlite")));
    if (!database.isOpen())
        database.open();
    QSqlQuery query(database);
    query.exec(QStringLiteral("SELECT count(*) FROM ") + table);
    // -1 for a failed query, so that a missing table is not taken for an empty one.
    return query.next() ? query.value(0).toInt() : -1;
}

void TestDemoBooking::workedExampleIsStoredAndFound()
{
    const QString reference = m_intl + QStringLiteral("123456789");
    const ServerTestClient::Reply reply = book(record(reference));
    QCOMPARE(reply.status, 200);
    const QString message = reply.array().first()[QStringLiteral("msg")].toString();
    QVERIFY2(message.contains(reference), qPrintable(message));

    // The address is looked up in capitals although it was booked in mixed case, so the comparison
    // has to ignore case.
    const QJsonArray rows = lookup(reference, email.toUpper());
    QCOMPARE(rows.size(), 1);
    const QJsonObject row = rows.first().toObject();
    QCOMPARE(row[QStringLiteral("ref")].toString(), reference);
    QCOMPARE(row[QStringLiteral("nama")], m_detail[QStringLiteral("nama")]);
    QCOMPARE(row[QStringLiteral("tgl")], m_date[QStringLiteral("tgl")]);
    QCOMPARE(row[QStringLiteral("pax")].toString(), QStringLiteral("2 Adults, 1 Child (aged 7)"));
    QCOMPARE(row[QStringLiteral("pickup")], m_pickup[QStringLiteral("pickup")]);
    QCOMPARE(row[QStringLiteral("pickuptime")], m_pickup[QStringLiteral("pickuptime")]);
    QCOMPARE(row[QStringLiteral("status")].toString(), QStringLiteral("Confirmed"));
    QCOMPARE(row[QStringLiteral("note")].toString(), QStringLiteral("no nuts"));
    // Worked out from the server's quote and not from the record's text: the party's price and
    // each surcharge once.
    double total = m_quote.gtSell;
    for (const QJsonValue &surcharge : m_quote.surcharges)
        total += surcharge[QStringLiteral("price")].toDouble();
    QCOMPARE(row[QStringLiteral("total")].toDouble(), total);
    QCOMPARE(row[QStringLiteral("curr")].toString(), QStringLiteral("IDR"));

    // The right number with another address finds nothing, and neither does the right address with
    // another number.
    QVERIFY(lookup(reference, QStringLiteral("someone.else@example.com")).isEmpty());
    QVERIFY(lookup(m_intl + QStringLiteral("000000000"), email).isEmpty());
    // One row for each age group and not for each person: two adults make one row, the child the
    // other.
    QCOMPARE(count(QStringLiteral("booking_travellers")), 2);
    QCOMPARE(count(QStringLiteral("booking_surcharges")), int(m_quote.surcharges.size()));
}

void TestDemoBooking::noCardSecretInTheDatabase()
{
    QCOMPARE(book(record(m_intl + QStringLiteral("555000111"))).status, 200);
    // Stops the server so that it has closed the database before the file is read as plain bytes.
    m_server.reset();

    QFile file(m_dir.filePath(QStringLiteral("bookings.sqlite")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Shows first that the booking can be found in these bytes at all; without it the three
    // searches that follow would also pass on an empty file.
    QVERIFY(bytes.contains("9855"));
    QVERIFY(!bytes.contains(cardNumber.toLatin1()));
    QVERIFY(!bytes.contains(QString(cardNumber).remove(u' ').toLatin1()));
    // The middle of the number on its own, in case only a part of it was kept.
    QVERIFY(!bytes.contains("7375 8689"));

    // The security code has three digits, which may well turn up inside a date or a price. It is
    // therefore not searched for in the bytes but compared with each stored value as a whole.
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
    database.setDatabaseName(file.fileName());
    QVERIFY(database.open());
    QSqlQuery tables(database);
    // The table names come from the database itself, so a table added later is looked through as
    // well.
    QVERIFY(tables.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")));
    int values = 0;
    while (tables.next()) {
        QSqlQuery rows(database);
        QVERIFY(rows.exec(QStringLiteral("SELECT * FROM \"%1\"").arg(tables.value(0).toString())));
        while (rows.next()) {
            for (int column = 0; column < rows.record().count(); ++column, ++values)
                QVERIFY2(rows.value(column).toString() != securityCode, qPrintable(tables.value(0).toString()));
        }
    }
    // Makes sure that the loops had something to compare and did not run over empty tables.
    QVERIFY(values > 100);
    QSqlQuery card(database);
    QVERIFY(card.exec(QStringLiteral("SELECT card_type, card_last_four, card_expiry FROM bookings")));
    QVERIFY(card.next());
    QCOMPARE(card.value(0).toString(), QStringLiteral("Visa"));
    QCOMPARE(card.value(1).toString(), QStringLiteral("9855"));
    QCOMPARE(card.value(2).toString(), QStringLiteral("12 2030"));
}

// The new server is given the same file and nothing else of the old one, so the booking can only
// come from the database.
void TestDemoBooking::bookingsSurviveARestart()
{
    const QString reference = m_intl + QStringLiteral("246813579");
    QCOMPARE(book(record(reference)).status, 200);
    restart();
    QCOMPARE(lookup(reference, email).size(), 1);
    QCOMPARE(count(QStringLiteral("bookings")), 1);
}

void TestDemoBooking::sameReferenceTwiceIsRefused()
{
    const QString reference = m_intl + QStringLiteral("111222333");
    QCOMPARE(book(record(reference)).status, 200);
    const ServerTestClient::Reply again = book(record(reference));
    // The repeated number is answered as a conflict, and the counts show that the first booking
    // stays and gains no second item.
    QCOMPARE(again.status, 409);
    QVERIFY(again.object().contains(QStringLiteral("error")));
    QCOMPARE(count(QStringLiteral("bookings")), 1);
    QCOMPARE(count(QStringLiteral("booking_items")), 1);
}

// fault chooses the change made to a good record and reason is a part of the error text. Checking
// the text shows that the record was refused for this fault and not for another.
void TestDemoBooking::brokenRecordsStoreNothing_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("reason");
    QTest::newRow("total not what the items say") << "total" << "not what the items add up to";
    QTest::newRow("booking number changes on the way") << "number" << "another booking number";
    QTest::newRow("a tour that does not exist") << "tour" << "no tour 99999";
    QTest::newRow("a surcharge the tour does not have") << "surcharge" << "the tour has no surcharge 99999";
    QTest::newRow("no e-mail address anywhere") << "email" << "e-mail address is needed";
    QTest::newRow("not a booking record") << "garbage" << "starts with";
}

void TestDemoBooking::brokenRecordsStoreNothing()
{
    QFETCH(QString, fault);
    QFETCH(QString, reason);
    const QString reference = m_intl + QStringLiteral("987654321");
    QString text = record(reference);
    QString address = email;
    if (fault == QLatin1String("total")) {
        // Header and payment agree with each other, not with the items.
        const QString total = text.section(u'~', 1, 1).split(u'|').at(5);
        // Adds a digit at the end: a total of 750 becomes 7501.
        const QString wrong = total + QStringLiteral("1");
        // Both patterns expect the currency number 1, before the total in the header and after it
        // in the payment. With another number nothing would be replaced, the record would be
        // stored and the row would fail.
        text.replace(QStringLiteral("|1|") + total + QStringLiteral("|GUEST|R|"), QStringLiteral("|1|") + wrong + QStringLiteral("|GUEST|R|"));
        text.replace(u'|' + total + QStringLiteral("|1|.|R5|"), u'|' + wrong + QStringLiteral("|1|.|R5|"));
    } else if (fault == QLatin1String("number")) {
        // Only the item line gets the other number; the header, the contact and the surcharges
        // keep the right one.
        text.replace(QStringLiteral("~H|%1|%2|").arg(bookingId, reference),
                     QStringLiteral("~H|%1|%2|").arg(bookingId, m_intl + QStringLiteral("000000001")));
    } else if (fault == QLatin1String("tour")) {
        text.replace(u'|' + m_tour[QStringLiteral("idx_excur")].toString() + u'|', QStringLiteral("|99999|"));
    } else if (fault == QLatin1String("surcharge")) {
        const QString first = m_quote.surcharges.first()[QStringLiteral("idx_surcharge")].toString();
        // The pattern is the end of the first item's number followed by the surcharge's own, which
        // occurs together only in a surcharge line.
        text.replace(QStringLiteral("C964FF|%1|").arg(first), QStringLiteral("C964FF|99999|"));
    } else if (fault == QLatin1String("email")) {
        // The address is taken out of the contact line and also out of the save link, since either
        // could supply it.
        text.replace(email, QStringLiteral("."));
        address.clear();
    } else {
        text = QStringLiteral("INSERT INTO bookings VALUES ('x')");
    }
    // The broken text takes the same way as a good booking, through the server's own save link.
    const ServerTestClient::Reply reply = bookWithSaveLink(text, address);
    QCOMPARE(reply.status, 400);
    const QString error = reply.object()[QStringLiteral("error")].toString();
    QVERIFY2(error.contains(reason), qPrintable(error));
    QCOMPARE(count(QStringLiteral("bookings")), 0);
    QCOMPARE(count(QStringLiteral("booking_items")), 0);
    QVERIFY(lookup(reference, email).isEmpty());
}

void TestDemoBooking::voucherResendIsQueued()
{
    const QString reference = m_intl + QStringLiteral("135792468");
    QCOMPARE(book(record(reference)).status, 200);
    // Holds the reference by reference and must not outlive this test.
    const auto resend = [this, &reference](const QString &address) {
        // E-mail address before reference, as the app sends it.
        return m_client.get(m_server->baseUrl().toString() + QStringLiteral("master.ashx?act=voucher&email=")
                            + encoded(address) + QStringLiteral("&ref=") + encoded(reference));
    };
    const ServerTestClient::Reply sent = resend(email);
    QCOMPARE(sent.status, 200);
    QVERIFY(sent.array().first()[QStringLiteral("sent")].toBool());
    QCOMPARE(count(QStringLiteral("outbox")), 1);

    const ServerTestClient::Reply refused = resend(QStringLiteral("intruder@example.com"));
    // A wrong address is also answered with 200, and only "sent" differs. The outbox shows that no
    // second voucher was queued.
    QCOMPARE(refused.status, 200);
    QVERIFY(!refused.array().first()[QStringLiteral("sent")].toBool());
    QCOMPARE(count(QStringLiteral("outbox")), 1);
}

void TestDemoBooking::totalsAreHeldToTheServersPrice_data()
{
    QTest::addColumn<QString>("currency");
    QTest::addColumn<int>("items");
    QTest::addColumn<QString>("lines");     // the surcharge lines of each item
    QTest::addColumn<QVariant>("price");    // each item's price; none: the server's
    QTest::addColumn<double>("shift");      // added to each item's price
    QTest::addColumn<QString>("refused");   // by an item's total or the booking's; empty: stored

    // An invalid QVariant stands for the server's own price, because the price is not known while
    // the rows are made.
    const QVariant quoted;
    QTest::newRow("at the price") << "IDR" << 1 << "every surcharge" << quoted << 0.0 << "";
    // The next four rows show where the tolerance ends: a difference of 0.004 is stored and one of
    // 0.01 is refused, in either direction.
    QTest::newRow("0.004 over") << "IDR" << 1 << "every surcharge" << quoted << 0.004 << "";
    QTest::newRow("0.004 under") << "IDR" << 1 << "every surcharge" << quoted << -0.004 << "";
    QTest::newRow("0.01 over") << "IDR" << 1 << "every surcharge" << quoted << 0.01 << "item";
    QTest::newRow("0.01 under") << "IDR" << 1 << "every surcharge" << quoted << -0.01 << "item";
    QTest::newRow("1 IDR") << "IDR" << 1 << "none" << QVariant(1.0) << 0.0 << "item";
    QTest::newRow("priced without a compulsory surcharge")
        << "IDR" << 1 << "one compulsory left out" << quoted << 0.0 << "item";
    QTest::newRow("optional surcharges not chosen") << "IDR" << 1 << "compulsory only" << quoted << 0.0 << "";
    QTest::newRow("optional surcharges at the record's own price of 0")
        << "IDR" << 1 << "optional ones at 0" << quoted << 0.0 << "item";
    QTest::newRow("two items at the price") << "IDR" << 2 << "every surcharge" << quoted << 0.0 << "";
    // Each item alone is within the tolerance, but together they are 0.008 over, so the refusal
    // must come from the booking's total.
    QTest::newRow("two items, each 0.004 over") << "IDR" << 2 << "every surcharge" << quoted << 0.004 << "booking";
    QTest::newRow("USD at the price") << "USD" << 1 << "every surcharge" << quoted << 0.0 << "";
    QTest::newRow("USD 0.004 over") << "USD" << 1 << "every surcharge" << quoted << 0.004 << "";
    QTest::newRow("USD 0.01 under") << "USD" << 1 << "every surcharge" << quoted << -0.01 << "item";
}

void TestDemoBooking::totalsAreHeldToTheServersPrice()
{
    QFETCH(QString, currency);
    QFETCH(int, items);
    QFETCH(QString, lines);
    QFETCH(QVariant, price);
    QFETCH(double, shift);
    QFETCH(QString, refused);
    // The quote from init() is used again when it is in the right currency; otherwise the server
    // is asked anew.
    const Quote quoted = currency == m_quote.currency ? m_quote : quote(currency);
    QVERIFY(quoted.currencyIdx > 0);
    QVERIFY(quoted.gtSell > 0);

    // What the record says, and what the server charges for the same lines.
    ItemPricing item{(price.isValid() ? price.toDouble() : quoted.gtSell) + shift, {}};
    double itemTotal = item.price;
    // The server's side of the sum. Take a price of 750, a compulsory surcharge of 50 and an
    // optional one of 20: with every line it comes to 820, and without the optional line to 800.
    double serverItemTotal = quoted.gtSell;
    double leftOut = 0;   // the compulsory surcharge the record's price leaves out
    bool optionalAtNothing = false;
    for (const QJsonValue &surcharge : quoted.surcharges) {
        const double serverPrice = surcharge[QStringLiteral("price")].toDouble();
        // Counted before any line is skipped, because the server charges a compulsory surcharge
        // whether or not the record lists it.
        if (compulsory(surcharge))
            serverItemTotal += serverPrice;
        QJsonObject line = surcharge.toObject();
        if (lines == QLatin1String("none"))
            continue;
        if (compulsory(surcharge)) {
            // Only the first compulsory surcharge is left out; once leftOut holds its price the
            // others are kept. With the numbers above the record says 770 and the server 820.
            if (lines == QLatin1String("one compulsory left out") && leftOut == 0) {
                leftOut = serverPrice;
                continue;
            }
        } else if (lines == QLatin1String("compulsory only")) {
            continue;
        } else {
            serverItemTotal += serverPrice;
            if (lines == QLatin1String("optional ones at 0")) {
                // The line stays in the record but says 0, while the server's price has already
                // been added on its side: 800 against 820.
                line[QStringLiteral("price")] = 0;
                optionalAtNothing = true;
            }
        }
        itemTotal += line[QStringLiteral("price")].toDouble();
        item.surcharges.append(line);
    }
    // Makes sure that the row did what its name says. If no surcharge had been left out, the
    // record would be an ordinary one and the row would test something else.
    QCOMPARE(leftOut > 0, lines == QLatin1String("one compulsory left out"));
    if (leftOut > 0)
        QCOMPARE(itemTotal + leftOut, serverItemTotal);
    QCOMPARE(optionalAtNothing, lines == QLatin1String("optional ones at 0"));
    // Writes amounts as the error text is expected to show them: whole numbers for IDR and two
    // decimals at most for other currencies, so 820.004 becomes "820" in either.
    const auto amount = [&currency](double value) {
        return number(currency == QLatin1String("IDR") ? std::round(value) : std::round(value * 100) / 100);
    };

    const QString reference = m_intl + QStringLiteral("314159265");
    // With two items the same one is entered twice, and record() gives each its own item number.
    const ServerTestClient::Reply reply = book(record(reference, quoted.currencyIdx, QList<ItemPricing>(items, item)));
    if (refused.isEmpty()) {
        QCOMPARE(reply.status, 200);
        const QJsonObject confirmation = reply.array().first().toObject();
        QCOMPARE(confirmation[QStringLiteral("ref")].toString(), reference);
        QVERIFY2(confirmation[QStringLiteral("msg")].toString().contains(reference), reply.body.constData());
        QCOMPARE(count(QStringLiteral("bookings")), 1);
        QCOMPARE(count(QStringLiteral("booking_items")), items);
        const QJsonArray rows = lookup(reference, email);
        // The lookup gives one row for each item, and the total in a row is that item's and not
        // the booking's.
        QCOMPARE(rows.size(), items);
        for (const QJsonValue &row : rows) {
            // The amount comes back as the record stated it, with a tolerated 0.004 still in it.
            QCOMPARE(row[QStringLiteral("total")].toDouble(), itemTotal);
            QCOMPARE(row[QStringLiteral("curr")].toString(), currency);
        }
        return;
    }

    QCOMPARE(reply.status, 400);
    QCOMPARE(reply.contentType, QByteArray("application/json"));
    const QJsonObject answer = reply.object();
    // The answer holds the error and nothing else, so no part of a confirmation may come with it.
    QCOMPARE(answer.keys(), QStringList{QStringLiteral("error")});
    // The text is compared up to "not ", after which the record's own amount follows. For the
    // booking the server's item total is multiplied by the number of items.
    const QString expected = refused == QLatin1String("item")
        ? QStringLiteral("booking refused: tour %1 costs %2 %3 for this party, not ")
              .arg(m_tour[QStringLiteral("idx_excur")].toString(), amount(serverItemTotal), currency)
        : QStringLiteral("booking refused: the booking costs %1 %2, not ").arg(amount(items * serverItemTotal), currency);
    QVERIFY2(answer[QStringLiteral("error")].toString().startsWith(expected), reply.body.constData());
    // The dependent tables are counted too, so a booking that was half written before the refusal
    // would show.
    for (const char *table : {"bookings", "booking_items", "booking_travellers", "booking_surcharges", "outbox"})
        QVERIFY2(count(QLatin1String(table)) == 0, table);
    QVERIFY(lookup(reference, email).isEmpty());
}

// Makes the application object that the server and its client need for their network traffic.
QTEST_MAIN(TestDemoBooking)
#include "tst_demobooking.moc"
