// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "BrowseFixture.h"
#include "business/WishlistService.h"
#include "model/ImageCache.h"
#include "model/PersistentStore.h"
#include "view/booking/BookingStep2ViewModel.h"
#include "view/component/Alert.h"
#include "view/component/ImageGallery.h"
#include "view/component/StepAnswer.h"
#include "vo/CartItem.h"
#include "vo/TourPicture.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include "view/detail/SearchDetailViewModel.h"

#include <QSignalSpy>
#include <QtTest>

// The tour detail against the demo server: the wishlist, the book button
// and the ways back.
class TestTourDetailFlow : public QObject
{
    Q_OBJECT

private slots:
    // The demo server starts once and serves every test in the class; only the app is started
    // afresh for each one.
    void initTestCase() { QVERIFY(m_rig.startServer()); }
    void init()
    {
        // Qt Test skips the test function when a check in init() fails, so the tests can take a
        // running app with its results on screen for granted.
        QVERIFY(m_rig.startApp({.settled = AppRig::Settled::Currency}));
        // This leaves two screens on vn2, the search and the results. A tour opened next is
        // therefore the third, at index 2, which is where the expected depths of 3 and 4 below
        // come from.
        m_results = m_browse.pushResults(m_browse.searchHandOn(QStringLiteral("Indonesia"), QStringLiteral("Bali")));
    }
    // Qt Test calls this after every test function and every data row, so no wishlist or screen
    // stack left in the running app is shared between rows through these members.
    void cleanup() { m_rig.stopApp(); }

    void showsTheTourAsLoaded();
    void firstTourOnAnEmptyOrMissingWishlist_data();
    void firstTourOnAnEmptyOrMissingWishlist();
    void theSameTourAgainIsNotAdded_data();
    void theSameTourAgainIsNotAdded();
    void aThirdTourIsAppendedAfterTheOtherTwo();
    void bookLoadsTheAvailabilityOnEveryPress();
    void anAvailabilityThatIsNoListStaysOnTheTour();
    void aFailedAvailabilityStaysOnTheTour();
    void theSearchButtonReturnsToWhereTheSearchBegan_data();
    void theSearchButtonReturnsToWhereTheSearchBegan();
    void aThumbnailOpensTheGalleryAtItsStart();

private:
    // Opens the row's tour through the results, as a tap does.
    SearchDetailViewModel *open(int row);
    // The alerts open now, top-most last, each answered and closed.
    QStringList takeAlerts();

    // Must stay declared before m_browse, which is constructed with a reference to it.
    AppRig m_rig;
    BrowseFixture m_browse{m_rig};
    // Set anew by init() for each test or data row, as it belongs to the app that init() has just
    // started.
    SearchResultViewModel *m_results = nullptr;
};

// Returns null when no screen arrives in time or when the screen that arrives is not a tour
// detail, so callers check the result before using it.
SearchDetailViewModel *TestTourDetailFlow::open(int row)
{
    Navigator *stack = m_rig.app()->vn2();
    // The depth before the tap is also the index of the screen the tap adds: with two screens on
    // the stack, the tour lands at index 2.
    const int depth = stack->depth();
    m_results->listChange(row);
    // The wait runs the event loop, so a tour that opens only after an answer from the server is
    // found as well.
    if (!QTest::qWaitFor([stack, depth] { return stack->depth() == depth + 1; }))
        return nullptr;
    return qobject_cast<SearchDetailViewModel *>(stack->viewModelAt(depth));
}

QStringList TestTourDetailFlow::takeAlerts()
{
    QStringList texts;
    // Pressing OK has to take the alert off the top, or this loop would not end. The top-most
    // alert is read first, so prepending puts it last in the list.
    while (auto *alert = m_rig.topAlert()) {
        texts.prepend(alert->title() + QStringLiteral(": ") + alert->text());
        alert->press(Alert::OK);
    }
    return texts;
}

// Compares what the screen shows with the cart item it was opened for, so the test needs no fixed
// texts from the demo data.
void TestTourDetailFlow::showsTheTourAsLoaded()
{
    SearchDetailViewModel *detail = open(2);
    QVERIFY(detail);
    const CartItem item = detail->cartItem();
    QCOMPARE(detail->lblName(), item.data().nama());
    QVERIFY(detail->txtAreaMessage().startsWith(QLatin1String("<p>")));
    QVERIFY(!detail->txtPickup().isEmpty());
    // The main picture is the row's own, which the list has in the cache already.
    QCOMPARE(detail->img(), ImageCache::sourceFor(item.result().picx400()));
    QCOMPARE(detail->thumbnails().size(), item.img().size());
    QCOMPARE(detail->thumbnails().first(), ImageCache::sourceFor(TourPicture(item.img().recordAt(0)).picTn()));
    // The gallery list is compared as a whole, since aThumbnailOpensTheGalleryAtItsStart() expects
    // the same list to be handed on to the gallery.
    QVERIFY(detail->imgGallery().isSameAs(item.img()));
}

void TestTourDetailFlow::firstTourOnAnEmptyOrMissingWishlist_data()
{
    QTest::addColumn<bool>("missing");
    QTest::newRow("no wishlist yet") << true;
    QTest::newRow("an empty wishlist") << false;
}

void TestTourDetailFlow::firstTourOnAnEmptyOrMissingWishlist()
{
    QFETCH(bool, missing);
    DataPerson *person = m_rig.person();
    // A default-constructed list stands for no wishlist at all, while create() makes one that
    // exists and has no entries. It is put in place before the tour opens, so the button's first
    // state is read from it.
    person->setDatawishlist(missing ? RecordList() : RecordList::create());

    SearchDetailViewModel *detail = open(1);
    QVERIFY(detail);
    // The button says whether the stored wishlist holds the tour, and follows it.
    QVERIFY(!detail->inWishlist());
    // The spy has to exist before the click to record a signal sent during it. The check below
    // asks for at least one signal, not for an exact number.
    QSignalSpy saved(detail, &SearchDetailViewModel::inWishlistChanged);
    detail->btnWishlistClick();
    QVERIFY(detail->inWishlist());
    QVERIFY(!saved.isEmpty());

    QCOMPARE(takeAlerts(), QStringList{u"Information: This data will be added in Wishlist"_qs});
    QCOMPARE(person->datawishlist().size(), 1);
    QVERIFY(person->datawishlist().recordAt(0).isSameAs(detail->cartItem().record()));
    // It reached the stored record on the device.
    m_rig.store()->flush();
    QFile file(m_rig.storePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject stored = QJsonDocument::fromJson(file.readAll()).object();
    // A key missing on this path yields an empty object and in the end an empty array, so a record
    // that was not written shows up as size 0 in the next check rather than as a crash.
    const QJsonArray wishlist = stored.value(u"entries"_qs).toObject().value(ModelLocator::SHARED_DATA_OBJECT)
                                    .toObject().value(u"datawishlist"_qs).toArray();
    QCOMPARE(wishlist.size(), 1);
    // QJsonValue::toString() gives an empty string for a number, so a non-empty identifier matches
    // only when it was stored as text.
    QCOMPARE(wishlist.at(0).toObject().value(u"result"_qs).toObject().value(u"idx_excur"_qs).toString(),
             detail->cartItem().result().idxExcur());
}

void TestTourDetailFlow::theSameTourAgainIsNotAdded_data()
{
    QTest::addColumn<bool>("fromNearMe");
    QTest::newRow("from the results again") << false;
    QTest::newRow("from near me") << true;
}

void TestTourDetailFlow::theSameTourAgainIsNotAdded()
{
    QFETCH(bool, fromNearMe);
    DataPerson *person = m_rig.person();
    SearchDetailViewModel *first = open(4);
    QVERIFY(first);
    first->btnWishlistClick();
    // Clears the message of the first press; otherwise the list compared after the second press
    // would hold two texts.
    takeAlerts();
    // Kept to show later that the second press leaves the first entry in place instead of
    // replacing it with the newer record.
    const Record stored = person->datawishlist().recordAt(0);

    // The same tour as another record: opened again, or from near me, where
    // the identifier comes as a number.
    CartItem again(first->cartItem().record().deepCopy());
    if (fromNearMe) {
        again.setIsNearme(true);
        Record result = again.result().record();
        // The identifier changes from text to a number of the same value, so the tour is
        // recognised only if the comparison looks past the type.
        result.setValue(QStringLiteral("idx_excur"), again.result().idxExcur().toLongLong());
    }
    // Built directly instead of being pushed, so both screens of the tour exist at once. As a
    // local it is destroyed when the test function returns, before cleanup() stops the app whose
    // services it was given.
    SearchDetailViewModel second(m_rig.app()->wishlist(), m_rig.popUps(),
                                 fromNearMe ? m_rig.app()->vn1() : m_rig.app()->vn2(), again.record(),
                                 m_rig.app()->network());
    QVERIFY(second.inWishlist());
    second.btnWishlistClick();

    QCOMPARE(takeAlerts(), QStringList{u"Information: You already added this Tours in your Wishlist"_qs});
    QCOMPARE(person->datawishlist().size(), 1);
    QVERIFY(person->datawishlist().recordAt(0).isSameAs(stored));
    // Taken off the wishlist elsewhere, both screens of the tour say so.
    m_rig.app()->wishlist()->remove(first->cartItem().result().idxExcur());
    QVERIFY(!first->inWishlist());
    QVERIFY(!second.inWishlist());
}

void TestTourDetailFlow::aThirdTourIsAppendedAfterTheOtherTwo()
{
    DataPerson *person = m_rig.person();
    QList<Record> added;
    for (int row : {1, 2, 3}) {
        SearchDetailViewModel *detail = open(row);
        QVERIFY(detail);
        detail->btnWishlistClick();
        // Taken in every round, so each tour has to bring exactly one message and no alert lies
        // over the results when the next tour is opened.
        QCOMPARE(takeAlerts(), QStringList{u"Information: This data will be added in Wishlist"_qs});
        added << detail->cartItem().record();
        // Returns to the results, so that the next open() counts from the same depth. The record
        // is already in the list, and detail is not used after this.
        detail->backClick();
    }
    const RecordList wishlist = person->datawishlist();
    QCOMPARE(wishlist.size(), 3);
    for (int i = 0; i < 3; ++i)
        QVERIFY(wishlist.recordAt(i).isSameAs(added.at(i)));
}

void TestTourDetailFlow::bookLoadsTheAvailabilityOnEveryPress()
{
    SearchDetailViewModel *detail = open(1);
    QVERIFY(detail);
    Navigator *stack = m_rig.app()->vn2();
    const QString availability = BrowseFixture::target(detail->cartItem().data().linkAvailability());
    // Drops the requests made by the search and by opening the tour, because the log is compared
    // whole below.
    m_rig.server().clearRequestLog();

    // The expected log grows with the press: one availability request after the first, two after
    // the second. The second round starts with dates already in the record, which is the case
    // where a skipped request would show.
    for (int press = 1; press <= 2; ++press) {
        detail->btnBookClick();
        // The click only starts the request, so the app is busy at once and the next screen has to
        // be waited for.
        QVERIFY(m_rig.busy());
        QTRY_COMPARE(stack->depth(), 4);
        QVERIFY(!m_rig.busy());
        QCOMPARE(stack->activeScreen(), SearchDetailViewModel::NEXT_SCREEN);
        // The same record goes on, now with its dates.
        const CartItem item(stack->dataAt(3).value<Record>());
        QVERIFY(item.record().isSameAs(detail->cartItem().record()));
        QVERIFY(item.avability().size() > 0);
        QVERIFY(!AvailabilityDate(item.avability().recordAt(0)).tgl().isEmpty());
        auto *dates = qobject_cast<BookingStep2ViewModel *>(stack->viewModelAt(3));
        QVERIFY(dates);
        QCOMPARE(dates->dateList().size(), item.avability().size());
        // The link as received, every time, also with dates already held.
        QCOMPARE(m_rig.server().requestLog(), QStringList(press, availability));
        // Back to the tour at depth 3, so that the second press ends at depth 4 again.
        stack->popView();
    }
}

void TestTourDetailFlow::anAvailabilityThatIsNoListStaysOnTheTour()
{
    SearchDetailViewModel *detail = open(1);
    QVERIFY(detail);
    // The request succeeds and the body is valid JSON, but it is an object where a list of dates
    // is expected.
    m_rig.server().overrideEndpoint(QStringLiteral("msexcursion.ashx?act=avail"), {200, R"({"tgl":"x"})"});
    detail->btnBookClick();
    QVERIFY(m_rig.busy());
    // The checks that follow mean something only once the answer has been handled; before that the
    // depth would be 3 in any case.
    QTRY_VERIFY(!m_rig.busy());
    QCOMPARE(m_rig.app()->vn2()->depth(), 3);
    QVERIFY(!detail->cartItem().record().contains(QStringLiteral("avability")));
    auto *told = m_rig.topAlert();
    QVERIFY(told);
    QCOMPARE(told->text(), StepAnswer::UNREADABLE);
}

void TestTourDetailFlow::aFailedAvailabilityStaysOnTheTour()
{
    SearchDetailViewModel *detail = open(1);
    QVERIFY(detail);
    // Here the request itself fails. Unlike the unreadable answer above, the tour screen is
    // expected to add no message of its own, so the test looks for an empty pop-up list.
    m_rig.server().overrideEndpoint(QStringLiteral("msexcursion.ashx?act=avail"), {503, "{}"});
    detail->btnBookClick();
    QVERIFY(m_rig.busy());
    QTRY_VERIFY(!m_rig.busy());
    QCOMPARE(m_rig.app()->vn2()->depth(), 3);
    QVERIFY(m_rig.popUps()->popUps().isEmpty());
    QVERIFY(!detail->cartItem().record().contains(QStringLiteral("avability")));
}

void TestTourDetailFlow::theSearchButtonReturnsToWhereTheSearchBegan_data()
{
    QTest::addColumn<QString>("opened");
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("depthLeft");
    QTest::addColumn<QString>("screenLeft");

    // Search, results and tour make a depth of 3, and two pops leave 1.
    QTest::newRow("from the results: two pops, the search") << "results" << 2 << 1 << "SearchView";
    // The first screen of tab 1, the list and the tour make 3, and one pop leaves the list on top
    // at depth 2.
    QTest::newRow("from near me: one pop") << "nearme" << 1 << 2 << "NearMeList";
    QTest::newRow("a cart item being edited: one pop") << "edit" << 2 << 2 << "SearchResult";
}

void TestTourDetailFlow::theSearchButtonReturnsToWhereTheSearchBegan()
{
    QFETCH(QString, opened);
    QFETCH(int, tab);
    QFETCH(int, depthLeft);
    QFETCH(QString, screenLeft);

    Navigator *stack = m_rig.app()->navigator(tab);
    QPointer<SearchDetailViewModel> detail;
    if (opened == u"results") {
        detail = open(1);
    } else {
        // The tour is opened only to get a loaded record. The deep copy keeps the flags set below
        // away from the record the results hold.
        CartItem item(open(1)->cartItem().record().deepCopy());
        // Takes the tour off again, so the edit row, which uses this same stack, starts from two
        // screens.
        m_rig.app()->vn2()->popView();
        if (opened == u"nearme") {
            item.setIsNearme(true);
            stack->pushView(QStringLiteral("NearMeList"));
        } else {
            item.setEditSearch(true);
        }
        detail = qobject_cast<SearchDetailViewModel *>(
            stack->pushView(SearchDetailViewModel::SCREEN, QVariant::fromValue(item.record())));
    }
    QVERIFY(detail);
    // All three rows start at depth 3: 1 + 2 from the results, 2 + 1 for the other two.
    QCOMPARE(stack->depth(), depthLeft + (opened == u"results" ? 2 : 1));

    detail->searchClick();
    QCOMPARE(stack->depth(), depthLeft);
    QCOMPARE(stack->activeScreen(), screenLeft);
}

void TestTourDetailFlow::aThumbnailOpensTheGalleryAtItsStart()
{
    SearchDetailViewModel *detail = open(1);
    QVERIFY(detail);
    // Index 2 is the third photo, chosen so that a gallery opening at the tapped photo would
    // differ from one opening at the first.
    detail->listImageChange(2);

    auto *gallery = m_rig.top<ImageGallery>();
    QVERIFY(gallery);
    QCOMPARE(ImageGallery::chooser(m_rig.popUps()), gallery);
    QVERIFY(gallery->isModal());
    QCOMPARE(gallery->title(), QString());
    QCOMPARE(gallery->labelField(), QStringLiteral("pic_view620"));
    QVERIFY(gallery->dataList().isSameAs(detail->imgGallery()));
    // Nothing marks the tapped photo: the gallery starts at its first.
    QVERIFY(!gallery->dataList().recordAt(2).contains(QStringLiteral("selected")));
    QCOMPARE(gallery->pictures().first(),
             ImageCache::sourceFor(TourPicture(detail->imgGallery().recordAt(0)).picView620()));

    // The back key closes it, and the tour stays.
    QPointer<ImageGallery> open = gallery;
    m_rig.app()->keyPressed(Qt::Key_Back);
    m_rig.app()->keyReleased(Qt::Key_Back);
    QVERIFY(m_rig.popUps()->popUps().isEmpty());
    QCOMPARE(m_rig.app()->vn2()->depth(), 3);
    // The gallery leaves the pop-up list at once, but its object may be deleted only when the
    // event loop runs, so this check waits.
    QTRY_VERIFY(!open);
}

QTEST_MAIN(TestTourDetailFlow)
#include "tst_tourdetailflow.moc"
