// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "AppRig.h"
#include "CartFixture.h"
#include "DrawnShell.h"
#include "view/component/Alert.h"
#include "view/component/LoaderMessage.h"
#include "view/more/shop/ShoppingCartViewModel.h"
#include "vo/DataPerson.h"

#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(WayfinchPlugin)

using namespace Qt::StringLiterals;
using namespace RenderedScene;

// The cart's change button, drawn: a tap opens the dates of that item in
// edit mode on the Cart tab, continue and update are there and reach the
// core, and the cart is drawn again with the item in place.
class TestEditCartUi : public QObject, private DrawnShell
{
    Q_OBJECT

private:
    AppRig m_rig;

    // A screen of the Cart tab at rest after its slide.
    bool shows(const QString &screen) { return screenAtRest(m_rig.app()->vn3(), screen); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_rig.startServer());
        QVERIFY(m_rig.startApp());
        const QList<CartItem> items = CartFixture::bookSeveral(m_rig.base(), u"USD"_s, 1);
        QCOMPARE(items.size(), 1);
        m_rig.person()->addCartItem(items.first().record());

        QVERIFY(drawShell(m_rig, Shown::Screens));
    }

    void cleanupTestCase() { closeShell(); }

    void cleanup() { QVERIFY2(warnings().isEmpty(), qPrintable(warnings().join(u'\n'))); }

    void changeButtonOpensTheStepsInEditModeAndUpdateReturns()
    {
        const Record original = m_rig.person()->myCartData().recordAt(0);
        QVERIFY(click(find(u"tab3"_s)));
        QVERIFY(shows(u"ShoppingCartView"_s));
        QTRY_VERIFY(findIn(u"list"_s, u"row"_s));
        QVERIFY(m_rig.waitUntilIdle());

        QVERIFY(click(findVisible(findIn(u"list"_s, u"row"_s), u"btnWishlist"_s)));
        QVERIFY(m_rig.waitUntilIdle());
        QVERIFY(shows(u"BookingStep2View"_s));
        QVERIFY(findIn(u"BookingStep2View"_s, u"btnContinue"_s));
        QVERIFY(findIn(u"BookingStep2View"_s, u"dateList"_s));

        QVERIFY(click(findIn(u"BookingStep2View"_s, u"btnContinue"_s)));
        QVERIFY(shows(u"BookingView"_s));
        QCOMPARE(findVisible(findIn(u"BookingView"_s, u"pax_C"_s), u"lblCount"_s)->property("text").toString(), u"1"_s);
        QVERIFY(click(findIn(u"BookingView"_s, u"btnNext"_s)));
        QVERIFY(m_rig.waitUntilIdle());
        QVERIFY(shows(u"BookingStep3View"_s));
        QVERIFY(!findIn(u"BookingStep3View"_s, u"btnAddToCart"_s));
        QVERIFY(!findIn(u"BookingStep3View"_s, u"btnBookNow"_s));
        QQuickItem *update = findIn(u"BookingStep3View"_s, u"btnUpdate"_s);
        QVERIFY(update);
        QVERIFY(update->isEnabled());
        // Nothing has reached the cart yet.
        QVERIFY(m_rig.person()->myCartData().recordAt(0).isSameAs(original));

        QVERIFY(click(update));
        QTRY_VERIFY(find(u"alert"_s));
        // Back on the cart, the total's conversion holds the busy indicator over the alert.
        QVERIFY(m_rig.waitUntilIdle());
        QCOMPARE(findIn(u"alert"_s, u"alertText"_s)->property("text").toString(), u"Your item has been updated"_s);
        QVERIFY(click(findIn(u"alert"_s, u"OK"_s)));
        QTRY_VERIFY(!find(u"alert"_s));
        QVERIFY(shows(u"ShoppingCartView"_s));
        QCOMPARE(m_rig.app()->vn3()->depth(), 1);
        const RecordList cart = m_rig.person()->myCartData();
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
        const QList<CartItem> tours = CartFixture::bookSeveral(m_rig.base(), u"USD"_s, 2);
        QCOMPARE(tours.size(), 2);
        const CartItem other = tours.at(1);
        m_rig.person()->addCartItem(other.record());
        // Shown again, the cart lists the item added meanwhile.
        QVERIFY(click(find(u"tab2"_s)));
        QTRY_COMPARE(m_rig.app()->selectedIndex(), 2);
        QVERIFY(click(find(u"tab3"_s)));
        QVERIFY(shows(u"ShoppingCartView"_s));
        QVERIFY(m_rig.waitUntilIdle());
        QTRY_COMPARE(allVisible(find(u"list"_s), u"row"_s).size(), 2);

        const Record first = m_rig.person()->myCartData().recordAt(0);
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
        QVERIFY(m_rig.waitUntilIdle());

        QCOMPARE(m_rig.person()->myCartData().size(), 1);
        QVERIFY(m_rig.person()->myCartData().indexOf(first) < 0);
        QTRY_COMPARE(allVisible(find(u"list"_s), u"row"_s).size(), 1);
        QQuickItem *left = allVisible(find(u"list"_s), u"row"_s).first();
        QCOMPARE(left->property("index").toInt(), 0);
        QCOMPARE(findVisible(left, u"lblName"_s)->property("text").toString(), other.data().nama());
        QCOMPARE(findVisible(left, u"lblPickup"_s)->property("text").toString(),
                 ShoppingCartViewModel::pickupText(other));
    }
};

WAYFINCH_RENDERED_TEST_MAIN(TestEditCartUi)

#include "tst_editcartui.moc"
