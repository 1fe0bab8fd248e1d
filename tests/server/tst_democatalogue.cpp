// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

// The seeded catalogue as a client sees it: search and near-me pages,
// pictures, tour detail, availability, prices, surcharges, pickups,
// conversion and reverse geocoding, with the server-given links edited the
// way the app edits them.
#include "DemoServer.h"
#include "ServerTestClient.h"

#include <QImage>
#include <QLocale>
#include <QSet>
#include <QtTest>

namespace {

// Anything but letters, digits and "-._~" becomes a percent escape, so a "|", a space or an "&"
// inside the value cannot split the query it is pasted into: "New South Wales" gives
// "New%20South%20Wales".
QString encoded(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

// The app's edit of link_availability: the fourth "&" piece is the date.
QString withAvailabilityDate(const QString &link, QDate date)
{
    // The index counts from zero, so the link must hold at least four pieces. The parameter's name
    // is read from the piece itself and kept, and only what follows its "=" is exchanged.
    const QString piece = link.split(u'&').at(3);
    const QString name = piece.left(piece.indexOf(u'='));
    QString edited = link;
    // The edit works on the text and not through QUrlQuery, so the rest of the link keeps its
    // exact order and encoding. The month has no leading zero but the day has two digits, as in
    // 3/01/2030, and the C locale makes this independent of the machine's settings.
    return edited.replace(edited.indexOf(piece), piece.size(),
                          name + u'=' + QLocale::c().toString(date, QStringLiteral("M/dd/yyyy")));
}

// The value lands directly behind the first occurrence of the key, ahead of whatever follows. The
// key must be present in the link, and the value goes in raw, so a caller with special characters
// encodes it first.
QString insertedAfter(const QString &link, const QString &key, const QString &value)
{
    QString edited = link;
    return edited.insert(edited.indexOf(key) + key.size(), value);
}

// Reads dates such as 05-Mar-2030. The C locale fixes the English month names whatever language
// the machine uses; text in another form gives an invalid QDate.
QDate serverDate(const QString &tgl)
{
    return QLocale::c().toDate(tgl, QStringLiteral("dd-MMM-yyyy"));
}

// Going to the first before adding the month avoids the clamping of short months: 31 January plus
// one month would be the end of February, while this gives 1 February. December rolls over into
// January of the next year. The whole month lies in the future, so no day in it has already
// passed.
QDate firstOfNextMonth()
{
    const QDate today = QDate::currentDate();
    return QDate(today.year(), today.month(), 1).addMonths(1);
}

} // namespace

// Qt Test runs initTestCase() before the other slots, and a slot ending in _data supplies the rows
// for the slot of the same name. The tests share one running server and the catalogue that
// initTestCase() collects; they only read m_states and m_tours, so none depends on another having
// run.
class TestDemoCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void catalogueIsLargeAndVaried();
    void searchFilters_data();
    void searchFilters();
    void searchPagesCountTrue();
    void nearMePagesCarryIntl();
    void picturesAreRealImages();
    void detailLinkDecodesToWhatWasHandedOut();
    void availabilityAnswersTheRewrittenMonth_data();
    void availabilityAnswersTheRewrittenMonth();
    void availabilityHasAllStatusesAndAllocations();
    void priceFromRecords_data();
    void priceFromRecords();
    void priceRefusesImpossibleParties_data();
    void priceRefusesImpossibleParties();
    void localCurrencyUsesInsertedValues_data();
    void localCurrencyUsesInsertedValues();
    void surchargesFollowPartyAndCurrency();
    void pickupsOfTheTourRegion();
    void reverseGeocoding_data();
    void reverseGeocoding();

private:
    // Plain text joining: the relative part must already be encoded.
    QString api(const QString &relative) const { return m_server.baseUrl().toString() + relative; }
    // The state is one of the links in m_states, and rest must be empty or begin with "&", because
    // both are joined as text.
    QJsonObject search(const QString &state, const QString &rest, int page = 1);
    QJsonObject detailOf(const QJsonObject &summary);
    // Takes the detail object, not the summary from a search, since link_availability is read from
    // the detail.
    QJsonArray nextMonth(const QJsonObject &detail);
    // A tour of this allocation with a bookable date next month.
    bool findBookable(const QString &allocation, QJsonObject *tour, QJsonObject *date);
    // Gives gt_sell for the joined records, or 0 when the answer holds no such whole number, which
    // is how a refusal shows.
    int price(const QJsonObject &date, const QString &records);
    QString priceRecord(const QJsonObject &tour, const QJsonObject &date, const QString &code, int count, int age);

    DemoServer m_server;
    ServerTestClient m_client;
    // Search links as the server gave them. They end where an activity number may follow directly,
    // so appending "0" or an activity's number narrows the search, and appending "&..." leaves the
    // activity open.
    QStringList m_states;
    // Summaries from the search pages of every state, in rupiah and with idx_lang=1. Tests that
    // swap the language or compare prices build on these two settings.
    QList<QJsonObject> m_tours;
};

void TestDemoCatalogue::initTestCase()
{
    QVERIFY(m_server.start());
    // Only the country address is put together here. The state lists and search links come out of
    // the answers, so the walk also checks that the links handed out can be followed.
    for (const QJsonValue &country : m_client.get(api(QStringLiteral("master.ashx?act=country"))).array()) {
        for (const QJsonValue &state : m_client.get(country[QStringLiteral("link_state")].toString()).array())
            m_states.append(state[QStringLiteral("linksearch")].toString());
    }
    for (const QString &linksearch : std::as_const(m_states)) {
        // The number of pages is not taken from the record count; the first page without data ends
        // the loop. A failed request also reads as an empty array, so missing tours show up later,
        // in the size check of catalogueIsLargeAndVaried().
        for (int page = 1;; ++page) {
            const QJsonArray data = m_client.get(linksearch + QStringLiteral("&idx_curr=IDR&idx_lang=1&t_find=&t_promo="
                                                                             "&tgl1=&tgl2=&page=")
                                                 + QString::number(page))
                                        .object()[QStringLiteral("data")]
                                        .toArray();
            if (data.isEmpty())
                break;
            for (const QJsonValue &tour : data)
                m_tours.append(tour.toObject());
        }
    }
}

QJsonObject TestDemoCatalogue::search(const QString &state, const QString &rest, int page)
{
    return m_client.get(state + rest + QStringLiteral("&page=") + QString::number(page)).object();
}

QJsonObject TestDemoCatalogue::detailOf(const QJsonObject &summary)
{
    // The detail link answers with an array whose first entry is the tour, so this needs an answer
    // that is not empty.
    return m_client.get(summary[QStringLiteral("linkdetail")].toString()).array().first().toObject();
}

QJsonArray TestDemoCatalogue::nextMonth(const QJsonObject &detail)
{
    return m_client.get(withAvailabilityDate(detail[QStringLiteral("link_availability")].toString(), firstOfNextMonth()))
        .array();
}

bool TestDemoCatalogue::findBookable(const QString &allocation, QJsonObject *tour, QJsonObject *date)
{
    // Costs a detail and an availability request for each tour until the first match, in catalogue
    // order, so repeated calls normally settle on the same tour. Status "1" is the bookable one.
    // The two output objects are written only on success.
    for (const QJsonObject &summary : std::as_const(m_tours)) {
        for (const QJsonValue &day : nextMonth(detailOf(summary))) {
            if (day[QStringLiteral("type_allocation")] == allocation && day[QStringLiteral("status")] == QStringLiteral("1")) {
                *tour = summary;
                *date = day.toObject();
                return true;
            }
        }
    }
    return false;
}

QString TestDemoCatalogue::priceRecord(const QJsonObject &tour, const QJsonObject &date, const QString &code, int count,
                                       int age)
{
    // One record looks like "~|2030-03-01|1234|.|A|2|0|IDR|": day, tour, sub-tour, category,
    // count, age and currency. An empty sub-tour is written as "." so that its field is never
    // blank. The server's date is converted from dd-MMM-yyyy to yyyy-MM-dd on the way.
    const QString sub = tour[QStringLiteral("idx_sub")].toString();
    return QStringLiteral("~|%1|%2|%3|%4|%5|%6|IDR|")
        .arg(QLocale::c().toString(serverDate(date[QStringLiteral("tgl")].toString()), QStringLiteral("yyyy-MM-dd")),
             tour[QStringLiteral("idx_excur")].toString(), sub.isEmpty() ? QStringLiteral(".") : sub, code)
        .arg(count)
        .arg(age);
}

int TestDemoCatalogue::price(const QJsonObject &date, const QString &records)
{
    // The records are encoded together as one value, separators included, and everything else in
    // the server's link stays as it was handed out.
    const QString link = insertedAfter(date[QStringLiteral("linkpricepax")].toString(), QStringLiteral("&rq_text="),
                                       encoded(records));
    return m_client.get(link).object()[QStringLiteral("gt_sell")].toInt();
}

void TestDemoCatalogue::catalogueIsLargeAndVaried()
{
    QVERIFY2(m_tours.size() >= 60, qPrintable(QString::number(m_tours.size())));
    int withMarkup = 0;
    QSet<QString> ids;
    for (const QJsonObject &tour : std::as_const(m_tours)) {
        ids.insert(tour[QStringLiteral("idx_excur")].toString());
        // The comparison adds 1 for a name with a tag and 0 for one without.
        withMarkup += tour[QStringLiteral("nama")].toString().contains(u'<');
        QVERIFY(tour[QStringLiteral("price")].toDouble() > 0);
        QVERIFY(!tour[QStringLiteral("state")].toString().isEmpty());
    }
    // A set drops repeats, so equal sizes prove that no tour number occurs twice, even across
    // states or pages.
    QCOMPARE(ids.size(), m_tours.size());
    // Both kinds of name must occur, so that a client meets plain names as well as names with
    // markup.
    QVERIFY(withMarkup > 0 && withMarkup < m_tours.size());

    const QJsonObject detail = detailOf(m_tours.first());
    QVERIFY(detail[QStringLiteral("desc")].toString().count(QStringLiteral("<p>")) >= 3);
    QVERIFY(!detail[QStringLiteral("pickup")].toString().isEmpty());
    // The order of the two parameters matters here, not only their presence: dt= has to come
    // before email=.
    QVERIFY(detail[QStringLiteral("linksave")].toString().indexOf(QStringLiteral("dt="))
            < detail[QStringLiteral("linksave")].toString().indexOf(QStringLiteral("email=")));

    // Tour texts exist in every other language too (Bahasa Indonesia, German), and differ.
    QSet<QString> descriptions{detail[QStringLiteral("desc")].toString()};
    for (const char *language : {"idx_lang=2", "idx_lang=3"}) {
        QString other = m_tours.first()[QStringLiteral("linkdetail")].toString();
        // Only the language number changes in the link. If idx_lang=1 were not in it, the same
        // text would come back and the count of three below would fail.
        other.replace(QStringLiteral("idx_lang=1"), QLatin1String(language));
        const QJsonObject translated = m_client.get(other).array().first().toObject();
        QVERIFY2(!translated[QStringLiteral("nama")].toString().isEmpty(), language);
        QVERIFY2(!translated[QStringLiteral("pickup")].toString().isEmpty(), language);
        descriptions.insert(translated[QStringLiteral("desc")].toString());
    }
    // Equal descriptions collapse in the set, so three entries mean that each language has its own
    // text.
    QCOMPARE(descriptions.size(), 3);
}

void TestDemoCatalogue::searchFilters_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("expectation");   // "none", "some" (fewer than all), "all"

    const QDate today = QDate::currentDate();
    const QString tomorrow = QLocale::c().toString(today.addDays(1), QStringLiteral("yyyy-MMM-dd"));
    const QString inTwoWeeks = QLocale::c().toString(today.addDays(14), QStringLiteral("yyyy-MMM-dd"));
    // This row takes a branch of its own in searchFilters(): the words behind "&t_find=" are split
    // at "|" and searched one at a time, not sent as one filter.
    QTest::newRow("text in the name, other case") << "&t_find=BEACH|CRUISE|TEMPLES" << "text";
    QTest::newRow("promotion code") << "&t_promo=family" << "some";
    QTest::newRow("unknown promotion code") << "&t_promo=NOSUCHCODE" << "none";
    // "all" demands that every tour turns up for a period from tomorrow to fourteen days from now.
    // The search takes its dates as 2030-Mar-05, unlike the availability link.
    QTest::newRow("two weeks ahead") << "&tgl1=" + tomorrow + "&tgl2=" + inTwoWeeks << "all";
    QTest::newRow("a period in the past") << QStringLiteral("&tgl1=2015-Jan-05&tgl2=2015-Jan-08") << "none";
}

void TestDemoCatalogue::searchFilters()
{
    QFETCH(QString, filter);
    QFETCH(QString, expectation);

    // Both counters run over all states. A filter may therefore find nothing in one state and
    // still pass as "some"; only the totals are judged.
    int all = 0;
    int found = 0;
    for (const QString &state : std::as_const(m_states)) {
        all += search(state, QStringLiteral("&idx_curr=IDR&idx_lang=1"))[QStringLiteral("record")].toInt();
        if (expectation == QLatin1String("text")) {
            // Each word on its own; a hit holds it in name or description, in any case.
            for (const QString &word : filter.mid(8).split(u'|')) {
                const QJsonObject page = search(state, QStringLiteral("&idx_curr=IDR&idx_lang=1&t_find=") + word);
                found += page[QStringLiteral("record")].toInt();
                // Only the hits on the first page are looked at, since search() asks for page 1 by
                // default. The description is read from the detail, so each hit costs one more
                // request.
                for (const QJsonValue &tour : page[QStringLiteral("data")].toArray()) {
                    const QJsonObject detail = detailOf(tour.toObject());
                    QVERIFY((detail[QStringLiteral("nama")].toString() + detail[QStringLiteral("desc")].toString())
                                .contains(word, Qt::CaseInsensitive));
                }
            }
        } else {
            found += search(state, QStringLiteral("&idx_curr=IDR&idx_lang=1") + filter)[QStringLiteral("record")].toInt();
        }
    }
    // The last branch serves "some" and "text" alike. For "text" the count is the sum over three
    // searches, so a tour that matches two of the words counts twice and the sum must still stay
    // below the total.
    if (expectation == QLatin1String("none"))
        QCOMPARE(found, 0);
    else if (expectation == QLatin1String("all"))
        QCOMPARE(found, all);
    else
        QVERIFY2(found > 0 && found < all, qPrintable(QStringLiteral("%1 of %2").arg(found).arg(all)));
}

void TestDemoCatalogue::searchPagesCountTrue()
{
    // Activities split a state's tours without loss; "0" and nothing mean all.
    for (const QString &state : std::as_const(m_states)) {
        // Empty filters must act as if they were absent: the page loop below leaves them out and
        // has to arrive at the same record count.
        const QJsonObject first = search(state, QStringLiteral("&idx_curr=USD&idx_lang=1&t_find=&t_promo=&tgl1=&tgl2="));
        const int record = first[QStringLiteral("record")].toInt();
        QCOMPARE(first[QStringLiteral("item")].toInt(), 10);
        QCOMPARE(search(state + QStringLiteral("0"), QStringLiteral("&idx_curr=USD"))[QStringLiteral("record")].toInt(),
                 record);

        QSet<QString> seen;
        // Adding 9 before dividing rounds up: 23 records give 32 / 10 = 3 pages, of 10, 10 and 3
        // tours. The size check computes the last one as 23 - 20 = 3. With no records the loop
        // does not run at all.
        for (int page = 1; page <= (record + 9) / 10; ++page) {
            const QJsonArray data = search(state, QStringLiteral("&idx_curr=USD&idx_lang=1"), page)[QStringLiteral("data")].toArray();
            QCOMPARE(data.size(), qMin(10, record - (page - 1) * 10));
            for (const QJsonValue &tour : data)
                seen.insert(tour[QStringLiteral("idx_excur")].toString());
        }
        // As many different numbers as records means that no tour is repeated on a second page and
        // none is left out.
        QCOMPARE(seen.size(), record);
        // One page past the end must be empty, not a repeat of the last page; the loop in
        // initTestCase() ends only because of this.
        QVERIFY(search(state, QStringLiteral("&idx_curr=USD"), (record + 9) / 10 + 1)[QStringLiteral("data")].toArray().isEmpty());

        // The state's number is read back out of its search link, as the activity list is
        // requested by number.
        const QString stateId = QUrlQuery(QUrl(state)).queryItemValue(QStringLiteral("idx_state"));
        int byActivity = 0;
        const QString activities = api(QStringLiteral("master.ashx?act=activity&idx_state=") + stateId);
        for (const QJsonValue &activity : m_client.get(activities).array())
            byActivity += search(state + QString::number(activity[QStringLiteral("idx_activity")].toInt()), QString())[QStringLiteral("record")].toInt();
        // The sum fits only if each tour is counted under one activity: one counted twice or under
        // none would shift it, even though a missing and a double tour could cancel out.
        QCOMPARE(byActivity, record);
    }
}

void TestDemoCatalogue::nearMePagesCarryIntl()
{
    const QJsonObject page = m_client.get(api(QStringLiteral("nearme.ashx?city=bali&idx_lang=1&curr=AUD&page=1"))).object();
    QVERIFY(page[QStringLiteral("record")].toInt() > 0);
    QCOMPARE(page[QStringLiteral("item")].toInt(), 10);
    for (const QJsonValue &tour : page[QStringLiteral("data")].toArray()) {
        QCOMPARE(tour[QStringLiteral("intl")].toString(), QStringLiteral("ID"));
        QCOMPARE(tour[QStringLiteral("state")].toString(), QStringLiteral("Bali"));
        QCOMPARE(tour[QStringLiteral("curr")].toString(), QStringLiteral("AUD"));
    }
    // The spaces travel as %20 and the name must still be matched. The AU code shows that intl
    // follows the region found and is not fixed to the ID seen above.
    const QJsonObject spaced = m_client.get(api(QStringLiteral("nearme.ashx?city=") + encoded(QStringLiteral("New South Wales"))
                                                + QStringLiteral("&idx_lang=1&curr=IDR&page=1")))
                                   .object();
    QCOMPARE(spaced[QStringLiteral("data")].toArray().first()[QStringLiteral("intl")].toString(), QStringLiteral("AU"));
    // An unknown city is an ordinary answer with zero records and an empty list.
    const QJsonObject nowhere = m_client.get(api(QStringLiteral("nearme.ashx?city=Atlantis&idx_lang=1&curr=IDR&page=1"))).object();
    QCOMPARE(nowhere[QStringLiteral("record")].toInt(), 0);
    QVERIFY(nowhere[QStringLiteral("data")].toArray().isEmpty());
}

void TestDemoCatalogue::picturesAreRealImages()
{
    const QString root = m_server.rootUrl().toString();
    for (const QJsonObject &tour : std::as_const(m_tours)) {
        const QJsonArray pictures = m_client.get(tour[QStringLiteral("linkpic")].toString()).array();
        QVERIFY(pictures.size() >= 3 && pictures.size() <= 8);
    }
    const QJsonArray pictures = m_client.get(m_tours.first()[QStringLiteral("linkpic")].toString()).array();
    // The addresses and the widths below are matched by position: thumbnail 120, large view 620,
    // list picture 400.
    const QStringList addresses{pictures.first()[QStringLiteral("pic_tn")].toString(),
                                pictures.last()[QStringLiteral("pic_view620")].toString(),
                                m_tours.first()[QStringLiteral("picx400")].toString()};
    const QList<int> widths{120, 620, 400};
    for (int i = 0; i < addresses.size(); ++i) {
        // Picture links must point to the running server itself, so the test needs no other host.
        QVERIFY(addresses[i].startsWith(root));
        const ServerTestClient::Reply reply = m_client.get(addresses[i]);
        QCOMPARE(reply.contentType, QByteArray("image/jpeg"));
        // Naming the format makes Qt decode the bytes as JPEG only. Data that does not decode
        // gives a null image with width 0, which the width check then rejects.
        const QImage image = QImage::fromData(reply.body, "JPG");
        QCOMPARE(image.width(), widths[i]);
    }
    const QJsonArray news = m_client.get(api(QStringLiteral("master.ashx?act=news"))).array();
    QVERIFY(!QImage::fromData(m_client.get(news.first()[QStringLiteral("pic")].toString()).body).isNull());
}

void TestDemoCatalogue::detailLinkDecodesToWhatWasHandedOut()
{
    const QJsonObject tour = m_tours.at(5);
    const QString link = tour[QStringLiteral("linkdetail")].toString();
    QVERIFY(link.contains(QStringLiteral("idx=excur:%1|comp:").arg(tour[QStringLiteral("idx_excur")].toString())));
    // Emptying the log first makes the detail request its first entry, which the check below
    // reads.
    m_server.clearRequestLog();
    const QJsonObject detail = detailOf(tour);
    // The raw "|" travels as %7C and comes back as the same value.
    QVERIFY(m_server.requestLog().first().contains(QStringLiteral("%7Ccomp:")));
    QCOMPARE(detail[QStringLiteral("idx_excur")], tour[QStringLiteral("idx_excur")]);
    QCOMPARE(detail[QStringLiteral("nama")], tour[QStringLiteral("nama")]);
}

void TestDemoCatalogue::availabilityAnswersTheRewrittenMonth_data()
{
    QTest::addColumn<QDate>("asked");
    // Asked in mid-March, the rows give 1 April, 15 May and 1 March of the next year: the start of
    // a month, the middle of one, and a change of year.
    const QDate next = firstOfNextMonth();
    QTest::newRow("first of next month") << next;
    QTest::newRow("middle of the month after") << next.addMonths(1).addDays(14);
    QTest::newRow("a year ahead") << next.addMonths(11);
}

void TestDemoCatalogue::availabilityAnswersTheRewrittenMonth()
{
    QFETCH(QDate, asked);
    const QJsonObject detail = detailOf(m_tours.at(3));
    const QString link = detail[QStringLiteral("link_availability")].toString();
    // withAvailabilityDate() takes the fourth piece without checking, so the count is checked
    // before it is used.
    QVERIFY(link.split(u'&').size() >= 4);
    const QJsonArray dates = m_client.get(withAvailabilityDate(link, asked)).array();
    QVERIFY(dates.size() >= 5);
    for (const QJsonValue &date : dates) {
        const QDate day = serverDate(date[QStringLiteral("tgl")].toString());
        // The answer runs from the day asked to the end of that month. Asking for the 15th must
        // not bring back the 1st to the 14th, nor any day of the following month.
        QVERIFY(day >= asked);
        QCOMPARE(day.month(), asked.month());
        QCOMPARE(day.year(), asked.year());
        QVERIFY(date[QStringLiteral("price")].toDouble() > 0);
        QVERIFY(date[QStringLiteral("linkpricepax")].toString().contains(QStringLiteral("&rq_text=")));
        QVERIFY(date[QStringLiteral("linklocalcurr")].toString().contains(QStringLiteral("&curr=")));
        QVERIFY(date[QStringLiteral("linklocalcurr")].toString().contains(QStringLiteral("&price=")));
    }
    // Past the 18 months nothing is offered.
    QVERIFY(m_client.get(withAvailabilityDate(link, QDate::currentDate().addMonths(20))).array().isEmpty());
}

void TestDemoCatalogue::availabilityHasAllStatusesAndAllocations()
{
    QSet<QString> statuses;
    QSet<QString> allocations;
    // Every fourth tour is enough of a sample and saves two requests for each tour skipped.
    for (qsizetype i = 0; i < m_tours.size(); i += 4) {
        for (const QJsonValue &date : nextMonth(detailOf(m_tours[i]))) {
            statuses.insert(date[QStringLiteral("status")].toString());
            allocations.insert(date[QStringLiteral("type_allocation")].toString());
            // A day with status "0" has to carry a phone number and an e-mail address to contact.
            if (date[QStringLiteral("status")] == QStringLiteral("0")) {
                QVERIFY(!date[QStringLiteral("phone")].toString().isEmpty());
                QVERIFY(date[QStringLiteral("email")].toString().contains(u'@'));
            }
        }
    }
    // Equality works both ways: each of the three statuses must occur in the sample, and no other
    // may.
    QCOMPARE(statuses, (QSet<QString>{"0", "1", "2"}));
    QVERIFY(allocations.contains(QStringLiteral("PP")));
    QVERIFY(allocations.size() >= 2);
}

void TestDemoCatalogue::priceFromRecords_data()
{
    QTest::addColumn<QString>("allocation");
    QTest::addColumn<int>("adults");
    QTest::addColumn<int>("children");
    QTest::addColumn<int>("infants");
    QTest::addColumn<double>("datePrices");   // gt_sell in units of the date's price

    QTest::newRow("per person, two adults") << "PP" << 2 << 0 << 0 << 2.0;
    // A child counts 0.6 of the date's price: at 500000 the party costs 2.6 * 500000 = 1300000.
    QTest::newRow("per person, two adults and a child") << "PP" << 2 << 1 << 0 << 2.6;
    QTest::newRow("per person, infants ride free") << "PP" << 2 << 0 << 1 << 2.0;
    // A unit holds four persons, children included. Four persons pay the date's price once, and
    // the fifth opens a second unit, so the price doubles instead of growing by a quarter.
    QTest::newRow("per unit, four persons") << "PU" << 3 << 1 << 0 << 1.0;
    QTest::newRow("per unit, five persons") << "PU" << 3 << 2 << 0 << 2.0;
}

void TestDemoCatalogue::priceFromRecords()
{
    QFETCH(QString, allocation);
    QFETCH(int, adults);
    QFETCH(int, children);
    QFETCH(int, infants);
    QFETCH(double, datePrices);

    QJsonObject tour;
    QJsonObject date;
    QVERIFY(findBookable(allocation, &tour, &date));
    const QJsonArray pax = m_client.get(date[QStringLiteral("linkmaxpax")].toString()).array();
    QJsonObject child;
    QJsonObject infant;
    // The categories are told apart by their ACI letter. An infant object that stays empty means
    // that this tour has no such category, which the search below depends on.
    for (const QJsonValue &category : pax) {
        if (category[QStringLiteral("ACI")] == QStringLiteral("C"))
            child = category.toObject();
        if (category[QStringLiteral("ACI")] == QStringLiteral("I"))
            infant = category.toObject();
    }
    if (infants > 0 && infant.isEmpty()) {
        // Not every tour takes infants; find one of the same allocation that does.
        bool found = false;
        for (const QJsonObject &summary : std::as_const(m_tours)) {
            for (const QJsonValue &day : nextMonth(detailOf(summary))) {
                if (day[QStringLiteral("type_allocation")] != allocation || day[QStringLiteral("status")] != QStringLiteral("1"))
                    continue;
                const QJsonArray categories = m_client.get(day[QStringLiteral("linkmaxpax")].toString()).array();
                // Three categories mean that infants are accepted, and the infant category is then
                // the third. Tour, date and infant are replaced together, because the records must
                // name the same tour and day as the link they are sent with.
                if (categories.size() == 3) {
                    tour = summary;
                    date = day.toObject();
                    infant = categories[2].toObject();
                    found = true;
                }
                // Leaves after the first bookable day of this allocation, whether it fits or not,
                // so each tour costs at most one category request.
                break;
            }
            if (found)
                break;
        }
        QVERIFY(found);
    }
    // The adults share one record with their count and age 0. Children and infants get a record
    // each, since each carries an age: the oldest allowed for a child, the youngest for an infant,
    // so the limits themselves must be accepted.
    QString records = priceRecord(tour, date, QStringLiteral("A"), adults, 0);
    for (int c = 0; c < children; ++c)
        records += priceRecord(tour, date, QStringLiteral("C"), 1, child[QStringLiteral("ageto")].toInt());
    for (int i = 0; i < infants; ++i)
        records += priceRecord(tour, date, QStringLiteral("I"), 1, infant[QStringLiteral("agefrom")].toInt());
    // gt_sell is a whole number, so the expected product is rounded before the comparison.
    QCOMPARE(price(date, records), qRound(datePrices * date[QStringLiteral("price")].toDouble()));
}

void TestDemoCatalogue::priceRefusesImpossibleParties_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("child older than the category") << "old child";
    QTest::newRow("fewer adults than the minimum") << "no adult";
    QTest::newRow("a record without its last separator") << "cut";
    QTest::newRow("another tour's record") << "other tour";
    QTest::newRow("a day the tour does not run") << "past";
}

void TestDemoCatalogue::priceRefusesImpossibleParties()
{
    QFETCH(QString, fault);
    QJsonObject tour;
    QJsonObject date;
    QVERIFY(findBookable(QStringLiteral("PP"), &tour, &date));
    const QJsonArray pax = m_client.get(date[QStringLiteral("linkmaxpax")].toString()).array();
    const QString adults = priceRecord(tour, date, QStringLiteral("A"), 2, 0);
    // The unchanged party must have a price first; otherwise a 0 at the end would prove nothing
    // about the change made to it.
    QVERIFY(price(date, adults) > 0);

    QString records = adults;
    // Each branch spoils one thing only: a child one year over the upper limit, a count of 0
    // adults, a missing final "|", a foreign tour number, or a past day. The tour number is
    // replaced together with its separators so that equal digits in another field stay untouched.
    // The date is found by position: "~|" takes two characters and the date the next ten.
    if (fault == QLatin1String("old child"))
        records += priceRecord(tour, date, QStringLiteral("C"), 1, pax[1][QStringLiteral("ageto")].toInt() + 1);
    else if (fault == QLatin1String("no adult"))
        records = priceRecord(tour, date, QStringLiteral("A"), 0, 0);
    else if (fault == QLatin1String("cut"))
        records.chop(1);
    else if (fault == QLatin1String("other tour"))
        records.replace(u'|' + tour[QStringLiteral("idx_excur")].toString() + u'|', QStringLiteral("|99999|"));
    else
        records.replace(records.mid(2, 10), QStringLiteral("2015-03-14"));
    QCOMPARE(price(date, records), 0);
}

void TestDemoCatalogue::localCurrencyUsesInsertedValues_data()
{
    QTest::addColumn<QString>("currency");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<double>("rupiah");
    // The rate is 15500 rupiah to the dollar: 100.5 * 15500 = 1557750, which also shows that
    // decimals are kept. The next row uses 16800 to the euro, and rupiah pass through unchanged.
    QTest::newRow("dollars") << "USD" << "100.5" << 1557750.0;
    QTest::newRow("euros") << "EUR" << "10" << 168000.0;
    QTest::newRow("rupiah stay") << "IDR" << "400000" << 400000.0;
}

void TestDemoCatalogue::localCurrencyUsesInsertedValues()
{
    QFETCH(QString, currency);
    QFETCH(QString, amount);
    QFETCH(double, rupiah);
    const QString link = nextMonth(detailOf(m_tours.first())).first()[QStringLiteral("linklocalcurr")].toString();
    // The two insertions are independent, as each looks for its own key. The currency and the
    // plain number hold nothing that needs encoding.
    const QString edited = insertedAfter(insertedAfter(link, QStringLiteral("&curr="), currency), QStringLiteral("&price="), amount);
    const QJsonObject answer = m_client.get(edited).array().first().toObject();
    QCOMPARE(answer[QStringLiteral("curr")].toString(), currency);
    QCOMPARE(answer[QStringLiteral("local_curr")].toString(), QStringLiteral("IDR"));
    QCOMPARE(answer[QStringLiteral("local_price")].toDouble(), rupiah);
    // The link as handed out still has both values empty, and that must be refused with 400, not
    // answered with a price of zero.
    QCOMPARE(m_client.get(link).status, 400);
}

void TestDemoCatalogue::surchargesFollowPartyAndCurrency()
{
    // Asks for one tour on the first of next month. The slashes of the date travel as %2F, and an
    // empty sub-tour is sent as an empty value.
    const auto surcharges = [this](const QJsonObject &tour, const QString &currency, int adults, int children) {
        return m_client.get(api(QStringLiteral("msexcursion.ashx?act=surcharge&idx_excur=")
                                + tour[QStringLiteral("idx_excur")].toString() + QStringLiteral("&idx_sub=")
                                + encoded(tour[QStringLiteral("idx_sub")].toString()) + QStringLiteral("&curr=") + currency
                                + QStringLiteral("&t_tour=")
                                + encoded(QLocale::c().toString(firstOfNextMonth(), QStringLiteral("M/dd/yyyy")))
                                + QStringLiteral("&pax_a=") + QString::number(adults) + QStringLiteral("&pax_c=")
                                + QString::number(children)))
            .array();
    };
    QSet<QString> kinds;
    int checked = 0;
    for (const QJsonObject &tour : std::as_const(m_tours)) {
        const QJsonArray one = surcharges(tour, QStringLiteral("IDR"), 1, 0);
        if (one.isEmpty())
            continue;
        const QJsonArray three = surcharges(tour, QStringLiteral("IDR"), 2, 1);
        const QJsonArray dollars = surcharges(tour, QStringLiteral("USD"), 2, 1);
        // The three answers are compared by index, so the server must list a tour's surcharges in
        // the same order for any party and currency.
        for (qsizetype i = 0; i < one.size(); ++i) {
            kinds.insert(one[i][QStringLiteral("mandatory")].toString());
            QVERIFY(!one[i][QStringLiteral("idx_surcharge")].toString().isEmpty());
            QVERIFY(!one[i][QStringLiteral("descr")].toString().isEmpty());
            // Two adults and a child pay three times what one adult pays: surcharges have no
            // reduced rate for children.
            QCOMPARE(three[i][QStringLiteral("price")].toDouble(), 3 * one[i][QStringLiteral("price")].toDouble());
            // Dividing by 155 turns rupiah into cents at 15500 to the dollar, and the result is
            // rounded to whole cents: 150000 / 155 = 967.7, so 968 cents or 9.68.
            QCOMPARE(dollars[i][QStringLiteral("price")].toDouble(),
                     qRound(three[i][QStringLiteral("price")].toDouble() / 155) / 100.0);
        }
        ++checked;
    }
    // Tours without surcharges are skipped above, so this makes sure that enough of them were
    // really compared.
    QVERIFY(checked > 10);
    QCOMPARE(kinds, (QSet<QString>{"True", "False"}));
}

void TestDemoCatalogue::pickupsOfTheTourRegion()
{
    const QJsonObject tour = m_tours.first();
    // The address ends in an open "t_find=": used as it is, it lists everything, and a word
    // appended to it becomes the filter. Both values are filled in one pass, so percent escapes in
    // the second are not taken for markers.
    const QString base = api(QStringLiteral("msexcursion.ashx?act=pickup&idx_excur=%1&idx_sub=%2&t_find=")
                                 .arg(tour[QStringLiteral("idx_excur")].toString(), encoded(tour[QStringLiteral("idx_sub")].toString())));
    const QJsonArray all = m_client.get(base).array();
    QVERIFY(all.size() >= 20);
    QSet<int> statuses;
    for (const QJsonValue &pickup : all) {
        statuses.insert(pickup[QStringLiteral("status")].toInt());
        QVERIFY(!pickup[QStringLiteral("idx_htl")].toString().isEmpty());
        QVERIFY(!pickup[QStringLiteral("idx_city")].toString().isEmpty());
        // Both sides are true or false together: a pickup time is present exactly when the status
        // is 2.
        QCOMPARE(pickup[QStringLiteral("pickuptime")].toString().isEmpty(), pickup[QStringLiteral("status")].toInt() != 2);
    }
    QVERIFY(statuses.contains(1) && statuses.contains(2) && statuses.size() >= 3);

    // Takes the second word of the first pickup's name, so that name needs at least two words.
    // Sending it in capitals checks that the search ignores case.
    const QString word = all.first()[QStringLiteral("pickup")].toString().split(u' ').at(1);
    const QJsonArray found = m_client.get(base + encoded(word.toUpper())).array();
    // The word must narrow the list; getting all pickups back would mean that the filter was
    // ignored.
    QVERIFY(!found.isEmpty() && found.size() < all.size());
    for (const QJsonValue &pickup : found)
        QVERIFY(pickup[QStringLiteral("pickup")].toString().contains(word, Qt::CaseInsensitive));
}

void TestDemoCatalogue::reverseGeocoding_data()
{
    QTest::addColumn<QString>("latlng");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("region");
    QTest::newRow("Ubud, Bali") << "-8.5069, 115.2625" << "OK" << "Bali";
    // A point in the sea near a region still belongs to it, whereas the open Pacific below is too
    // far from any. An empty region in a row means that no results are expected.
    QTest::newRow("off the coast of Phuket") << "7.6, 98.0" << "OK" << "Phuket";
    QTest::newRow("Melbourne") << "-37.8136, 144.9631" << "OK" << "Victoria";
    QTest::newRow("open Pacific") << "0.0, -140.0" << "ZERO_RESULTS" << "";
    QTest::newRow("not a position") << "somewhere" << "INVALID_REQUEST" << "";
}

void TestDemoCatalogue::reverseGeocoding()
{
    QFETCH(QString, latlng);
    QFETCH(QString, status);
    QFETCH(QString, region);
    // This address hangs on the server's root and not on the base used by api(). The comma and the
    // space in the position are encoded, so "7.6, 98.0" is sent as "7.6%2C%2098.0".
    const QUrl url = m_server.rootUrl().resolved(
        QUrl(QStringLiteral("maps/api/geocode/json?latlng=") + encoded(latlng) + QStringLiteral("&sensor=false")));
    const QJsonObject answer = m_client.get(url).object();
    // The outcome is read from the status field in the JSON, so even a position that cannot be
    // parsed must be answered with a JSON object.
    QCOMPARE(answer[QStringLiteral("status")].toString(), status);
    if (region.isEmpty()) {
        QVERIFY(answer[QStringLiteral("results")].toArray().isEmpty());
        return;
    }
    const QJsonObject first = answer[QStringLiteral("results")].toArray().first().toObject();
    const QJsonObject component = first[QStringLiteral("address_components")].toArray().first().toObject();
    // The region has to be the first component of the first result, as only that one is looked at.
    QCOMPARE(component[QStringLiteral("types")].toArray().first().toString(), QStringLiteral("administrative_area_level_1"));
    QCOMPARE(component[QStringLiteral("long_name")].toString(), region);
    QVERIFY(first[QStringLiteral("formatted_address")].toString().startsWith(region));
    // The region's name is what the near-me request expects.
    const QJsonObject nearMe = m_client.get(api(QStringLiteral("nearme.ashx?city=") + encoded(region)
                                                + QStringLiteral("&idx_lang=1&curr=IDR&page=1")))
                                   .object();
    QVERIFY(nearMe[QStringLiteral("record")].toInt() > 0);
}

// Supplies main() for this test program. The class with Q_OBJECT is defined in a .cpp file, so the
// moc output has to be included after it; without that its meta-object, which lists the test
// slots, would be missing at link time.
QTEST_MAIN(TestDemoCatalogue)
#include "tst_democatalogue.moc"
