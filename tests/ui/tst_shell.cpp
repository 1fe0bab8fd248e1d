// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "AppRig.h"
#include "ClosedPort.h"
#include "DrawnShell.h"
#include "platform/FakeDevicePlatform.h"
#include "task/ResourceLoader.h"
#include "view/component/Alert.h"
#include "view/component/PageDots.h"
#include "view/skin/DeviceScreen.h"
#include "view/skin/TabBadge.h"
#include "vo/DataPerson.h"
#include "vo/Record.h"

#include <QAccessible>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(WayfinchPlugin)

using namespace Qt::StringLiterals;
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

    // The tiles arrive after the list is made; a dot each, the first one current.
    // The dots follow a tile turned to, but only once the tiles rest.
    void newsDotsFollowTheTiles()
    {
        QQuickItem *paged = findIn(u"NewsView"_s, u"pagedList"_s);
        QVERIFY(paged);
        QTRY_VERIFY(paged->property("count").toInt() > 1);
        const int count = paged->property("count").toInt();
        auto *dots = paged->property("dots").value<PageDots *>();
        QVERIFY(dots);
        QQuickItem *dotLayer = findVisible(paged, u"pageDots"_s);
        QCOMPARE(allVisible(dotLayer, u"dot"_s).size(), count - 1);
        QTRY_COMPARE(drawnDot(paged), PageDots::dotRectIn(0, count, true, paged->width(), paged->height()));

        // Half a tile and more to the left, held: the tiles move, the dots wait.
        QQuickItem *pages = findVisible(paged, u"pages"_s);
        const QPoint from = centreOf(pages);
        QTest::mousePress(window(), Qt::LeftButton, {}, from);
        for (int step = 1; step <= 12; ++step)
            QTest::mouseMove(window(), from - QPoint(step * int(pages->width()) / 20, 0), 16);
        QVERIFY(pages->property("moving").toBool());
        QCOMPARE(dots->currentPage(), 0);
        QTest::mouseRelease(window(), Qt::LeftButton, {}, from - QPoint(12 * int(pages->width()) / 20, 0), 16);
        QTRY_VERIFY(!pages->property("moving").toBool());
        QCOMPARE(dots->currentPage(), 1);
        QCOMPARE(drawnDot(paged), PageDots::dotRectIn(1, count, true, paged->width(), paged->height()));
        // A screen reader hears where the dots stand.
        QAccessibleInterface *heard = QAccessible::queryAccessibleInterface(dotLayer);
        QVERIFY(heard);
        QCOMPARE(heard->text(QAccessible::Name), u"Page 2 of %1"_s.arg(count));

        // A turn the traveller did not make settles the dots where it lands.
        pages->setProperty("currentIndex", 0);
        QTRY_COMPARE(dots->currentPage(), 0);
        QTRY_COMPARE(drawnDot(paged), PageDots::dotRectIn(0, count, true, paged->width(), paged->height()));
    }

    // A filled button is a thumb's size, keeps its label's colour in every
    // state, and shows at half strength while it cannot be used.
    void filledButtonsHalveWhenDisabled()
    {
        QQuickItem *button = findIn(u"NewsView"_s, u"btnGoSearch"_s);
        QVERIFY(button);
        QVERIFY(button->height() >= 45 && button->width() >= 21);
        auto *label = button->property("contentItem").value<QQuickItem *>();
        const QColor ink = label->property("color").value<QColor>();
        QCOMPARE(button->opacity(), 1.0);

        button->setEnabled(false);
        QCOMPARE(button->opacity(), 0.5);
        QCOMPARE(label->property("color").value<QColor>(), ink);
        button->setEnabled(true);
        QCOMPARE(button->opacity(), 1.0);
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

    void cartBadgeSitsByTheDensity_data()
    {
        QTest::addColumn<double>("dpi");
        QTest::addColumn<int>("density");
        QTest::newRow("160") << 160.0 << 160;
        QTest::newRow("240") << 240.0 << 240;
        QTest::newRow("320") << 320.0 << 320;
    }

    // The Cart tab is a middle tab: its badge follows the later tabs' rule.
    void cartBadgeSitsByTheDensity()
    {
        QFETCH(double, dpi);
        QFETCH(int, density);
        deviceScreen()->setPixelSize(QSizeF(480, 800));
        deviceScreen()->setScreenDpi(dpi);

        m_rig.person()->addCartItem(Record::create());
        m_rig.person()->addCartItem(Record::create());
        QQuickItem *cartTab = find(u"tab3"_s);
        QQuickItem *badge = findVisible(cartTab, u"badge"_s);
        QVERIFY(badge);
        QCOMPARE(findVisible(badge, u"badgeText"_s)->property("text").toString(), u"2"_s);
        QCOMPARE(QSizeF(badge->width(), badge->height()), QSizeF(18, 18));
        QCOMPARE(badge->position(), TabBadge::placement(TabBadge::LastTabSkin, cartTab->width(), density));
        // No other tab's navigator carries a badge.
        QCOMPARE(allVisible(find(u"tabBar"_s), u"badge"_s).size(), 1);

        m_rig.person()->clearCart();
        QVERIFY(!find(u"badge"_s));
    }

    void backgroundFollowsTheDeviceClass_data()
    {
        QTest::addColumn<QSizeF>("pixels");
        QTest::addColumn<double>("dpi");
        QTest::addColumn<QString>("picture");
        QTest::newRow("a phone at 240") << QSizeF(480, 800) << 240.0 << "background-high.png";
        QTest::newRow("a 10-inch screen at 100") << QSizeF(800, 600) << 100.0 << "background-tablet.png";
        QTest::newRow("a phone at 160") << QSizeF(320, 480) << 160.0 << "background-low.png";
    }

    // More and the cart draw the device's picture under their content; a
    // disabled screen shows its ground at half strength.
    void backgroundFollowsTheDeviceClass()
    {
        QFETCH(QSizeF, pixels);
        QFETCH(double, dpi);
        QFETCH(QString, picture);
        deviceScreen()->setPixelSize(pixels);
        deviceScreen()->setScreenDpi(dpi);

        for (const auto &[tab, screen] : {std::pair{4, u"MoreView"_s}, std::pair{3, u"ShoppingCartView"_s}}) {
            QVERIFY(openTab(tab, screen));
            QQuickItem *image = findIn(screen, u"backgroundPicture"_s);
            QVERIFY2(image, qPrintable(screen));
            QCOMPARE(image->property("source").toUrl().fileName(), picture);
            // Ready: the picture is in the app's resources and decodes.
            QTRY_COMPARE(image->property("status").toInt(), 1);
            QVERIFY(image->width() >= find(screen)->width());

            QQuickItem *skin = findIn(screen, u"backgroundSkin"_s);
            find(screen)->setEnabled(false);
            QCOMPARE(skin->opacity(), 0.5);
            find(screen)->setEnabled(true);
            QCOMPARE(skin->opacity(), 1.0);
        }
        m_rig.app()->goHome();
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
        // A refused connection is a service that does not answer: the device's own network is there.
        QCOMPARE(banner->property("text").toString(),
                 QStringLiteral("The booking service is not answering — please try again"));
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
    // The screen the skins draw for, told by hand instead of the machine's.
    DeviceScreen *deviceScreen() const
    {
        return engine()->singletonInstance<DeviceScreen *>(qmlTypeId("Wayfinch", 1, 0, "DeviceScreen"));
    }

    // Where the filled dot is drawn in the list.
    static QRect drawnDot(QQuickItem *paged)
    {
        QQuickItem *dot = findVisible(paged, u"currentDot"_s);
        return dot ? dot->mapRectToItem(paged, dot->boundingRect()).toRect() : QRect();
    }

    // One request through the app's network access; true once it has ended.
    bool load(const QString &address)
    {
        ResourceLoader loader(m_rig.app()->network());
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
