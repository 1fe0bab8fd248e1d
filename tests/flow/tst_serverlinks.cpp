// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "CartFixture.h"
#include "DemoServer.h"
#include "task/NetworkAccess.h"
#include "task/ParalelTask.h"
#include "task/ResourceLoader.h"
#include "task/ServerApi.h"
#include "task/WireFormat.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace {

// The query of a link as (key, value) pairs, each decoded the way the server
// that wrote it reads it back: split at "&" and the first "=", then
// percent-decoded.
QList<std::pair<QString, QString>> handedOutQuery(const QString &link)
{
    // Splitting comes before decoding, so an encoded "&" stays inside its value: "h?a=1|2&b=x%26y"
    // gives (a, 1|2) and (b, x&y). A "+" stays a plus. A link with no "?" gives one pair of empty
    // texts.
    QList<std::pair<QString, QString>> items;
    const QStringList pieces = link.section(u'?', 1).split(u'&');
    for (const QString &piece : pieces)
        items.append({QUrl::fromPercentEncoding(piece.section(u'=', 0, 0).toUtf8()),
                      QUrl::fromPercentEncoding(piece.section(u'=', 1).toUtf8())});
    return items;
}

// The same pairs of a request target as the server received it.
QList<std::pair<QString, QString>> arrivedQuery(const QString &target)
{
    return QUrlQuery(target.section(u'?', 1)).queryItems(QUrl::FullyDecoded);
}

// What a server reads for `key` from a request target it received.
QStringList decodedValues(const QString &target, const QString &key)
{
    // Returns a list, so a missing or repeated key shows up when it is compared with a one-element
    // list.
    return QUrlQuery(target.section(u'?', 1)).allQueryItemValues(key, QUrl::FullyDecoded);
}

} // namespace

// The tests load links taken from a page of tours, or addresses built on the search link, and
// compare what the server's request log recorded with what was meant to be sent.
class TestServerLinks : public QObject
{
    Q_OBJECT

private:
    DemoServer m_server;
    NetworkAccess m_network;

    QString m_linkSearch;
    QJsonArray m_tours;

    QString base() const { return m_server.baseUrl().toString(); }

    // Loads one address the way the screens do and answers its body.
    static QByteArray load(const QString &address) { return CartFixture::load(address).toUtf8(); }

    // A body that is not JSON, or has an object at the top, gives an empty array, so callers check
    // for that before taking element 0.
    QJsonArray loadArray(const QString &address) { return QJsonDocument::fromJson(load(address)).array(); }

    QString lastTarget() const { return m_server.requestLog().isEmpty() ? QString() : m_server.requestLog().last(); }

    QString searchBase(const QString &text) const
    {
        return ServerApi::searchBaseUrl({m_linkSearch, {}, u"USD"_s, u"1"_s, text, {}, {}, {}});
    }

private slots:
    // Each answer supplies the next address: countries give link_state, states give linksearch,
    // and the first result page gives the tours. A failed check here makes Qt Test skip the test
    // functions, so they can take m_tours[0] unchecked.
    void initTestCase()
    {
        QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
        const QJsonArray countries = loadArray(ServerApi::countriesUrl(base()));
        QVERIFY(!countries.isEmpty());
        const QJsonArray states = loadArray(countries[0][u"link_state"_s].toString());
        QVERIFY(!states.isEmpty());
        m_linkSearch = states[0][u"linksearch"_s].toString();
        QVERIFY(!m_linkSearch.isEmpty());
        const QJsonObject page = QJsonDocument::fromJson(load(ServerApi::searchPageUrl(searchBase({}), 1))).object();
        m_tours = page[u"data"_s].toArray();
        QVERIFY(!m_tours.isEmpty());
    }

    // Runs before each data row too, so requests made by initTestCase() or an earlier row are not
    // in the log.
    void init()
    {
        m_server.clearRequestLog();
    }

    void handedOutLinksArriveAsHandedOut_data()
    {
        QTest::addColumn<QString>("field");

        QTest::newRow("detail, with a raw '|'") << u"linkdetail"_s;
        QTest::newRow("pictures") << u"linkpic"_s;
        QTest::newRow("list picture") << u"picx400"_s;
    }

    void handedOutLinksArriveAsHandedOut()
    {
        QFETCH(QString, field);

        for (const QJsonValue &tour : std::as_const(m_tours)) {
            const QString link = tour[field].toString();
            QVERIFY2(link.contains(u'?'), qPrintable(link));

            // Cleared per tour, so the size check below proves that this link caused exactly one
            // request. The pairs are then compared in order, duplicates included.
            m_server.clearRequestLog();
            QVERIFY2(!load(link).isEmpty(), qPrintable(link));
            QCOMPARE(m_server.requestLog().size(), 1);
            QCOMPARE(arrivedQuery(lastTarget()), handedOutQuery(link));
        }
    }

    void pictureAndDetailLoadTogether()
    {
        const QJsonObject tour = m_tours[0].toObject();
        ParalelTask bothLoads;
        auto *pictures = new ResourceLoader(&m_network, &bothLoads);
        auto *detail = new ResourceLoader(&m_network, &bothLoads);
        pictures->setUrl(tour[u"linkpic"_s].toString());
        detail->setUrl(tour[u"linkdetail"_s].toString());
        bothLoads.setTasks({pictures, detail});
        bothLoads.initialized();
        // Both spies are attached before execute(), so an early signal is not missed.
        QSignalSpy completed(&bothLoads, &Task::complete);
        QSignalSpy faulted(&bothLoads, &Task::fault);

        bothLoads.execute();
        // Counting both signals ends the wait on a fault too; the next check then reports the
        // fault instead of a 20-second timeout.
        QTRY_COMPARE_WITH_TIMEOUT(completed.size() + faulted.size(), 1, 20000);

        QCOMPARE(faulted.size(), 0);
        const QJsonArray detailAnswer = QJsonDocument::fromJson(detail->resultObject().toString().toUtf8()).array();
        QVERIFY(!detailAnswer.isEmpty());
        QVERIFY(detailAnswer[0][u"link_availability"_s].isString());
        QVERIFY(QJsonDocument::fromJson(pictures->resultObject().toString().toUtf8()).isArray());
    }

    void typedTextArrivesAsOneValue_data()
    {
        QTest::addColumn<QString>("text");

        QTest::newRow("ampersand and plus") << u"spa & rafting+1"_s;
        // Sent unescaped, this would end t_find at "a=b" and add a second page value, which is why
        // the test also checks page.
        QTest::newRow("key-like text") << u"a=b&page=9"_s;
        QTest::newRow("percent and hash") << u"100% #1"_s;
        QTest::newRow("non-Latin") << u"Ubud é 日本"_s;
    }

    void typedTextArrivesAsOneValue()
    {
        QFETCH(QString, text);

        const QByteArray body = load(ServerApi::searchPageUrl(searchBase(text), 1));
        QVERIFY(QJsonDocument::fromJson(body).isObject());

        const QString target = lastTarget();
        QCOMPARE(decodedValues(target, u"t_find"_s), QStringList{text});
        QCOMPARE(decodedValues(target, u"page"_s), QStringList{u"1"_s});
    }

    void editedLinksCarryTheInsertedValues()
    {
        const QJsonArray detail = loadArray(m_tours[0][u"linkdetail"_s].toString());
        QVERIFY(!detail.isEmpty());
        // addMonths() clamps to the month's length and carries into the next year: 31 December
        // gives 31 January, and the next line makes that 1 January.
        const QDate nextMonth = QDate::currentDate().addMonths(1);
        const QDate day(nextMonth.year(), nextMonth.month(), 1);
        const QString availabilityLink =
            ServerApi::availabilityMonthLink(detail[0][u"link_availability"_s].toString(), day);
        QVERIFY(!availabilityLink.isNull());

        const QJsonArray dates = loadArray(availabilityLink);
        // The key is read from the link itself. Section 3 counts from zero, so "h?a=1&b=2&c=3&d=4"
        // gives "d=4" and then "d"; the date must stay the fourth parameter for this to hold.
        const QString dateKey = availabilityLink.section(u'&', 3, 3).section(u'=', 0, 0);
        QCOMPARE(decodedValues(lastTarget(), dateKey), QStringList{WireFormat::availabilityDate(day)});
        QVERIFY(!dates.isEmpty());
        QCOMPARE(WireFormat::parseServerDate(dates[0][u"tgl"_s].toString()).month(), day.month());

        const QString linkPricePax = dates[0][u"linkpricepax"_s].toString();
        const QDate travelDate = WireFormat::parseServerDate(dates[0][u"tgl"_s].toString());
        // toVariant().toString() accepts an id sent as a JSON number or as text;
        // QJsonValue::toString() would give an empty text for a number.
        const QString records = ServerApi::priceRecords(
            travelDate, m_tours[0][u"idx_excur"_s].toVariant().toString(),
            m_tours[0][u"idx_sub"_s].toVariant().toString(), {{u"A"_s, 2, {}}, {u"C"_s, 1, {u"7"_s}}}, u"USD"_s);
        const QByteArray price = load(ServerApi::priceLink(linkPricePax, records));
        QCOMPARE(decodedValues(lastTarget(), u"rq_text"_s), QStringList{records});
        QVERIFY(QJsonDocument::fromJson(price).object()[u"gt_sell"_s].toVariant().toDouble() > 0);

        // Not a valid booking, so the server stores nothing; what matters is what it read.
        const QString linkSave = detail[0][u"linksave"_s].toString();
        // Mixes characters that have a meaning in a query with a literal "%7C", which must arrive
        // as those three characters; decoding twice would turn it into "|".
        const QString record = u"~|HDR|a+b & c=d|%7C|é|"_s;
        const QString email = u"guest+tag@example.com"_s;
        const QString bookingLink = ServerApi::bookingLink(linkSave, record, email);
        QVERIFY(!bookingLink.isNull());
        load(bookingLink);
        const QString target = lastTarget();
        QCOMPARE(decodedValues(target, u"dt"_s), QStringList{record});
        QCOMPARE(decodedValues(target, u"email"_s), QStringList{email});
        // The count stays equal when dt and email fill parameters the link already has; an
        // unescaped "&" in the record would add a pair.
        QCOMPARE(arrivedQuery(target).size(), handedOutQuery(linkSave).size());
    }
};

QTEST_MAIN(TestServerLinks)
#include "tst_serverlinks.moc"
