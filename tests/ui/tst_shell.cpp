#include "ClosedPort.h"
#include "app/Launcher.h"
#include "platform/Settings.h"
#include "app/Wayfinch.h"
#include "DemoServer.h"
#include "model/ModelLocator.h"
#include "model/PersistentStore.h"
#include "task/ResourceLoader.h"
#include "NoDevice.h"
#include "RenderedScene.h"
#include "view/base/PopUpManager.h"
#include "view/component/Alert.h"
#include "vo/DataPerson.h"
#include "vo/Record.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(WayfinchPlugin)

using namespace RenderedScene;

// The real QML, rendered offscreen, over a core that talks to the demo server.
class TestShell : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
        m_settings.useDemoServer(m_server.baseUrl().toString(), m_server.rootUrl().toString());
        m_store = std::make_unique<PersistentStore>(m_dir.filePath(QStringLiteral("store.json")));
        m_app = std::make_unique<Wayfinch>(&m_settings, m_store.get(), &m_device, &m_model);
        m_app->initialize();

        qInstallMessageHandler(collectWarnings);
        m_window = Launcher::loadUi(m_engine, m_app.get());
        QVERIFY(m_window);
        m_window->installEventFilter(m_app.get());
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        // The tabs are built behind the splash after the first frame.
        QTRY_VERIFY(findVisible(m_window->contentItem(), QStringLiteral("tabBar")));
    }

    void cleanupTestCase() { qInstallMessageHandler(nullptr); }

    // One drawn application serves the whole case, so what a test left open closes here.
    void cleanup() { m_app->popUpManager()->closeAll(); }

    void loadsWithoutWarnings() { QVERIFY2(warnings().isEmpty(), qPrintable(warnings().join(u'\n'))); }

    void splashGivesWayOnceTheTabsStand()
    {
        QTRY_VERIFY(!findVisible(m_window->contentItem(), QStringLiteral("splash")));
        QVERIFY(findVisible(m_window->contentItem(), QStringLiteral("NewsView")));
    }

    void opensOnNewsWithTheNewsTabHidden()
    {
        QCOMPARE(m_app->selectedIndex(), 0);
        QVERIFY(findVisible(m_window->contentItem(), QStringLiteral("NewsView")));
        QVERIFY(!findVisible(m_window->contentItem(), QStringLiteral("tab0")));
        QVERIFY(!findVisible(m_window->contentItem(), QStringLiteral("badge")));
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

        QQuickItem *tabButton = findVisible(m_window->contentItem(), button);
        QVERIFY(tabButton);
        QTest::mouseClick(m_window, Qt::LeftButton, {}, centreOf(tabButton));
        QCOMPARE(m_app->selectedIndex(), tab);
        QTRY_VERIFY(findVisible(m_window->contentItem(), screen));

        QQuickItem *home = findVisible(findVisible(m_window->contentItem(), screen), QStringLiteral("btnHome"));
        QVERIFY(home);
        QTest::mouseClick(m_window, Qt::LeftButton, {}, centreOf(home));
        QCOMPARE(m_app->selectedIndex(), 0);
        QTRY_VERIFY(findVisible(m_window->contentItem(), QStringLiteral("NewsView")));
    }

    void cartBadgeIsDrawn()
    {
        m_model.dataPerson()->addCartItem(Record::create());
        m_model.dataPerson()->addCartItem(Record::create());
        m_app->dispatchUpdateCart();
        QQuickItem *badgeText = findVisible(m_window->contentItem(), QStringLiteral("badgeText"));
        QVERIFY(badgeText);
        QCOMPARE(badgeText->property("text").toString(), QStringLiteral("2"));

        m_model.dataPerson()->clearCart();
        m_app->dispatchUpdateCart();
        QVERIFY(!findVisible(m_window->contentItem(), QStringLiteral("badge")));
    }

    void backKeyAsksToExitAndTheAlertIsDrawn()
    {
        QTest::keyClick(m_window, Qt::Key_Escape);
        QCOMPARE(m_app->popUpManager()->popUps().size(), 1);
        QQuickItem *overlay = m_window->contentItem();
        QTRY_VERIFY(findVisible(overlay, QStringLiteral("alert")));
        QCOMPARE(findVisible(overlay, QStringLiteral("alertText"))->property("text").toString(),
                 QStringLiteral("Exit application?"));
        QQuickItem *ok = findVisible(overlay, QStringLiteral("OK"));
        QQuickItem *cancel = findVisible(overlay, QStringLiteral("CANCEL"));
        QVERIFY(ok && cancel);
        QVERIFY(ok->x() < cancel->x());

        QTest::mouseClick(m_window, Qt::LeftButton, {}, centreOf(cancel));
        QTRY_VERIFY(!findVisible(overlay, QStringLiteral("alert")));
        QVERIFY(m_app->popUpManager()->popUps().isEmpty());
    }

    void offlineBannerShowsAboveTheTabBarAndCoversNothing()
    {
        QQuickItem *root = m_window->contentItem();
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
        QTest::mouseClick(m_window, Qt::LeftButton, {}, centreOf(goSearch));
        QCOMPARE(m_app->selectedIndex(), int(Wayfinch::SEARCH_TAB));
        // And the tab bar takes its taps as ever.
        QTest::mouseClick(m_window, Qt::LeftButton, {}, centreOf(findVisible(root, QStringLiteral("tab4"))));
        QCOMPARE(m_app->selectedIndex(), 4);
        QVERIFY(findVisible(root, QStringLiteral("offlineBanner")));

        QVERIFY(load(m_server.baseUrl().toString() + QStringLiteral("master.ashx?act=news")));
        QTRY_VERIFY(!findVisible(root, QStringLiteral("offlineBanner")));
        m_app->goHome();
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

    DemoServer m_server;
    QTemporaryDir m_dir;
    Settings m_settings;
    ModelLocator m_model;
    NoDevice m_device;
    std::unique_ptr<PersistentStore> m_store;
    std::unique_ptr<Wayfinch> m_app;
    QQmlApplicationEngine m_engine;
    QQuickWindow *m_window = nullptr;
};

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    TestShell test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_shell.moc"
