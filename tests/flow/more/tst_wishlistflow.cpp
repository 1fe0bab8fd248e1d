// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "BrowseFixture.h"
#include "ModelRows.h"
#include "view/base/ScreenNames.h"
#include "view/booking/BookingStep2ViewModel.h"
#include "view/detail/SearchDetailViewModel.h"
#include "view/wishlist/WishlistViewModel.h"
#include "vo/CartItem.h"

#include <QtTest>

using namespace Qt::StringLiterals;

// The wishlist against the demo server, filled the way a traveller fills
// it: tours opened from the results and saved from their detail.
class TestWishlistFlow : public QObject
{
    Q_OBJECT

private slots:
    // One server is started for the whole class, while init() and cleanup() give each test
    // function, and each data row, an app of its own. If the server fails to start, Qt Test runs
    // none of the tests.
    void initTestCase() { QVERIFY(m_rig.startServer()); }
    void init() { QVERIFY(m_rig.startApp({.settled = AppRig::Settled::Currency})); }
    void cleanup() { m_rig.stopApp(); }

    void withNoTourEverSavedItShowsNoData();
    void aRemoval_data();
    void aRemoval();
    void anOpenedEntryIsTheStoredTourAndBooksFromTheMoreTab();
    void aTourSavedTwiceIsListedOnce();
    void theSavedToursOutliveAnOrderlyEnd();

private:
    // Saves the tours of these result rows from their detail, in this order;
    // their identifiers.
    QStringList saveTours(const QList<int> &rows);
    // The wishlist pushed from the More screen, as its entry does.
    WishlistViewModel *openWishlist();
    QStringList storedTours() const;
    static QStringList shownNames(const WishlistViewModel *wishlist);

    // Declared before m_browse, which is built from it: members are constructed in declaration
    // order.
    AppRig m_rig;
    BrowseFixture m_browse{m_rig};
};

// Each row's detail is opened, saved and popped before the next, so the stack is back at the
// results for every row. An identifier is returned for each row even when the tour was already
// listed: rows {1, 1} give two equal identifiers and one stored tour.
QStringList TestWishlistFlow::saveTours(const QList<int> &rows)
{
    SearchResultViewModel *results =
        m_browse.pushResults(m_browse.searchHandOn(u"Indonesia"_s, u"Bali"_s));
    Navigator *search = m_rig.app()->vn2();
    QStringList saved;
    for (int row : rows) {
        results->listChange(row);
        // The detail is the third screen on the stack and may open only after events have run. On
        // a timeout the empty list makes the caller's size check fail.
        if (!QTest::qWaitFor([search] { return search->depth() == 3; }))
            return {};
        auto *detail = AppRig::topScreen<SearchDetailViewModel>(search);
        detail->btnWishlistClick();
        // An alert left open here could later be taken for the removal question in aRemoval(),
        // which reads the topmost one.
        if (Alert *alert = m_rig.topAlert())
            alert->press(Alert::OK);
        saved << detail->cartItem().result().idxExcur();
        search->popView();
    }
    return saved;
}

// Going back to the first view before pushing puts the wishlist directly above the More screen,
// whatever was open on that tab. The result is null if the pushed screen is not a
// WishlistViewModel.
WishlistViewModel *TestWishlistFlow::openWishlist()
{
    m_rig.app()->setSelectedIndex(Shell::MORE_TAB);
    Navigator *more = m_rig.app()->vn4();
    more->popToFirstView();
    return qobject_cast<WishlistViewModel *>(more->pushView(ScreenNames::WishlistView));
}

// Reads the person's record and not the screen, so tests can check what is stored apart from what
// shownNames() finds listed.
QStringList TestWishlistFlow::storedTours() const
{
    QStringList tours;
    const RecordList wishlist = m_rig.person()->datawishlist();
    for (int i = 0; i < wishlist.size(); ++i)
        tours << CartItem(wishlist.recordAt(i)).result().idxExcur();
    return tours;
}

QStringList TestWishlistFlow::shownNames(const WishlistViewModel *wishlist)
{
    QStringList names;
    for (const QVariant &row : ModelRows::rowsOf(wishlist->listData()))
        names << row.toMap().value(u"nama"_s).toString();
    return names;
}

void TestWishlistFlow::withNoTourEverSavedItShowsNoData()
{
    WishlistViewModel *wishlist = openWishlist();
    QVERIFY(wishlist);
    QCOMPARE(wishlist->currentState(), WishlistViewModel::NO_DATA);
    QCOMPARE(wishlist->listData()->rowCount(), 0);
    // Looking at it makes no list of it.
    QVERIFY(m_rig.person()->datawishlist().isNull());
}

void TestWishlistFlow::aRemoval_data()
{
    QTest::addColumn<int>("saved");
    // An entry an older record holds twice, or -1.
    QTest::addColumn<int>("twice");
    QTest::addColumn<int>("removed");
    // QTest checks each streamed value against its column's type, hence the casts to unsigned and
    // the spelled-out QList<int>{} in the rows.
    QTest::addColumn<unsigned>("answer");
    // What stays, by the position each had when saved.
    QTest::addColumn<QList<int>>("kept");

    QTest::newRow("the only one, OK") << 1 << -1 << 0 << unsigned(Alert::OK) << QList<int>{};
    QTest::newRow("one of three, OK") << 3 << -1 << 1 << unsigned(Alert::OK) << QList<int>{0, 2};
    QTest::newRow("one of three, Cancel") << 3 << -1 << 1 << unsigned(Alert::CANCEL) << QList<int>{0, 1, 2};
    // Tours A and B are saved and a copy of A is appended, giving A, B, A. Removing entry 0 must
    // take both A entries, which leaves B, position 1.
    QTest::newRow("a tour held twice, OK") << 2 << 0 << 0 << unsigned(Alert::OK) << QList<int>{1};
}

void TestWishlistFlow::aRemoval()
{
    QFETCH(int, saved);
    QFETCH(int, twice);
    QFETCH(int, removed);
    QFETCH(unsigned, answer);
    QFETCH(QList<int>, kept);

    QList<int> rows;
    for (int i = 1; i <= saved; ++i)
        rows << i;
    const QStringList tours = saveTours(rows);
    QCOMPARE(tours.size(), saved);
    // Saving from the detail never lists a tour twice, so the duplicate is written straight into
    // the person's record. It is a deep copy, a separate record with the same identifier, and it
    // goes last so that the positions in kept still fit namesBefore.
    if (twice >= 0) {
        RecordList older = RecordList::create();
        const RecordList current = m_rig.person()->datawishlist();
        for (int i = 0; i < current.size(); ++i)
            older.append(current.recordAt(i));
        older.append(current.recordAt(twice).deepCopy());
        m_rig.person()->setDatawishlist(older);
    }
    WishlistViewModel *wishlist = openWishlist();
    const QStringList namesBefore = shownNames(wishlist);
    QCOMPARE(wishlist->currentState(), WishlistViewModel::DEFAULT_STATE);

    // This only raises the question; the entry goes or stays by the button pressed below, as the
    // Cancel row shows.
    wishlist->deletedData(removed);
    Alert *question = m_rig.topAlert();
    QVERIFY(question);
    QCOMPARE(question->text(), WishlistViewModel::REMOVE_QUESTION);
    QCOMPARE(question->title(), u"Confirmation"_s);
    QCOMPARE(question->buttonFlags(), unsigned(Alert::OK | Alert::CANCEL));
    question->press(answer);

    QStringList keptTours;
    QStringList keptNames;
    for (int at : kept) {
        keptTours << tours.at(at);
        keptNames << namesBefore.at(at);
    }
    QCOMPARE(storedTours(), keptTours);
    // A list emptied by removal stays an empty list, unlike the null one of a person who never
    // saved a tour.
    QVERIFY(!m_rig.person()->datawishlist().isNull());
    QCOMPARE(shownNames(wishlist), keptNames);
    QCOMPARE(wishlist->currentState(), kept.isEmpty() ? WishlistViewModel::NO_DATA : WishlistViewModel::DEFAULT_STATE);

    // On the device at once: a start after no orderly end finds the same.
    QVERIFY(m_rig.restartApp());
    QCOMPARE(storedTours(), keptTours);
}

void TestWishlistFlow::anOpenedEntryIsTheStoredTourAndBooksFromTheMoreTab()
{
    QCOMPARE(saveTours({1, 2}).size(), 2);
    // Records act as shared handles here: the mark set through one CartItem is read through
    // another, so clearing it while listing shows up on first.
    const Record first = m_rig.person()->datawishlist().recordAt(0);
    // An entry that somehow carries a cart edit's mark loses it when listed.
    CartItem(first).setEditSearch(true);
    WishlistViewModel *wishlist = openWishlist();
    QVERIFY(!CartItem(first).editSearch());
    const QStringList names = shownNames(wishlist);
    QCOMPARE(names.size(), 2);

    Navigator *more = m_rig.app()->vn4();
    wishlist->booking(0);
    auto *detail = AppRig::topScreen<SearchDetailViewModel>(more);
    QVERIFY(detail);
    QVERIFY(detail->cartItem().record().isSameAs(first));

    // Browsing and saving have already made requests, so the log is emptied to count only those
    // that booking causes.
    m_rig.server().clearRequestLog();
    detail->btnBookClick();
    QVERIFY(m_rig.waitUntilIdle());
    QCOMPARE(m_rig.requestsWith(u"act=avail"_s).size(), 1);
    QVERIFY(AppRig::topScreen<BookingStep2ViewModel>(more));

    // Back on the wishlist, listed anew from the stored list of now.
    m_rig.person()->removeFromWishlist(CartItem(m_rig.person()->datawishlist().recordAt(1)).result().idxExcur());
    // Two screens go at once, the booking step and the detail. The same view model must reappear
    // beneath them, yet without the tour removed meanwhile.
    more->popView(2);
    QCOMPARE(AppRig::topScreen<WishlistViewModel>(more), wishlist);
    QCOMPARE(shownNames(wishlist), QStringList{names.at(0)});
}

void TestWishlistFlow::aTourSavedTwiceIsListedOnce()
{
    const QStringList tours = saveTours({1, 1});
    QCOMPARE(tours.size(), 2);
    QCOMPARE(storedTours(), QStringList{tours.at(0)});
    QCOMPARE(openWishlist()->listData()->rowCount(), 1);
}

void TestWishlistFlow::theSavedToursOutliveAnOrderlyEnd()
{
    // Saved out of row order, so a list sorted on its way through the store would fail the
    // comparison.
    const QStringList tours = saveTours({2, 1, 3});
    QCOMPARE(tours.size(), 3);
    const QStringList names = shownNames(openWishlist());
    // This is the orderly end; aRemoval() restarts without it to show that a removal is already
    // stored.
    m_rig.app()->saveState();
    QVERIFY(m_rig.restartApp());
    QCOMPARE(storedTours(), tours);
    QCOMPARE(shownNames(openWishlist()), names);
}

QTEST_MAIN(TestWishlistFlow)
#include "tst_wishlistflow.moc"
