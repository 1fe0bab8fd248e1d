// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/component/DateRangeChoice.h"
#include "view/search/SearchViewModel.h"
#include "vo/Record.h"

#include <QLocale>
#include <QUrlQuery>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {
// The link ends in an open idx_activity=, so what is appended first becomes its value: "12" gives
// idx_activity=12, and nothing leaves the key empty.
const QString kLink = u"http://127.0.0.1:1/api/msexcursion.ashx?act=search&idx_state=11&idx_activity="_s;

Record state()
{
    Record record = Record::create();
    record.setValue(u"name_state"_s, u"Bali"_s);
    record.setValue(u"linksearch"_s, kLink);
    return record;
}

// An invalid value stands for no choice and gives a default-constructed record. Other values are
// stored with the type they came in, so the address is tested with numbers, decimals and texts.
Record activity(const QVariant &idx)
{
    if (!idx.isValid())
        return {};
    Record record = Record::create();
    record.setValue(u"nama"_s, idx == QVariant(0) ? u"ALL"_s : u"Diving"_s);
    record.setValue(u"idx_activity"_s, idx);
    return record;
}

// An invalid start date stands for no period. Otherwise both ends get the time 14:30, which must
// not show up in the address: there the dates are written as day, month and year alone.
Record period(QDate start, QDate end)
{
    if (!start.isValid())
        return {};
    return DateRangeChoice::create(u"ANY"_s, QDateTime(start, QTime(14, 30)), QDateTime(end, QTime(14, 30)), 1)
        .record();
}
}

// The search's address as the form builds it from its choices.
class TestSearchAddress : public QObject
{
    Q_OBJECT

private slots:
    // Month names on the wire do not follow the device's language.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void address_data()
    {
        QTest::addColumn<QVariant>("activityIdx");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("promo");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<QString>("expected");

        // Keys without a value are still written. The page key comes last and stays open, so that
        // a page number can be appended to the finished address.
        const QString nothing = u"&idx_curr=USD&idx_lang=2&t_find=&t_promo=&tgl1=&tgl2=&page="_s;
        QTest::newRow("no activity, period, text or code") << QVariant() << "" << "" << QDate() << QDate()
                                                           << kLink + nothing;
        // This row and the next two give activity 0 as a number, a text and a decimal. All three
        // must leave idx_activity empty, just as no activity does.
        QTest::newRow("ALL, activity 0 as a number") << QVariant(0) << "" << "" << QDate() << QDate() << kLink + nothing;
        QTest::newRow("activity 0 as text") << QVariant(u"0"_s) << "" << "" << QDate() << QDate() << kLink + nothing;
        QTest::newRow("activity 0 as a decimal") << QVariant(0.0) << "" << "" << QDate() << QDate()
                                                 << kLink + nothing;
        QTest::newRow("an activity by number") << QVariant(12) << "" << "" << QDate() << QDate()
                                               << kLink + u"12"_s + nothing;
        QTest::newRow("an activity by text") << QVariant(u"7"_s) << "" << "" << QDate() << QDate()
                                             << kLink + u"7"_s + nothing;
        QTest::newRow("a period, 5 to 8 January 2015")
            << QVariant() << "" << "" << QDate(2015, 1, 5) << QDate(2015, 1, 8)
            << kLink + u"&idx_curr=USD&idx_lang=2&t_find=&t_promo=&tgl1=2015-Jan-05&tgl2=2015-Jan-08&page="_s;
        // May and March are spelled differently in German, the default locale of this test, so
        // these months show that the English names are used. The end lies before the start here,
        // and both dates are written as given.
        QTest::newRow("a period in May and March")
            << QVariant() << "" << "" << QDate(2027, 5, 30) << QDate(2027, 3, 2)
            << kLink + u"&idx_curr=USD&idx_lang=2&t_find=&t_promo=&tgl1=2027-May-30&tgl2=2027-Mar-02&page="_s;
        // A space becomes %20, the ampersand %26, the plus %2B, and é its two UTF-8 bytes, %C3%A9.
        // An unescaped ampersand would end the value after "rafting ".
        QTest::newRow("text with ampersand, plus, spaces and non-ASCII, and a code")
            << QVariant(4) << u"rafting & spa+ café"_s << u"SUMMER 10"_s << QDate() << QDate()
            << kLink + u"4&idx_curr=USD&idx_lang=2&t_find=rafting%20%26%20spa%2B%20caf%C3%A9&t_promo=SUMMER%2010"_s
                   u"&tgl1=&tgl2=&page="_s;
        // The typed "%20" is escaped once more, to %2520, so that decoding it once gives back the
        // three characters and not a space.
        QTest::newRow("text that looks like more keys")
            << QVariant() << u"a=1&page=9"_s << u"%20"_s << QDate() << QDate()
            << kLink + u"&idx_curr=USD&idx_lang=2&t_find=a%3D1%26page%3D9&t_promo=%2520&tgl1=&tgl2=&page="_s;
    }

    void address()
    {
        QFETCH(QVariant, activityIdx);
        QFETCH(QString, text);
        QFETCH(QString, promo);
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        QFETCH(QString, expected);

        // The currency code goes to idx_curr and the text "2" to idx_lang. The call needs no view
        // model object and sends no request.
        const QString address = SearchViewModel::searchAddress(state(), activity(activityIdx), u"USD"_s, u"2"_s,
                                                               text, promo, period(start, end));
        QCOMPARE(address, expected);
        // The server reads back exactly what was typed, as one value each.
        const QUrlQuery query(QUrl(address + u"1"_s));
        // Comparing with a list of one value also shows that the key occurs once.
        QCOMPARE(query.allQueryItemValues(u"t_find"_s, QUrl::FullyDecoded), QStringList{text});
        QCOMPARE(query.allQueryItemValues(u"t_promo"_s, QUrl::FullyDecoded), QStringList{promo});
        // The "1" appended to the address lands in the open page key. For the text "a=1&page=9"
        // this also proves that the typed part did not add a second page.
        QCOMPARE(query.allQueryItemValues(u"page"_s), QStringList{u"1"_s});
    }

    void firstPageIsAmended()
    {
        Record country = Record::create();
        country.setValue(u"country"_s, u"Indonesia"_s);
        // The record count is a number and the page size a text here, and the page must still be
        // taken as one with items.
        Record page = Record::fromJsonText(uR"({"record":11,"item":"10","data":[{"nama":"A"},{"nama":"B"}]})"_s);
        const RecordList rows = page.list(u"data"_s);
        // Held before the call so that the entry can be recognised afterwards, when it has moved
        // from position 0 to 1.
        const Record first = rows.recordAt(0);

        // Changes the page's own list: a label row goes in front, so two rows become three, and
        // the tours behind it get the country.
        SearchViewModel::amendFirstPage(page, country, u"Bali"_s);
        QVERIFY(page.list(u"data"_s).isSameAs(rows));
        QCOMPARE(rows.size(), 3);
        const Record label = rows.recordAt(0);
        QCOMPARE(label.text(u"label"_s), u"Search Result from Bali"_s);
        QVERIFY(label.flag(u"isSearchLabel"_s));
        QVERIFY(rows.recordAt(1).isSameAs(first));
        // Starts at 1, as position 0 is the label row. Each tour refers to the same country
        // record, not to a copy of it.
        for (int i = 1; i < rows.size(); ++i)
            QVERIFY(rows.recordAt(i).record(u"country"_s).isSameAs(country));
    }

    void aPageWithoutItemsIsHandedOnAsItCame()
    {
        // One row is present although both counts are 0. It must get no country, and no label row
        // may be put before it.
        Record page = Record::fromJsonText(uR"({"record":0,"item":0,"data":[{"nama":"A"}]})"_s);
        SearchViewModel::amendFirstPage(page, Record::create(), u"Bali"_s);
        QCOMPARE(page.list(u"data"_s).size(), 1);
        QVERIFY(!page.list(u"data"_s).recordAt(0).contains(u"country"_s));
    }
};

QTEST_GUILESS_MAIN(TestSearchAddress)
#include "tst_searchaddress.moc"
