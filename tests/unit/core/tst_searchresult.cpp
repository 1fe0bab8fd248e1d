// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "AppRig.h"
#include "app/Wayfinch.h"
#include "model/ImageCache.h"
#include "model/ModelLocator.h"
#include "view/component/RecordListModel.h"
#include "view/news/NewsRendererComponent.h"
#include "view/component/SearchResultRenderer.h"
#include "view/search/result/SearchResultViewModel.h"
#include "vo/Record.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

namespace {
// JSON written with single quotes, which read as double quotes.
Record parsed(const char *json)
{
    // Replaces each single quote in the text, so the JSON written in these tests can't have an
    // apostrophe inside a value.
    return Record::fromJsonText(QString::fromUtf8(json).replace(u'\'', u'"'));
}

// This entry and the next are complete JSON objects, so they can be parsed alone or joined with
// commas into the data array of a page.
const char *const kLabel = "{'label':'Search Result from Bali','isSearchLabel':true}";
const char *const kTour = "{'idx_excur':'1201','nama':'Sunset at <i>Nusa Penida</i>','state':'Bali','price':51.61,"
                          "'picx400':'http://127.0.0.1:1/api/picture.ashx?kind=tour&idx_excur=1201&n=1&size=400'}";
}

// The results screen's own rules, without a server: the page count, the state
// it opens in, and what a row shows for the entry it is given (result rows and
// news tiles alike).
class TestSearchResult : public QObject
{
    Q_OBJECT

private slots:
    // No server: the application is only made, and asks nothing.
    void init() { QVERIFY(m_rig.startApp({.startup = AppRig::Startup::Bare})); }
    // Each data row gets a newly started application, so no state of the model or the pop-ups
    // carries over to the next.
    void cleanup() { m_rig.stopApp(); }

    void totalPageIsFixedFromTheFirstPage_data()
    {
        QTest::addColumn<QVariant>("record");
        QTest::addColumn<QVariant>("item");
        QTest::addColumn<int>("totalPage");

        // A part-filled last page counts as a page: 23 results at 10 a page give 3, while 20 give
        // exactly 2.
        QTest::newRow("23 of 10 a page") << QVariant(23) << QVariant(10) << 3;
        QTest::newRow("20 of 10 a page") << QVariant(20) << QVariant(10) << 2;
        QTest::newRow("10 of 10 a page") << QVariant(10) << QVariant(10) << 1;
        QTest::newRow("21 of 10 a page") << QVariant(21) << QVariant(10) << 3;
        QTest::newRow("digit texts") << QVariant("23") << QVariant("10") << 3;
        // A page size of 0 must give 0 pages and not be divided by, whatever the number of
        // results.
        QTest::newRow("page size 0") << QVariant(23) << QVariant(0) << 0;
        QTest::newRow("nothing found, page size 0") << QVariant(0) << QVariant(0) << 0;
        QTest::newRow("no counts at all") << QVariant() << QVariant() << 0;
    }

    void totalPageIsFixedFromTheFirstPage()
    {
        QFETCH(QVariant, record);
        QFETCH(QVariant, item);
        QFETCH(int, totalPage);

        Record page = Record::create();
        // An invalid value leaves the field out of the record altogether, which is how the row
        // without counts differs from the rows with zeros.
        if (record.isValid())
            page.setValue(QStringLiteral("record"), record);
        if (item.isValid())
            page.setValue(QStringLiteral("item"), item);
        // The view model is a local object, so it is gone before cleanup() stops the application
        // whose model, pop-ups and network it was given.
        SearchResultViewModel results(m_rig.app()->model(), m_rig.popUps(), m_rig.app()->vn2(), handOn(page),
                                      m_rig.app()->network());
        QCOMPARE(results.totalPage(), totalPage);
        // The first page arrives with the data, so the screen starts on page 1 with no request
        // under way.
        QCOMPARE(results.currentPage(), 1);
        QVERIFY(!results.isFiring());

        // Past the last page (or with none) the end of the list asks nothing.
        if (totalPage <= 1) {
            // Passing true reports that the end of the list was reached. Data rows with more than
            // one page skip this step.
            results.listScrolled(true);
            QVERIFY(!results.isFiring());
            QCOMPARE(results.currentPage(), 1);
        }
    }

    void opensInTheStateOfItsFirstPage_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("hasTours");
        QTest::addColumn<int>("record");

        QTest::newRow("nothing found") << QByteArray("{'record':0,'item':10,'data':[]}") << "no_data" << 0 << false << 0;
        QTest::newRow("no data field") << QByteArray("{'record':0,'item':0}") << "no_data" << 0 << false << 0;
        // The state follows from the rows and not from the record count: the label row alone is
        // enough for "default", although record is 0.
        QTest::newRow("only the label row") << (QByteArray("{'record':0,'item':10,'data':[") + kLabel + "]}")
                                            << "default" << 1 << false << 0;
        QTest::newRow("only the label row, no page size") << (QByteArray("{'record':0,'item':0,'data':[") + kLabel + "]}")
                                                          << "default" << 1 << false << 0;
        // The record count of 23 is the total of the whole search, while the list holds just the
        // two rows of this page.
        QTest::newRow("label and a tour")
            << (QByteArray("{'record':23,'item':10,'data':[") + kLabel + "," + kTour + "]}") << "default" << 2 << true << 23;
    }

    void opensInTheStateOfItsFirstPage()
    {
        QFETCH(QByteArray, page);
        QFETCH(QString, state);
        QFETCH(int, rows);
        QFETCH(bool, hasTours);
        QFETCH(int, record);

        // Kept in a variable because the rows of the view model are compared with the entries in
        // this very record further down.
        const Record data = handOn(parsed(page.constData()));
        SearchResultViewModel results(m_rig.app()->model(), m_rig.popUps(), m_rig.app()->vn2(), data,
                                      m_rig.app()->network());
        QCOMPARE(results.currentState(), state);
        QCOMPARE(results.listModel()->count(), rows);
        // A page of only its section label lists no tour: the screen says
        // nothing was found beneath the label.
        QCOMPARE(results.hasTours(), hasTours);
        QCOMPARE(results.record(), record);
        QCOMPARE(results.baseUriSearch(), data.text(QStringLiteral("searchUri")));
        // The rows are the page's own entries, not copies.
        if (rows > 0)
            QVERIFY(results.listData().recordAt(rows - 1).isSameAs(
                data.record(QStringLiteral("firstData")).list(QStringLiteral("data")).recordAt(rows - 1)));
    }

    void aRecycledRowFollowsItsEntry()
    {
        SearchResultRenderer row;
        // Set before the spy is created, so that the count at the end covers the three setData()
        // calls and nothing earlier.
        row.setCurrencyCode(QStringLiteral("USD"));
        QSignalSpy changed(&row, &SearchResultRenderer::dataChanged);

        row.setData(QVariant::fromValue(parsed(kLabel)));
        QVERIFY(row.isSearchLabel());
        QCOMPARE(row.label(), QStringLiteral("Search Result from Bali"));
        // A label row shows none of the tour texts, nor a price or picture.
        QVERIFY(row.nama().isEmpty() && row.priceLine().isEmpty() && row.picture().isEmpty());

        row.setData(QVariant::fromValue(parsed(kTour)));
        QVERIFY(!row.isSearchLabel());
        QVERIFY(row.label().isEmpty());
        QCOMPARE(row.nama(), QStringLiteral("Sunset at <i>Nusa Penida</i>"));
        QCOMPARE(row.departs(), QStringLiteral("Departs from :Bali"));
        QCOMPARE(row.priceLine(), QStringLiteral("Price From : USD 51.61"));
        // The row gives the address of the cached image, not the server's own address from
        // picx400.
        QVERIFY(row.picture().startsWith(QLatin1String("image://cache/")));

        // Going back from a tour to a label shows that the old picture is cleared. A list that
        // reuses its rows would otherwise show it beside the label.
        row.setData(QVariant::fromValue(parsed(kLabel)));
        QVERIFY(row.isSearchLabel());
        QVERIFY(row.picture().isEmpty());
        // One signal for each setData() call, including the last one, which repeats an entry shown
        // before.
        QCOMPARE(changed.count(), 3);
    }

    void anyIsSearchLabelValueMakesALabelRow_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::newRow("true") << QByteArray("{'label':'L','isSearchLabel':true}");
        QTest::newRow("false") << QByteArray("{'label':'L','isSearchLabel':false}");
        QTest::newRow("empty text") << QByteArray("{'label':'L','isSearchLabel':''}");
        QTest::newRow("zero") << QByteArray("{'label':'L','isSearchLabel':0}");
    }

    // The presence of the isSearchLabel field decides, not its value: false, an empty text and 0
    // make a label row just as true does.
    void anyIsSearchLabelValueMakesALabelRow()
    {
        QFETCH(QByteArray, entry);
        SearchResultRenderer row;
        row.setData(QVariant::fromValue(parsed(entry.constData())));
        QVERIFY(row.isSearchLabel());
        QCOMPARE(row.label(), QStringLiteral("L"));
    }

    void thePriceIsShownAsTheServerSentIt_data()
    {
        QTest::addColumn<QByteArray>("price");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("line");

        QTest::newRow("rupiah, whole") << QByteArray("3408600") << "IDR" << "Price From : IDR 3408600";
        // The price is not padded to two decimals: 51.6 stays 51.6 and does not become 51.60.
        QTest::newRow("cents") << QByteArray("51.6") << "USD" << "Price From : USD 51.6";
        // The inner single quotes turn into double quotes when parsed, so this price is a JSON
        // text and keeps its commas.
        QTest::newRow("digit text") << QByteArray("'1,250,000'") << "IDR" << "Price From : IDR 1,250,000";
    }

    void thePriceIsShownAsTheServerSentIt()
    {
        QFETCH(QByteArray, price);
        QFETCH(QString, code);
        QFETCH(QString, line);

        SearchResultRenderer row;
        // The entry is set before the currency code, the other way round from the recycled row, so
        // the price line must also follow a code that arrives later.
        row.setData(QVariant::fromValue(parsed(("{'nama':'T','state':'Bali','price':" + price + "}").constData())));
        row.setCurrencyCode(code);
        QCOMPARE(row.priceLine(), line);
    }

    void aNewsTileIsFilledAtOnceAndKeepsItsItemWithoutOne()
    {
        NewsRendererComponent tile;
        QSignalSpy dataChange(&tile, &NewsRendererComponent::dataChange);

        // Setting the data fills the texts and the picture before the call returns, with one
        // signal and no event loop running in between.
        tile.setData(QVariant::fromValue(parsed(
            "{'pic':'http://127.0.0.1:1/api/picture.ashx?kind=news&idx_news=1','desc':'<b>Dry</b> season','tgl':'23-Dec-2026'}")));
        QCOMPARE(dataChange.count(), 1);
        QCOMPARE(tile.txtText(), QStringLiteral("<b>Dry</b> season"));
        QCOMPARE(tile.txtDate(), QStringLiteral("23-Dec-2026"));
        QCOMPARE(tile.img(), ImageCache::sourceFor(u"http://127.0.0.1:1/api/picture.ashx?kind=news&idx_news=1"_qs));

        // A plain map, as from QML, shows the same way.
        tile.setData(QVariantMap{{u"desc"_qs, u"Second"_qs}, {u"tgl"_qs, u"01-Jan-2027"_qs}});
        QCOMPARE(dataChange.count(), 2);
        QCOMPARE(tile.txtText(), QStringLiteral("Second"));
        // The map has no pic field, so the picture of the item before must be gone.
        QVERIFY(tile.img().isEmpty());

        // An invalid value is ignored: no signal is sent, and the tile goes on showing the second
        // item with its text and date.
        tile.setData(QVariant());
        QCOMPARE(dataChange.count(), 2);
        QCOMPARE(tile.txtText(), QStringLiteral("Second"));
        QCOMPARE(tile.txtDate(), QStringLiteral("01-Jan-2027"));
    }

private:
    // Wraps a page in the form the results view model is opened with: the search address, which
    // ends in an open page=, and the first page itself. A page set here can be read back as the
    // same records, which the identity check on the rows relies on.
    static Record handOn(const Record &page)
    {
        Record data = Record::create();
        data.setValue(QStringLiteral("searchUri"),
                      QStringLiteral("http://127.0.0.1:1/api/msexcursion.ashx?act=search&idx_state=11&page="));
        data.setValue(QStringLiteral("firstData"), page);
        return data;
    }

    // Shared by the test functions, but it holds an application just between init() and cleanup(),
    // so m_rig.app() is for use inside a test.
    AppRig m_rig;
};

QTEST_MAIN(TestSearchResult)
#include "tst_searchresult.moc"
