// Bookings end to end against the server: a record in the form of the worked
// example, priced and surcharged by the server itself, is stored, found again
// (also after a restart) and its voucher queued; no card secret reaches the
// database; broken records store nothing.
#include "DemoServer.h"
#include "ServerTestClient.h"

#include <QFile>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

const QString cardNumber = QStringLiteral("4556 7375 8689 9855");
const QString securityCode = QStringLiteral("731");
const QString email = QStringLiteral("Ann.Lee+tours@example.com");
const QString bookingId = QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF");

QString encoded(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QString number(double value)
{
    return QLocale::c().toString(value, 'f', QLocale::FloatingPointShortest);
}

QString insertedAfter(const QString &link, const QString &key, const QString &value)
{
    QString edited = link;
    return edited.insert(edited.indexOf(key) + key.size(), value);
}

} // namespace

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

private:
    // Chooses a per-person tour with a bookable date next month and asks the
    // server for the party's price, surcharges and a pickup.
    void prepareBooking();
    QString record(const QString &reference) const;
    ServerTestClient::Reply book(const QString &record);
    ServerTestClient::Reply bookWithSaveLink(const QString &record, const QString &address);
    QJsonArray lookup(const QString &reference, const QString &address);
    int count(const QString &table);
    void restart();

    QTemporaryDir m_dir;
    std::unique_ptr<DemoServer> m_server;
    ServerTestClient m_client;
    QJsonObject m_tour;
    QJsonObject m_detail;
    QJsonObject m_date;
    QJsonObject m_pickup;
    QJsonArray m_surcharges;
    double m_gtSell = 0;
    QString m_intl;
};

void TestDemoBooking::init()
{
    QVERIFY(m_dir.isValid());
    QFile::remove(m_dir.filePath(QStringLiteral("bookings.sqlite")));
    restart();
    prepareBooking();
}

void TestDemoBooking::cleanup()
{
    m_server.reset();
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
}

void TestDemoBooking::restart()
{
    m_server.reset();
    m_server = std::make_unique<DemoServer>();
    DemoServer::Options options;
    options.databasePath = m_dir.filePath(QStringLiteral("bookings.sqlite"));
    QVERIFY2(m_server->start(options), qPrintable(m_server->errorString()));
}

void TestDemoBooking::prepareBooking()
{
    m_date = QJsonObject();
    m_pickup = QJsonObject();
    const QString base = m_server->baseUrl().toString();
    const QJsonObject country = m_client.get(base + QStringLiteral("master.ashx?act=country")).array().at(1).toObject();
    m_intl = country[QStringLiteral("intl")].toString();
    const QJsonArray states = m_client.get(country[QStringLiteral("link_state")].toString()).array();
    const QDate today = QDate::currentDate();
    const QDate nextMonth = QDate(today.year(), today.month(), 1).addMonths(1);
    for (const QJsonValue &state : states) {
        const QJsonArray tours = m_client.get(state[QStringLiteral("linksearch")].toString() + QStringLiteral("&page=1"))
                                     .object()[QStringLiteral("data")]
                                     .toArray();
        for (const QJsonValue &tour : tours) {
            const QJsonObject detail = m_client.get(tour[QStringLiteral("linkdetail")].toString()).array().first().toObject();
            QString availability = detail[QStringLiteral("link_availability")].toString();
            const QString piece = availability.split(u'&').at(3);
            availability.replace(piece, QStringLiteral("t_date=") + QLocale::c().toString(nextMonth, QStringLiteral("M/dd/yyyy")));
            for (const QJsonValue &date : m_client.get(availability).array()) {
                const QJsonArray pax = m_client.get(date[QStringLiteral("linkmaxpax")].toString()).array();
                if (date[QStringLiteral("status")] != QStringLiteral("1") || date[QStringLiteral("type_allocation")] != QStringLiteral("PP")
                    || pax[1][QStringLiteral("agefrom")].toInt() > 7 || pax[1][QStringLiteral("ageto")].toInt() < 7)
                    continue;
                m_tour = tour.toObject();
                m_detail = detail;
                m_date = date.toObject();
                break;
            }
            if (!m_date.isEmpty())
                break;
        }
        if (!m_date.isEmpty())
            break;
    }
    QVERIFY(!m_date.isEmpty());

    const QDate day = QLocale::c().toDate(m_date[QStringLiteral("tgl")].toString(), QStringLiteral("dd-MMM-yyyy"));
    const QString iso = QLocale::c().toString(day, QStringLiteral("yyyy-MM-dd"));
    const QString sub = m_tour[QStringLiteral("idx_sub")].toString();
    const QString idx = m_tour[QStringLiteral("idx_excur")].toString();
    const QString records = QStringLiteral("~|%1|%2|%3|A|2|0|IDR|~|%1|%2|%3|C|1|7|IDR|")
                                .arg(iso, idx, sub.isEmpty() ? QStringLiteral(".") : sub);
    m_gtSell = m_client.get(insertedAfter(m_date[QStringLiteral("linkpricepax")].toString(), QStringLiteral("&rq_text="),
                                          encoded(records)))
                   .object()[QStringLiteral("gt_sell")]
                   .toDouble();
    QVERIFY2(m_gtSell > 0, qPrintable(records));
    m_surcharges = m_client.get(base + QStringLiteral("msexcursion.ashx?act=surcharge&idx_excur=") + idx
                                + QStringLiteral("&idx_sub=") + encoded(sub) + QStringLiteral("&curr=IDR&t_tour=")
                                + encoded(QLocale::c().toString(day, QStringLiteral("M/dd/yyyy")))
                                + QStringLiteral("&pax_a=2&pax_c=1"))
                       .array();
    for (const QJsonValue &pickup : m_client.get(base + QStringLiteral("msexcursion.ashx?act=pickup&idx_excur=") + idx
                                                 + QStringLiteral("&idx_sub=") + encoded(sub) + QStringLiteral("&t_find="))
                                        .array()) {
        if (pickup[QStringLiteral("status")].toInt() == 2) {
            m_pickup = pickup.toObject();
            break;
        }
    }
    QVERIFY(!m_pickup.isEmpty());
}

// The worked example's form: header, contact, one item with an adults' line,
// a child's line and every surcharge, then the payment detail.
QString TestDemoBooking::record(const QString &reference) const
{
    const QString d = QStringLiteral("2026-03-01 10:20:30");
    const QString &b = bookingId;
    const QString t = QStringLiteral("7F9619FF-8B86-D011-B42D-00C04FC964FF");
    const QString tail = QStringLiteral("GUEST|%1|GUEST|%1|").arg(d);
    const QDate day = QLocale::c().toDate(m_date[QStringLiteral("tgl")].toString(), QStringLiteral("dd-MMM-yyyy"));
    const QString linkdetail = m_tour[QStringLiteral("linkdetail")].toString();
    const QString company = linkdetail.section(QStringLiteral("comp:"), 1).section(u'&', 0, 0);
    const QString sub = m_tour[QStringLiteral("idx_sub")].toString();
    const QString unit = number(m_date[QStringLiteral("price")].toDouble());
    double total = m_gtSell;
    QString surcharges;
    for (const QJsonValue &surcharge : m_surcharges) {
        total += surcharge[QStringLiteral("price")].toDouble();
        surcharges += QStringLiteral("~S|%1|%2|%3|%4|%5|R4|").arg(b, reference, t, surcharge[QStringLiteral("idx_surcharge")].toString(),
                                                                  number(surcharge[QStringLiteral("price")].toDouble()))
            + tail;
    }
    return QStringLiteral("~INSERT_MFExcursionHeader|%1|%2|%2|1|%3|GUEST|R|%4|C|HEADOFFICE|.|.|").arg(reference, d, number(total), b)
        + tail
        + QStringLiteral("~INSERT_MFExcursionContactDetail|%1|%2|MR|Ann|Lee|%3|%3|.|555|.|R1|").arg(b, reference, email)
        + tail
        + QStringLiteral("~H|%1|%2|%3|%4|%5|.|%6 %7|%8|.|.|.|.|.no nuts|0|.|PR|%9|.|.|0|")
              .arg(b, reference, company, m_tour[QStringLiteral("idx_excur")].toString(),
                   sub.isEmpty() ? QStringLiteral(".") : sub, QLocale::c().toString(day, QStringLiteral("yyyy-MM-dd")),
                   m_pickup[QStringLiteral("pickuptime")].toString(), m_pickup[QStringLiteral("idx_htl")].toString(), t)
        + tail + QStringLiteral("~I|%1|%2|.|A|2|0|.|.|%3|1|.|.|%4|R2|").arg(t, b, unit, number(m_gtSell)) + tail
        + QStringLiteral("~I|%1|%2|.|C|1|7|.|.|%3|1|.|.|%4|R3|").arg(t, b, unit, number(m_gtSell)) + tail + surcharges
        + QStringLiteral("~MFExcursionPaymentDetail|%1|%2|cc|Ann Lee|Jl. Raya 1|.|Indonesia|Bali|80361|Visa|%3|12 2030|%4|%5|1|.|R5|")
              .arg(b, reference, cardNumber, securityCode, number(total))
        + tail;
}

ServerTestClient::Reply TestDemoBooking::book(const QString &record)
{
    return bookWithSaveLink(record, email);
}

ServerTestClient::Reply TestDemoBooking::bookWithSaveLink(const QString &record, const QString &address)
{
    const QString link = m_detail[QStringLiteral("linksave")].toString();
    return m_client.get(insertedAfter(insertedAfter(link, QStringLiteral("dt="), encoded(record)), QStringLiteral("email="),
                                      encoded(address)));
}

QJsonArray TestDemoBooking::lookup(const QString &reference, const QString &address)
{
    return m_client.get(m_server->baseUrl().toString() + QStringLiteral("master.ashx?act=review&ref=") + encoded(reference)
                        + QStringLiteral("&email=") + encoded(address))
        .array();
}

int TestDemoBooking::count(const QString &table)
{
    QSqlDatabase database = QSqlDatabase::contains(QStringLiteral("check"))
        ? QSqlDatabase::database(QStringLiteral("check"))
        : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
    database.setDatabaseName(m_dir.filePath(QStringLiteral("bookings.sqlite")));
    if (!database.isOpen())
        database.open();
    QSqlQuery query(database);
    query.exec(QStringLiteral("SELECT count(*) FROM ") + table);
    return query.next() ? query.value(0).toInt() : -1;
}

void TestDemoBooking::workedExampleIsStoredAndFound()
{
    const QString reference = m_intl + QStringLiteral("123456789");
    const ServerTestClient::Reply reply = book(record(reference));
    QCOMPARE(reply.status, 200);
    const QString message = reply.array().first()[QStringLiteral("msg")].toString();
    QVERIFY2(message.contains(reference), qPrintable(message));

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
    double total = m_gtSell;
    for (const QJsonValue &surcharge : m_surcharges)
        total += surcharge[QStringLiteral("price")].toDouble();
    QCOMPARE(row[QStringLiteral("total")].toDouble(), total);
    QCOMPARE(row[QStringLiteral("curr")].toString(), QStringLiteral("IDR"));

    QVERIFY(lookup(reference, QStringLiteral("someone.else@example.com")).isEmpty());
    QVERIFY(lookup(m_intl + QStringLiteral("000000000"), email).isEmpty());
    QCOMPARE(count(QStringLiteral("booking_travellers")), 2);
    QCOMPARE(count(QStringLiteral("booking_surcharges")), int(m_surcharges.size()));
}

void TestDemoBooking::noCardSecretInTheDatabase()
{
    QCOMPARE(book(record(m_intl + QStringLiteral("555000111"))).status, 200);
    m_server.reset();

    QFile file(m_dir.filePath(QStringLiteral("bookings.sqlite")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.contains("9855"));
    QVERIFY(!bytes.contains(cardNumber.toLatin1()));
    QVERIFY(!bytes.contains(QString(cardNumber).remove(u' ').toLatin1()));
    QVERIFY(!bytes.contains("7375 8689"));

    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
    database.setDatabaseName(file.fileName());
    QVERIFY(database.open());
    QSqlQuery tables(database);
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
    QVERIFY(values > 100);
    QSqlQuery card(database);
    QVERIFY(card.exec(QStringLiteral("SELECT card_type, card_last_four, card_expiry FROM bookings")));
    QVERIFY(card.next());
    QCOMPARE(card.value(0).toString(), QStringLiteral("Visa"));
    QCOMPARE(card.value(1).toString(), QStringLiteral("9855"));
    QCOMPARE(card.value(2).toString(), QStringLiteral("12 2030"));
}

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
    QCOMPARE(again.status, 409);
    QVERIFY(again.object().contains(QStringLiteral("error")));
    QCOMPARE(count(QStringLiteral("bookings")), 1);
    QCOMPARE(count(QStringLiteral("booking_items")), 1);
}

void TestDemoBooking::brokenRecordsStoreNothing_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("reason");
    QTest::newRow("total not what the items say") << "total" << "not what the items add up to";
    QTest::newRow("booking number changes on the way") << "number" << "another booking number";
    QTest::newRow("a tour that does not exist") << "tour" << "no tour 99999";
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
        const QString wrong = total + QStringLiteral("1");
        text.replace(QStringLiteral("|1|") + total + QStringLiteral("|GUEST|R|"), QStringLiteral("|1|") + wrong + QStringLiteral("|GUEST|R|"));
        text.replace(u'|' + total + QStringLiteral("|1|.|R5|"), u'|' + wrong + QStringLiteral("|1|.|R5|"));
    } else if (fault == QLatin1String("number")) {
        text.replace(QStringLiteral("~H|%1|%2|").arg(bookingId, reference),
                     QStringLiteral("~H|%1|%2|").arg(bookingId, m_intl + QStringLiteral("000000001")));
    } else if (fault == QLatin1String("tour")) {
        text.replace(u'|' + m_tour[QStringLiteral("idx_excur")].toString() + u'|', QStringLiteral("|99999|"));
    } else if (fault == QLatin1String("email")) {
        text.replace(email, QStringLiteral("."));
        address.clear();
    } else {
        text = QStringLiteral("INSERT INTO bookings VALUES ('x')");
    }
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
    QCOMPARE(refused.status, 200);
    QVERIFY(!refused.array().first()[QStringLiteral("sent")].toBool());
    QCOMPARE(count(QStringLiteral("outbox")), 1);
}

QTEST_MAIN(TestDemoBooking)
#include "tst_demobooking.moc"
