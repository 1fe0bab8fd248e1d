#include "CartFixture.h"
#include "app/Launcher.h"
#include "platform/Settings.h"
#include "app/Wayfinch.h"
#include "DemoServer.h"
#include "model/ModelLocator.h"
#include "model/PersistentStore.h"
#include "NoDevice.h"
#include "PopUpProbe.h"
#include "RenderedScene.h"
#include "view/base/PopUpManager.h"
#include "view/component/Alert.h"
#include "view/component/LoaderMessage.h"
#include "view/more/shop/ShoppingCartViewModel.h"
#include "vo/DataPerson.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(WayfinchPlugin)

using namespace Qt::StringLiterals;
using namespace RenderedScene;

// The cart's change button, drawn: a tap opens the dates of that item in
// edit mode on the Cart tab, continue and update are there and reach the
// core, and the cart is drawn again with the item in place.
class TestEditCartUi : public QObject
{
    Q_OBJECT

private:
    DemoServer m_server;
    QTemporaryDir m_dir;
    Settings m_settings;
    ModelLocator m_model;
    NoDevice m_device;
    std::unique_ptr<PersistentStore> m_store;
    std::unique_ptr<Wayfinch> m_app;
    QQmlApplicationEngine m_engine;
    QQuickWindow *m_window = nullptr;

    QQuickItem *find(const QString &name) const { return findVisible(m_window->contentItem(), name); }
    QQuickItem *findIn(const QString &outer, const QString &name) const { return findVisible(find(outer), name); }

    bool click(QQuickItem *item)
    {
        if (!item)
            return false;
        QTest::mouseClick(m_window, Qt::LeftButton, {}, centreOf(item));
        return true;
    }

    // A screen of the Cart tab at rest after its slide.
    bool shows(const QString &screen)
    {
        return QTest::qWaitFor([&] {
            QQuickItem *item = find(screen);
            return item && item->x() == 0 && m_app->vn3()->activeScreen() == screen;
        }, 5000);
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
        const QString base = m_server.baseUrl().toString();
        m_settings.useDemoServer(base, m_server.rootUrl().toString());
        m_store = std::make_unique<PersistentStore>(m_dir.filePath(u"store.json"_s));
        m_app = std::make_unique<Wayfinch>(&m_settings, m_store.get(), &m_device, &m_model);
        m_app->initialize();
        const QList<CartItem> items = CartFixture::bookSeveral(base, u"USD"_s, 1);
        QCOMPARE(items.size(), 1);
        m_model.dataPerson()->addCartItem(items.first().record());
        m_app->dispatchUpdateCart();

        qInstallMessageHandler(collectWarnings);
        m_window = Launcher::loadUi(m_engine, m_app.get());
        QVERIFY(m_window);
        m_window->installEventFilter(m_app.get());
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        QTRY_VERIFY(find(u"tabBar"_s));
        QTRY_VERIFY(!find(u"splash"_s));
    }

    void cleanupTestCase() { qInstallMessageHandler(nullptr); }

    void cleanup() { QVERIFY2(warnings().isEmpty(), qPrintable(warnings().join(u'\n'))); }

    void changeButtonOpensTheStepsInEditModeAndUpdateReturns()
    {
        const Record original = m_model.dataPerson()->myCartData().recordAt(0);
        QVERIFY(click(find(u"tab3"_s)));
        QVERIFY(shows(u"ShoppingCartView"_s));
        QTRY_VERIFY(findIn(u"list"_s, u"row"_s));
        QVERIFY(PopUpProbe::waitUntilIdle(m_app->popUpManager()));

        QVERIFY(click(findVisible(findIn(u"list"_s, u"row"_s), u"btnWishlist"_s)));
        QVERIFY(PopUpProbe::waitUntilIdle(m_app->popUpManager()));
        QVERIFY(shows(u"BookingStep2View"_s));
        QVERIFY(findIn(u"BookingStep2View"_s, u"btnContinue"_s));
        QVERIFY(findIn(u"BookingStep2View"_s, u"dateList"_s));

        QVERIFY(click(findIn(u"BookingStep2View"_s, u"btnContinue"_s)));
        QVERIFY(shows(u"BookingView"_s));
        QCOMPARE(findVisible(findIn(u"BookingView"_s, u"pax_C"_s), u"lblCount"_s)->property("text").toString(), u"1"_s);
        QVERIFY(click(findIn(u"BookingView"_s, u"btnNext"_s)));
        QVERIFY(PopUpProbe::waitUntilIdle(m_app->popUpManager()));
        QVERIFY(shows(u"BookingStep3View"_s));
        QVERIFY(!findIn(u"BookingStep3View"_s, u"btnAddToCart"_s));
        QVERIFY(!findIn(u"BookingStep3View"_s, u"btnBookNow"_s));
        QQuickItem *update = findIn(u"BookingStep3View"_s, u"btnUpdate"_s);
        QVERIFY(update);
        QVERIFY(update->isEnabled());
        // Nothing has reached the cart yet.
        QVERIFY(m_model.dataPerson()->myCartData().recordAt(0).isSameAs(original));

        QVERIFY(click(update));
        QTRY_VERIFY(find(u"alert"_s));
        // Back on the cart, the total's conversion holds the busy indicator over the alert.
        QVERIFY(PopUpProbe::waitUntilIdle(m_app->popUpManager()));
        QCOMPARE(findIn(u"alert"_s, u"alertText"_s)->property("text").toString(), u"Your item has been updated"_s);
        QVERIFY(click(findIn(u"alert"_s, u"OK"_s)));
        QTRY_VERIFY(!find(u"alert"_s));
        QVERIFY(shows(u"ShoppingCartView"_s));
        QCOMPARE(m_app->vn3()->depth(), 1);
        const RecordList cart = m_model.dataPerson()->myCartData();
        QCOMPARE(cart.size(), 1);
        QVERIFY(!cart.recordAt(0).isSameAs(original));
        QVERIFY(CartItem(cart.recordAt(0)).editSearch());
        QTRY_VERIFY(findIn(u"list"_s, u"row"_s));
    }

    // The remove button, drawn: the row of that item goes, and only the row
    // of the other item is left to see (the list keeps the removed row's
    // drawing for reuse, out of sight).
    void removeButtonTakesOnlyThatRowAway()
    {
        const QList<CartItem> tours = CartFixture::bookSeveral(m_server.baseUrl().toString(), u"USD"_s, 2);
        QCOMPARE(tours.size(), 2);
        const CartItem other = tours.at(1);
        m_model.dataPerson()->addCartItem(other.record());
        m_app->dispatchUpdateCart();
        // Shown again, the cart lists the item added meanwhile.
        QVERIFY(click(find(u"tab2"_s)));
        QTRY_COMPARE(m_app->selectedIndex(), 2);
        QVERIFY(click(find(u"tab3"_s)));
        QVERIFY(shows(u"ShoppingCartView"_s));
        QVERIFY(PopUpProbe::waitUntilIdle(m_app->popUpManager()));
        QTRY_COMPARE(allVisible(find(u"list"_s), u"row"_s).size(), 2);

        const Record first = m_model.dataPerson()->myCartData().recordAt(0);
        QQuickItem *firstRow = nullptr;
        for (QQuickItem *row : allVisible(find(u"list"_s), u"row"_s)) {
            if (row->property("index").toInt() == 0)
                firstRow = row;
        }
        QVERIFY(firstRow);
        QVERIFY(click(findVisible(firstRow, u"btnDelete"_s)));
        QTRY_VERIFY(find(u"alert"_s));
        QVERIFY(click(findIn(u"alert"_s, u"OK"_s)));
        QTRY_VERIFY(!find(u"alert"_s));
        QVERIFY(PopUpProbe::waitUntilIdle(m_app->popUpManager()));

        QCOMPARE(m_model.dataPerson()->myCartData().size(), 1);
        QVERIFY(m_model.dataPerson()->myCartData().indexOf(first) < 0);
        QTRY_COMPARE(allVisible(find(u"list"_s), u"row"_s).size(), 1);
        QQuickItem *left = allVisible(find(u"list"_s), u"row"_s).first();
        QCOMPARE(left->property("index").toInt(), 0);
        QCOMPARE(findVisible(left, u"lblName"_s)->property("text").toString(), other.data().nama());
        QCOMPARE(findVisible(left, u"lblPickup"_s)->property("text").toString(),
                 ShoppingCartViewModel::pickupText(other));
    }
};

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    QQuickStyle::setStyle(u"Material"_s);
    TestEditCartUi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_editcartui.moc"
