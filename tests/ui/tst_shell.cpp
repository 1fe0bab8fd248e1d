#include "AppRig.h"
#include "ClosedPort.h"
#include "DrawnShell.h"
#include "platform/FakeDevicePlatform.h"
#include "task/ResourceLoader.h"
#include "view/component/Alert.h"
#include "vo/DataPerson.h"
#include "vo/Record.h"

#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(WayfinchPlugin)

using namespace RenderedScene;

// The real QML, rendered offscreen, over a core that talks to the demo server.
class TestShell : public QObject, private DrawnShell
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_rig.startServer());
        QVERIFY(m_rig.startApp());
        // Near me finds the device in Bali and lists its tours.
        m_device.setPosition(-8.5069, 115.2625, 30);
        QVERIFY(drawShell(m_rig));
    }

    void cleanupTestCase() { closeShell(); }

    // One drawn application serves the whole case, so what a test left open closes here.
    void cleanup() { m_rig.popUps()->closeAll(); }

    void loadsWithoutWarnings() { QVERIFY2(warnings().isEmpty(), qPrintable(warnings().join(u'\n'))); }

    void splashGivesWayOnceTheTabsStand()
    {
        QTRY_VERIFY(!findVisible(scene(), QStringLiteral("splash")));
        QVERIFY(findVisible(scene(), QStringLiteral("NewsView")));
    }

    void opensOnNewsWithTheNewsTabHidden()
    {
        QCOMPARE(m_rig.app()->selectedIndex(), 0);
        QVERIFY(findVisible(scene(), QStringLiteral("NewsView")));
        QVERIFY(!findVisible(scene(), QStringLiteral("tab0")));
        QVERIFY(!findVisible(scene(), QStringLiteral("badge")));
    }

    // The tiles arrive after the list is made; the position names the first.
    void newsPositionStartsAtTheFirstTile()
    {
        QQuickItem *position = nullptr;
        QTRY_VERIFY((position = findVisible(scene(), QStringLiteral("newsPosition"))));
        QVERIFY2(position->property("text").toString().startsWith(QStringLiteral("1 of ")),
                 qPrintable(position->property("text").toString()));
    }

    void everyTabButtonShowsItsFirstScreen_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("screen");

        QTest::newRow("near me") << "tab1" << 1 << "NearMeView";
        QTest::newRow("search") << "tab2" << 2 << "SearchView";
        QTest::newRow("cart") << "tab3" << 3 << "ShoppingCartView";
        QTest::newRow("more") << "tab4" << 4 << "MoreView";
    }

    void everyTabButtonShowsItsFirstScreen()
    {
        QFETCH(QString, button);
        QFETCH(int, tab);
        QFETCH(QString, screen);

        QQuickItem *tabButton = findVisible(scene(), button);
        QVERIFY(tabButton);
        QTest::mouseClick(window(), Qt::LeftButton, {}, centreOf(tabButton));
        QCOMPARE(m_rig.app()->selectedIndex(), tab);
        QTRY_VERIFY(findVisible(scene(), screen));
        // A first screen that loads on its first showing is done before the home button is free.
        QVERIFY(m_rig.waitUntilIdle());

        QQuickItem *home = findVisible(findVisible(scene(), screen), QStringLiteral("btnHome"));
        QVERIFY(home);
        QTest::mouseClick(window(), Qt::LeftButton, {}, centreOf(home));
        QCOMPARE(m_rig.app()->selectedIndex(), 0);
        QTRY_VERIFY(findVisible(scene(), QStringLiteral("NewsView")));
    }

    void cartBadgeIsDrawn()
    {
        m_rig.person()->addCartItem(Record::create());
        m_rig.person()->addCartItem(Record::create());
        m_rig.app()->dispatchUpdateCart();
        QQuickItem *badgeText = findVisible(scene(), QStringLiteral("badgeText"));
        QVERIFY(badgeText);
        QCOMPARE(badgeText->property("text").toString(), QStringLiteral("2"));

        m_rig.person()->clearCart();
        m_rig.app()->dispatchUpdateCart();
        QVERIFY(!findVisible(scene(), QStringLiteral("badge")));
    }

    void backKeyAsksToExitAndTheAlertIsDrawn()
    {
        QTest::keyClick(window(), Qt::Key_Escape);
        QCOMPARE(m_rig.popUps()->popUps().size(), 1);
        QQuickItem *overlay = scene();
        QTRY_VERIFY(findVisible(overlay, QStringLiteral("alert")));
        QCOMPARE(findVisible(overlay, QStringLiteral("alertText"))->property("text").toString(),
                 QStringLiteral("Exit application?"));
        QQuickItem *ok = findVisible(overlay, QStringLiteral("OK"));
        QQuickItem *cancel = findVisible(overlay, QStringLiteral("CANCEL"));
        QVERIFY(ok && cancel);
        QVERIFY(ok->x() < cancel->x());

        QTest::mouseClick(window(), Qt::LeftButton, {}, centreOf(cancel));
        QTRY_VERIFY(!findVisible(overlay, QStringLiteral("alert")));
        QVERIFY(m_rig.popUps()->popUps().isEmpty());
    }

    void offlineBannerShowsAboveTheTabBarAndCoversNothing()
    {
        QQuickItem *root = scene();
        QVERIFY(!findVisible(root, QStringLiteral("offlineBanner")));
        const QString refused = ClosedPort::apiBase() + QStringLiteral("master.ashx?act=news");
        QVERIFY(load(refused));

        QTRY_VERIFY(findVisible(root, QStringLiteral("offlineBanner")));
        QQuickItem *banner = findVisible(root, QStringLiteral("offlineBanner"));
        QCOMPARE(banner->property("text").toString(), QStringLiteral("You're offline — check your connection"));
        QQuickItem *tabBar = findVisible(root, QStringLiteral("tabBar"));
        const QRectF bannerArea = banner->mapRectToScene(banner->boundingRect());
        const QRectF tabBarArea = tabBar->mapRectToScene(tabBar->boundingRect());
        QVERIFY(bannerArea.height() > 0 && bannerArea.height() < tabBarArea.height() * 2);
        QVERIFY(bannerArea.bottom() <= tabBarArea.top());
        QVERIFY(!bannerArea.intersects(tabBarArea));
        // The one warning the refused request left is the network's, not the drawing's.
        QCOMPARE(warnings().size(), 1);
        QVERIFY2(warnings().first().contains(refused), qPrintable(warnings().first()));
        warnings().clear();

        // The screens give it room: nothing of theirs lies under it, and they take taps as ever.
        QQuickItem *newsView = findVisible(root, QStringLiteral("NewsView"));
        QTRY_VERIFY(newsView->mapRectToScene(newsView->boundingRect()).bottom() <= bannerArea.top());
        QQuickItem *goSearch = findVisible(newsView, QStringLiteral("btnGoSearch"));
        QVERIFY(goSearch);
        QVERIFY(!goSearch->mapRectToScene(goSearch->boundingRect()).intersects(bannerArea));
        QTest::mouseClick(window(), Qt::LeftButton, {}, centreOf(goSearch));
        QCOMPARE(m_rig.app()->selectedIndex(), int(Wayfinch::SEARCH_TAB));
        // And the tab bar takes its taps as ever.
        QTest::mouseClick(window(), Qt::LeftButton, {}, centreOf(findVisible(root, QStringLiteral("tab4"))));
        QCOMPARE(m_rig.app()->selectedIndex(), 4);
        QVERIFY(findVisible(root, QStringLiteral("offlineBanner")));

        QVERIFY(load(m_rig.base() + QStringLiteral("master.ashx?act=news")));
        QTRY_VERIFY(!findVisible(root, QStringLiteral("offlineBanner")));
        m_rig.app()->goHome();
    }

private:
    // One request through the app's network access; true once it has ended.
    static bool load(const QString &address)
    {
        ResourceLoader loader;
        loader.setUrl(address);
        bool ended = false;
        QObject::connect(&loader, &Task::complete, [&ended] { ended = true; });
        QObject::connect(&loader, &Task::fault, [&ended] { ended = true; });
        loader.execute();
        return QTest::qWaitFor([&ended] { return ended; }, 20000);
    }

    FakeDevicePlatform m_device;
    AppRig m_rig{&m_device};
};

WAYFINCH_RENDERED_TEST_MAIN(TestShell)

#include "tst_shell.moc"
