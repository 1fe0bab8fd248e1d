// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "BrowseFixture.h"
#include "DrawnShell.h"
#include "model/ImageCache.h"
#include "view/component/Alert.h"
#include "view/component/ImageGallery.h"
#include "view/detail/SearchDetailViewModel.h"

#include <QJSEngine>
#include <QPointer>
#include <QtQml/QQmlExtensionPlugin>
#include <QStyleHints>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(WayfinchPlugin)

using namespace RenderedScene;

namespace {
bool imageReady(QQuickItem *image)
{
    return image && image->property("status").toInt() == 1; // Image.Ready
}
}

// The browse screens drawn by the real QML, offscreen, over the core and the
// demo server: news tiles, the results list and its paging, the tour detail,
// the gallery, and one picture shared by the list and the detail.
class TestBrowse : public QObject, private DrawnShell
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_rig.startServer());
        QVERIFY(m_rig.startApp({.settled = AppRig::Settled::Currency}));
        // The tabs are built behind the splash; a cold start takes a while.
        QVERIFY(drawShell(m_rig, Shown::TabBar, 30000));
    }

    void cleanupTestCase() { closeShell(); }

    void newsTilesAreDrawnAndLeadToTheSearch()
    {
        QTRY_VERIFY(findVisible(scene(), QStringLiteral("NewsView")));
        QQuickItem *news = findVisible(scene(), QStringLiteral("NewsView"));
        QTRY_VERIFY(findVisible(news, QStringLiteral("row")));
        QQuickItem *text = findVisible(news, QStringLiteral("txtText"));
        QVERIFY(text);
        QVERIFY(!text->property("text").toString().isEmpty());
        QCOMPARE(text->property("textFormat").toInt(), int(Qt::PlainText));
        QVERIFY(!findVisible(news, QStringLiteral("txtDate"))->property("text").toString().isEmpty());
        QVERIFY(!findVisible(news, QStringLiteral("btnHome")));
        QTRY_VERIFY(imageReady(findVisible(news, QStringLiteral("img"))));

        tap(findVisible(news, QStringLiteral("btnGoSearch")));
        QCOMPARE(m_rig.app()->selectedIndex(), Wayfinch::SEARCH_TAB);
        QTRY_VERIFY(findVisible(scene(), QStringLiteral("SearchView")));
    }

    void resultsAreDrawnAndPagedFromTheList()
    {
        m_rig.app()->setSelectedIndex(Wayfinch::SEARCH_TAB);
        m_browse.pushResults(m_browse.searchHandOn(QStringLiteral("Indonesia"), QStringLiteral("Bali")));
        QTRY_VERIFY(findVisible(scene(), QStringLiteral("SearchResult")));
        QQuickItem *screen = findVisible(scene(), QStringLiteral("SearchResult"));
        QQuickItem *list = findVisible(screen, QStringLiteral("list"));
        QVERIFY(list);
        QTRY_VERIFY(findVisible(list, QStringLiteral("lblSection")));
        QCOMPARE(findVisible(list, QStringLiteral("lblSection"))->property("text").toString(),
                 QStringLiteral("Search Result from Bali"));
        QVERIFY(findVisible(list, QStringLiteral("lblPrice"))->property("text").toString().startsWith(
            QStringLiteral("Price From : ") + m_rig.model()->selectedCurrency().text(QStringLiteral("code")) + u' '));
        QVERIFY(findVisible(list, QStringLiteral("lblDeparts"))->property("text").toString()
                    == QStringLiteral("Departs from :Bali"));

        // The list reaches its end: the next page is asked for and shown
        // below. The server takes its time, so the indication can be seen.
        DemoServer::Override slow;
        slow.delayMs = 1500;
        slow.body = BrowseFixture::get(results()->baseUriSearch() + QStringLiteral("2")).toUtf8();
        m_rig.server().overrideEndpoint(QStringLiteral("msexcursion.ashx?act=search"), slow);
        m_rig.server().clearRequestLog();
        QCOMPARE(list->property("count").toInt(), 11);
        QVERIFY(!findVisible(screen, QStringLiteral("loadingMore")));
        // Less than a screen is left below: the page is asked for early, but
        // while the traveller still has rows to look at nothing turns.
        scrollWithinAScreenOfTheEnd(list);
        QTRY_VERIFY(results()->isFiring());
        QCOMPARE(results()->currentState(), QStringLiteral("loading"));
        QVERIFY(!list->property("atYEnd").toBool());
        QVERIFY(!findVisible(screen, QStringLiteral("loadingMore")));
        // The list stands at its end and waits for the page: now it shows.
        scrollToTheEnd(list);
        QTRY_VERIFY(findVisible(screen, QStringLiteral("loadingMore")));
        QTRY_COMPARE(list->property("count").toInt(), 13);
        QTRY_VERIFY(!findVisible(screen, QStringLiteral("loadingMore")));
        QCOMPARE(m_rig.requestsWith(QStringLiteral("act=search")).size(), 1);
        QVERIFY(m_rig.requestsWith(QStringLiteral("act=search")).first().endsWith(QLatin1String("&page=2")));
    }

    void aTourOpensWithTheRowsPictureFromTheCache()
    {
        QQuickItem *screen = findVisible(scene(), QStringLiteral("SearchResult"));
        QQuickItem *list = findVisible(screen, QStringLiteral("list"));
        m_rig.server().resetOverrides();
        list->setProperty("contentY", list->property("originY").toReal() - list->property("topMargin").toReal());
        QTRY_VERIFY(list->property("atYBeginning").toBool());
        QTRY_VERIFY(findVisible(list, QStringLiteral("lblSection")));
        const QString picture = TourSummary(results()->listData().recordAt(1)).picx400();

        const QList<QQuickItem *> rows = allVisible(list, QStringLiteral("row"));
        QQuickItem *tourRow = nullptr;
        for (QQuickItem *row : rows) {
            if (row->property("index").toInt() == 1)
                tourRow = row;
        }
        QVERIFY(tourRow);
        QTRY_VERIFY(imageReady(findVisible(tourRow, QStringLiteral("picx400"))));
        const qreal scrolled = list->property("contentY").toReal();

        m_rig.server().clearRequestLog();
        tap(tourRow);
        QTRY_VERIFY(findVisible(scene(), QStringLiteral("SearchDetailView")));
        QQuickItem *detail = findVisible(scene(), QStringLiteral("SearchDetailView"));
        // A stack takes no taps while it slides a screen in.
        QTRY_VERIFY(!stackOf(detail)->property("busy").toBool());
        QTRY_VERIFY(imageReady(findVisible(detail, QStringLiteral("img"))));
        QCOMPARE(findVisible(detail, QStringLiteral("lblName"))->property("maximumLineCount").toInt(), 2);
        QVERIFY(!findVisible(detail, QStringLiteral("txtAreaMessage"))->property("truncated").toBool());
        QTRY_VERIFY(findVisible(findVisible(detail, QStringLiteral("listImage")), QStringLiteral("row")));

        // One download for the row and the detail, each held at its own size:
        // the picture was not asked for again.
        QVERIFY(m_rig.app()->model()->imageCache()->contains(picture, QSize(224, 0)));
        QVERIFY(m_rig.app()->model()->imageCache()->contains(picture, QSize(400, 0)));
        QCOMPARE(m_rig.requestsWith(BrowseFixture::target(picture)).size(), 0);

        // The gallery: drawn over everything, closed by the back key.
        tap(findVisible(findVisible(detail, QStringLiteral("listImage")), QStringLiteral("row")));
        QTRY_VERIFY(findVisible(scene(), QStringLiteral("imageGallery")));
        QQuickItem *gallery = findVisible(scene(), QStringLiteral("imageGallery"));
        QTRY_VERIFY(findVisible(findVisible(gallery, QStringLiteral("pagedList")), QStringLiteral("row")));
        QTest::keyClick(window(), Qt::Key_Escape);
        QTRY_VERIFY(!findVisible(scene(), QStringLiteral("imageGallery")));
        QVERIFY(findVisible(scene(), QStringLiteral("SearchDetailView")));

        // The wishlist button answers with its message.
        tap(findVisible(detail, QStringLiteral("btnWishlist")));
        QTRY_VERIFY(findVisible(scene(), QStringLiteral("alert")));
        QCOMPARE(findVisible(scene(), QStringLiteral("alertText"))->property("text").toString(),
                 SearchDetailViewModel::ADDED);
        tap(findVisible(scene(), QStringLiteral("OK")));
        QTRY_VERIFY(!findVisible(scene(), QStringLiteral("alert")));

        // An object only the script heap holds, as the screen's scripts leave them.
        QPointer<QObject> garbage = new QObject;
        QJSEngine::setObjectOwnership(garbage, QJSEngine::JavaScriptOwnership);
        engine()->newQObject(garbage);

        // Back to the list, exactly as it was left.
        tap(findVisible(detail, QStringLiteral("btnNavBack")));
        QTRY_VERIFY(!findVisible(scene(), QStringLiteral("SearchDetailView")));
        QTRY_VERIFY(findVisible(scene(), QStringLiteral("SearchResult")));
        QCOMPARE(list->property("count").toInt(), 13);
        QCOMPARE(list->property("contentY").toReal(), scrolled);
        // Once the slide is over the popped screen's garbage is collected.
        QTRY_VERIFY(garbage.isNull());
    }

    void drawnWithoutWarnings() { QVERIFY2(warnings().isEmpty(), qPrintable(warnings().join(u'\n'))); }

private:
    SearchResultViewModel *results() const
    {
        return qobject_cast<SearchResultViewModel *>(m_rig.app()->vn2()->viewModelAt(1));
    }

    // As a traveller flicks down: the list moves until it can go no further
    // (its rows' heights are known only once they are made).
    static void scrollToTheEnd(QQuickItem *list)
    {
        for (int i = 0; i < 20 && !list->property("atYEnd").toBool(); ++i) {
            const qreal end = list->property("originY").toReal() + list->property("contentHeight").toReal()
                + list->property("bottomMargin").toReal() - list->height();
            list->setProperty("contentY", end);
            QTest::qWait(20);
        }
    }

    static void scrollWithinAScreenOfTheEnd(QQuickItem *list)
    {
        const qreal end = list->property("originY").toReal() + list->property("contentHeight").toReal()
            + list->property("bottomMargin").toReal() - list->height();
        list->setProperty("contentY", end - list->height() / 2);
    }

    static QQuickItem *stackOf(QQuickItem *screen)
    {
        QQuickItem *item = screen;
        while (item && !item->inherits("QQuickStackView"))
            item = item->parentItem();
        return item;
    }

    // A finger's tap: each one its own, never the second half of a double click.
    void tap(QQuickItem *item)
    {
        QVERIFY(item);
        // The tap may take the item away.
        const QPoint point = centreOf(item);
        QTest::mouseClick(window(), Qt::LeftButton, {}, point, 0);
        // The synthetic clock of the test's mouse only moves by the delays given.
        QTest::mouseMove(window(), point, QGuiApplication::styleHints()->mouseDoubleClickInterval() + 1);
    }

    AppRig m_rig;
    BrowseFixture m_browse{m_rig};
};

WAYFINCH_RENDERED_TEST_MAIN(TestBrowse)

#include "tst_browse.moc"
