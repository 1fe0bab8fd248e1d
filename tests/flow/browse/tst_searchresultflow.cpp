// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "BrowseFixture.h"
#include "task/ParalelTask.h"
#include "view/component/RecordListModel.h"
#include "view/detail/SearchDetailViewModel.h"
#include "vo/CartItem.h"
#include "vo/TourPicture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

// The results screen against the demo server: paging as the list reaches
// its end, and opening a tour from a row.
class TestSearchResultFlow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pagesAreAskedForAtTheEndUntilTheLast_data();
    void pagesAreAskedForAtTheEndUntilTheLast();
    void laterPagesCarryTheCountryAndNoLabel();
    void noRequestWhileAPageIsOutstanding();
    void aFailedPageLeavesLoadingAndIsAskedForAgain_data();
    void aFailedPageLeavesLoadingAndIsAskedForAgain();
    void theSectionLabelIsNotOpened();
    void aTourTappedAgainAfterAFailedLoadOpens();
    void bothActionBarButtonsReturnToTheSearch_data();
    void bothActionBarButtonsReturnToTheSearch();

private:
    // Scrolls to the end until no page is outstanding; the pages asked for.
    QList<int> scrollToTheEnd(SearchResultViewModel *results, int times);
    // The first page of Bali, claiming `record` hits: the server answers it
    // for every page from now on.
    void claimHits(int record);

    AppRig m_rig;
    BrowseFixture m_browse{m_rig};
};

void TestSearchResultFlow::initTestCase()
{
    QVERIFY(m_rig.startServer());
}

void TestSearchResultFlow::init()
{
    QVERIFY(m_rig.startApp({.settled = AppRig::Settled::Currency}));
}

void TestSearchResultFlow::cleanup()
{
    m_rig.stopApp();
}

// Each round reports a scroll to the end, waits for the answer and reads the page number back from
// the server's log. A round that sends nothing adds nothing: for 12 hits, four rounds give {2} and
// not four entries.
QList<int> TestSearchResultFlow::scrollToTheEnd(SearchResultViewModel *results, int times)
{
    QList<int> pages;
    for (int i = 0; i < times; ++i) {
        // Without this a page asked for in an earlier round would be counted again. It also means
        // that callers find only the last round's requests in the log afterwards.
        m_rig.server().clearRequestLog();
        results->listScrolled(true);
        // Returns at once when the scroll started no request. A timeout only warns here; the
        // caller's own checks have to fail the test.
        if (!QTest::qWaitFor([results] { return !results->isFiring(); }))
            qWarning("a page never answered");
        // The number is whatever follows "&page=", so the page has to be the last parameter:
        // "&page=2" gives 2, while further text after the digit would make toInt return 0.
        for (const QString &request : m_rig.requestsWith(QStringLiteral("act=search")))
            pages << request.section(QStringLiteral("&page="), 1).toInt();
    }
    return pages;
}

void TestSearchResultFlow::claimHits(int record)
{
    // The real page has to be fetched before the override is set, or this would read back the
    // override's own answer.
    const Record real = m_browse.searchHandOn(QStringLiteral("Indonesia"), QStringLiteral("Bali"));
    QJsonObject page = real.record(QStringLiteral("firstData")).toJson();
    QJsonArray tours = page.value(QStringLiteral("data")).toArray();
    tours.removeFirst(); // the label the hand-on added
    // toArray returned a copy, so the shortened list has to be put back into the page.
    page[QStringLiteral("data")] = tours;
    page[QStringLiteral("record")] = record;
    m_rig.server().overrideEndpoint(QStringLiteral("msexcursion.ashx?act=search"),
                                    {200, QJsonDocument(page).toJson(QJsonDocument::Compact)});
}

void TestSearchResultFlow::pagesAreAskedForAtTheEndUntilTheLast_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("claimedHits"); // 0: what the server really has
    QTest::addColumn<int>("totalPage");
    QTest::addColumn<QList<int>>("pagesAsked");
    QTest::addColumn<int>("rows");

    // At ten tours a page, 23 hits make three pages. The override answers each of them with the
    // same ten tours, so the list ends with the label and 30 rows, not 23.
    QTest::newRow("23 hits: pages 2 and 3") << "Bali" << 23 << 3 << QList<int>{2, 3} << 1 + 30;
    // The server's real hits: ten on the first page and two on the second, plus the label, make 13
    // rows.
    QTest::newRow("12 hits: page 2") << "Bali" << 0 << 2 << QList<int>{2} << 1 + 12;
    // Exactly one full page: the boundary case, where no empty second page may be asked for.
    QTest::newRow("10 hits: one page") << "Yogyakarta" << 0 << 1 << QList<int>{} << 1 + 10;
}

void TestSearchResultFlow::pagesAreAskedForAtTheEndUntilTheLast()
{
    QFETCH(QString, state);
    QFETCH(int, claimedHits);
    QFETCH(int, totalPage);
    QFETCH(QList<int>, pagesAsked);
    QFETCH(int, rows);

    // Has to come before the hand-on below, which carries the first page and with it the number of
    // hits that totalPage is worked out from.
    if (claimedHits > 0)
        claimHits(claimedHits);
    SearchResultViewModel *results =
        m_browse.pushResults(m_browse.searchHandOn(QStringLiteral("Indonesia"), state));
    QCOMPARE(results->totalPage(), totalPage);
    QCOMPARE(results->currentPage(), 1);
    QCOMPARE(results->currentState(), SearchResultViewModel::DEFAULT);

    // Moving without reaching the end asks for nothing.
    results->listScrolled(false);
    QVERIFY(!results->isFiring());

    // Two rounds are enough for the longest case; the others show that reaching the end on the
    // last page sends nothing.
    QCOMPARE(scrollToTheEnd(results, 4), pagesAsked);
    QCOMPARE(results->currentPage(), totalPage);
    QCOMPARE(results->listData().size(), rows);
    QCOMPARE(results->listModel()->count(), rows);
    QCOMPARE(results->currentState(), SearchResultViewModel::DEFAULT);
}

void TestSearchResultFlow::laterPagesCarryTheCountryAndNoLabel()
{
    SearchResultViewModel *results =
        m_browse.pushResults(m_browse.searchHandOn(QStringLiteral("Indonesia"), QStringLiteral("Bali")));
    // The model's country is what the page answer gets, as the search form set it.
    const Record country = m_rig.model()->selectedCountry();
    QCOMPARE(scrollToTheEnd(results, 1), QList<int>{2});

    const RecordList rows = results->listData();
    QCOMPARE(rows.size(), 13);
    QVERIFY(rows.recordAt(0).contains(QStringLiteral("isSearchLabel")));
    // Row 0 is the label and rows 1 to 10 are the first page, so 11 and 12 are the two tours that
    // page 2 added.
    for (int i = 11; i < 13; ++i) {
        QVERIFY(!rows.recordAt(i).contains(QStringLiteral("isSearchLabel")));
        QVERIFY(TourSummary(rows.recordAt(i)).country().isSameAs(country));
        QVERIFY(!TourSummary(rows.recordAt(i)).linkdetail().isEmpty());
    }
}

void TestSearchResultFlow::noRequestWhileAPageIsOutstanding()
{
    // With the real 12 hits page 2 would be the last, and the extra scrolls below would send
    // nothing in any case. With 23 there is a page 3 that they could wrongly ask for.
    claimHits(23);
    SearchResultViewModel *results =
        m_browse.pushResults(m_browse.searchHandOn(QStringLiteral("Indonesia"), QStringLiteral("Bali")));

    results->listScrolled(true);
    QVERIFY(results->isFiring());
    QCOMPARE(results->currentState(), SearchResultViewModel::LOADING);
    // Reaching the end again while page 2 is on its way.
    results->listScrolled(true);
    results->listScrolled(true);
    // The page number moves on when the request is sent, not when it is answered; a scroll that
    // was let through would already show 3 here.
    QCOMPARE(results->currentPage(), 2);
    // No busy indicator: the list stays usable.
    QVERIFY(!m_rig.busy());

    QTRY_VERIFY(!results->isFiring());
    const QStringList pages = m_rig.requestsWith(QStringLiteral("act=search"));
    QCOMPARE(pages.size(), 1);
    QCOMPARE(pages.first(), BrowseFixture::target(results->baseUriSearch() + QStringLiteral("2")));
    QCOMPARE(results->currentState(), SearchResultViewModel::DEFAULT);
}

void TestSearchResultFlow::aFailedPageLeavesLoadingAndIsAskedForAgain_data()
{
    QTest::addColumn<int>("status");

    QTest::newRow("server down") << 503;
    QTest::newRow("not found") << 404;
}

void TestSearchResultFlow::aFailedPageLeavesLoadingAndIsAskedForAgain()
{
    QFETCH(int, status);

    SearchResultViewModel *results =
        m_browse.pushResults(m_browse.searchHandOn(QStringLiteral("Indonesia"), QStringLiteral("Bali")));
    DemoServer::Override failure;
    failure.status = status;
    failure.body = R"({"error":"down"})";
    // Set only after the results are pushed, so the first page is real and just the later ones
    // fail.
    m_rig.server().overrideEndpoint(QStringLiteral("msexcursion.ashx?act=search"), failure);

    QCOMPARE(scrollToTheEnd(results, 1), QList<int>{2});
    // The loading indication does not turn on for ever, and the rows stay.
    QCOMPARE(results->currentState(), SearchResultViewModel::DEFAULT);
    // Back from 2 to 1: if the number stayed, the next scroll would ask for page 3 or for nothing,
    // and the tours of page 2 would be lost.
    QCOMPARE(results->currentPage(), 1);
    QCOMPARE(results->listData().size(), 11);

    m_rig.server().resetOverrides();
    // The first round asks for page 2 again; the second finds the last page reached and adds
    // nothing.
    QCOMPARE(scrollToTheEnd(results, 2), QList<int>{2});
    QCOMPARE(results->listData().size(), 13);
    QCOMPARE(results->currentPage(), 2);
}

void TestSearchResultFlow::theSectionLabelIsNotOpened()
{
    SearchResultViewModel *results =
        m_browse.pushResults(m_browse.searchHandOn(QStringLiteral("Indonesia"), QStringLiteral("Bali")));
    // Three rows that are no tour: the label, the -1 that Qt uses for no row, and the index one
    // past the end.
    results->listChange(0);
    results->listChange(-1);
    results->listChange(results->listData().size());
    QVERIFY(!m_rig.busy());
    // Gives a request sent by mistake time to reach the log. The check after it relies on the log
    // being empty once pushResults has returned.
    QTest::qWait(50);
    QVERIFY(m_rig.server().requestLog().isEmpty());
    QCOMPARE(m_rig.app()->vn2()->depth(), 2);
}

void TestSearchResultFlow::aTourTappedAgainAfterAFailedLoadOpens()
{
    SearchResultViewModel *results =
        m_browse.pushResults(m_browse.searchHandOn(QStringLiteral("Indonesia"), QStringLiteral("Bali")));
    const Record tapped = results->listData().recordAt(3);
    // Only the detail fails, while the pictures are still answered: one of the two loads is not
    // enough to open the tour.
    m_rig.server().overrideEndpoint(QStringLiteral("msexcursion.ashx?act=detail"), {503, "{}"});

    results->listChange(3);
    QVERIFY(m_rig.busy());
    QTRY_VERIFY(!m_rig.busy());
    // Still the search and the results; nothing was pushed for the failed tap.
    QCOMPARE(m_rig.app()->vn2()->depth(), 2);
    QCOMPARE(m_rig.requestsWith(QStringLiteral("act=pic")).size(), 1);
    QCOMPARE(m_rig.requestsWith(QStringLiteral("act=detail")).size(), 1);

    m_rig.server().resetOverrides();
    // The same row once more: the failed load must not leave the screen refusing further taps.
    results->listChange(3);
    QTRY_COMPARE(m_rig.app()->vn2()->depth(), 3);
    QVERIFY(!m_rig.busy());
    QCOMPARE(m_rig.app()->vn2()->activeScreen(), SearchDetailViewModel::SCREEN);

    // The detail's record in its first form; its result is the very row shown.
    const CartItem item(m_rig.app()->vn2()->dataAt(2).value<Record>());
    QVERIFY(item.result().record().isSameAs(tapped));
    QVERIFY(!item.isNearme());
    // The field itself has to be there, not merely read as false.
    QVERIFY(item.record().contains(QStringLiteral("isNearme")));
    QVERIFY(item.img().size() >= 3);
    QVERIFY(!TourPicture(item.img().recordAt(0)).picView620().isEmpty());
    QCOMPARE(item.data().record().text(QStringLiteral("idx_excur")), TourSummary(tapped).idxExcur());
    // Index 2 is the top of a stack three deep, as positions count from 0. The cast gives null for
    // a screen of another type, which the next check catches before it is used.
    auto *detail = qobject_cast<SearchDetailViewModel *>(m_rig.app()->vn2()->viewModelAt(2));
    QVERIFY(detail);
    QVERIFY(detail->cartItem().record().isSameAs(item.record()));
    // Both loads went out at once for each tap.
    QCOMPARE(m_rig.requestsWith(QStringLiteral("act=pic")).size(), 2);
    // The log was not cleared between the taps, so two means one request for the failed tap and
    // one for the tap that opened the tour.
    QCOMPARE(m_rig.requestsWith(QStringLiteral("act=detail")).size(), 2);
    QCOMPARE(m_rig.requestsWith(QStringLiteral("act=pic")).last(),
             BrowseFixture::target(TourSummary(tapped).linkpic()));
}

void TestSearchResultFlow::bothActionBarButtonsReturnToTheSearch_data()
{
    QTest::addColumn<bool>("searchButton");
    QTest::newRow("back") << false;
    QTest::newRow("search") << true;
}

void TestSearchResultFlow::bothActionBarButtonsReturnToTheSearch()
{
    QFETCH(bool, searchButton);
    // A QPointer turns null when its object is destroyed, which lets the last check see that the
    // screen is really gone; a plain pointer would be left dangling.
    QPointer<SearchResultViewModel> results =
        m_browse.pushResults(m_browse.searchHandOn(QStringLiteral("Indonesia"), QStringLiteral("Bali")));
    if (searchButton)
        results->searchClick();
    else
        results->backClick();
    // Checked without waiting: the screen has to leave the stack within the click itself.
    QCOMPARE(m_rig.app()->vn2()->depth(), 1);
    QCOMPARE(m_rig.app()->vn2()->activeScreen(), QStringLiteral("SearchView"));
    // Retried, because the destruction may come only once the event loop runs, later than the
    // change of the stack.
    QTRY_VERIFY(!results);
}

QTEST_MAIN(TestSearchResultFlow)
#include "tst_searchresultflow.moc"
