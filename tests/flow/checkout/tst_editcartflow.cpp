// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "AppRig.h"
#include "BookingProbe.h"
#include "app/Wayfinch.h"
#include "CartFixture.h"
#include "model/ModelLocator.h"
#include "model/PersistentStore.h"
#include "ModelRows.h"
#include "StoreTypes.h"
#include "task/ServerApi.h"
#include "task/WireFormat.h"
#include "view/base/PopUpManager.h"
#include "view/booking/BookingStep2ViewModel.h"
#include "view/booking/BookingStep3ViewModel.h"
#include "view/booking/BookingViewModel.h"
#include "view/booking/ComponentPax.h"
#include "view/booking/RenderAgeDropDown.h"
#include "view/component/Alert.h"
#include "view/component/InputFieldSearch.h"
#include "view/component/ListDropdown.h"
#include "view/component/LoaderMessage.h"
#include "view/component/TextAreaSearch.h"
#include "view/more/shop/ShoppingCartViewModel.h"
#include "vo/DataPerson.h"

#include <QJsonDocument>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

QByteArray jsonOf(const Record &record)
{
    return QJsonDocument(record.toJson()).toJson(QJsonDocument::Compact);
}

using BookingProbe::paxRow;

// Opens the age picker and takes the first age that is not `other`; the age taken.
QString chooseAgeOtherThan(const PopUpManager *popUps, RenderAgeDropDown *picker, const QString &other)
{
    picker->btnAge()->tap();
    auto *list = qobject_cast<ListDropdown *>(popUps->topPopUp());
    if (!list)
        return {};
    for (int i = 0; i < list->rows().size(); ++i) {
        if (list->rows().at(i) != other) {
            const QString age = list->rows().at(i);
            list->choose(i);
            return age;
        }
    }
    return {};
}

QStringList agesOf(const TravellerGroup &group)
{
    QStringList ages;
    for (int i = 0; i < group.age().size(); ++i)
        ages << group.age().recordAt(i).text(u"label"_s);
    return ages;
}

TravellerGroup groupOf(const CartItem &item, const QString &code)
{
    for (int i = 0; i < item.travelers().size(); ++i) {
        const TravellerGroup group(item.travelers().recordAt(i));
        if (group.code() == code)
            return group;
    }
    return TravellerGroup(Record());
}
}

// Changing a cart item from the cart, headless, against the demo server: the
// copy through the three booking steps and back into the cart, an edit left
// by every other way, and the cart changed elsewhere while an edit was open.
class TestEditCartFlow : public QObject
{
    Q_OBJECT

private:
    AppRig m_rig;
    std::unique_ptr<ShoppingCartViewModel> m_cart;
    QList<CartItem> m_items;

    Navigator *cartTab() const { return m_rig.app()->vn3(); }
    RecordList stored() const { return m_rig.person()->myCartData(); }

    // The alert among the open pop-ups: back on the cart, its conversion's
    // busy indicator opens over it.
    Alert *openAlert() const { return m_rig.popUps()->latest<Alert>(); }

    // The screen on top of the Cart tab.
    template<typename T>
    T *top() const
    {
        return AppRig::topScreen<T>(cartTab());
    }

    // The cart's change button on that row, up to the date step in edit mode.
    BookingStep2ViewModel *startEdit(int row)
    {
        m_cart->editedCart(row);
        if (!m_rig.waitUntilIdle())
            return nullptr;
        return top<BookingStep2ViewModel>();
    }

    BookingViewModel *continueToPassengers(BookingStep2ViewModel *dates)
    {
        dates->continueClick();
        return top<BookingViewModel>();
    }

    // The server's first pickup place of that status other than the item's own.
    PickupOption otherPickup(const CartItem &item, int status) const
    {
        const RecordList places = CartFixture::loadList(
            ServerApi::pickupUrl(m_rig.base(), item.result().idxExcur(), item.result().idxSub(), QString()));
        for (int i = 0; i < places.size(); ++i) {
            const PickupOption place(places.recordAt(i));
            if (place.statusIs(status) && place.pickup() != item.selectedPickup().pickup())
                return place;
        }
        return PickupOption();
    }

    // Types the place's name as a traveller would and takes it from the list.
    bool choosePickup(BookingStep3ViewModel *form, const QString &name)
    {
        return BookingProbe::choosePickup(m_rig.popUps(), form, name.left(5),
                                          [&name](const PickupOption &place) { return place.pickup() == name; });
    }

    // Two items of different tours, each its own record, the cart listed on its tab.
    void fillCart()
    {
        for (const CartItem &item : m_items)
            m_rig.person()->addCartItem(item.record().deepCopy());
        m_rig.app()->setSelectedIndex(3);
        m_cart = std::make_unique<ShoppingCartViewModel>(m_rig.app()->model(), m_rig.popUps(), m_rig.app()->cart(),
                                                         m_rig.app()->vn3(), m_rig.app()->network());
        QVERIFY(m_rig.waitUntilIdle());
        m_rig.server().clearRequestLog();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_rig.startServerKeepingBookings());
        m_items = CartFixture::bookSeveral(m_rig.base(), u"USD"_s, 2);
        QCOMPARE(m_items.size(), 2);
        // The first item: one child, whose age picker offers at least two ages.
        const TravellerGroup child = groupOf(m_items.first(), u"C"_s);
        QCOMPARE(child.count(), 1);
        QCOMPARE(child.age().size(), 1);
    }

    void init()
    {
        QVERIFY(m_rig.startApp({.settled = AppRig::Settled::Currency}));
        m_rig.selectCurrency(CartFixture::currency(m_rig.base(), u"USD"_s));
        fillCart();
    }

    void cleanup()
    {
        LoaderMessage::hide(m_rig.popUps());
        m_cart.reset();
        m_rig.stopApp();
    }

    // New ages for the child and a second child, a new pickup with its
    // meeting point and a new note: the cart holds the changed item where the
    // old one stood, the other item as it was, and so does the store.
    void updateWritesTheChangedItemBackInPlace()
    {
        const Record original = stored().recordAt(0);
        const Record second = stored().recordAt(1);
        const QByteArray secondBefore = jsonOf(second);
        const QString oldAge = agesOf(groupOf(CartItem(original), u"C"_s)).value(0);

        BookingStep2ViewModel *dates = startEdit(0);
        QVERIFY(dates);
        QCOMPARE(dates->currentState(), u"updatedcart"_s);
        // The copy was offered the dates bookable now, asked by the item's own
        // link; when those lie in another month than the item's date, that
        // month is asked for next, so the list opens on the item's own date.
        const QString link = CartItem(original).data().linkAvailability();
        const QStringList asked = m_rig.requestsWith(u"act=avail"_s);
        QVERIFY2(!asked.isEmpty() && asked.first().endsWith(QUrl(link).query()), qPrintable(asked.join(u' ')));
        const QDate itemDate = WireFormat::parseServerDate(CartItem(original).date().tgl());
        const QDate linkMonth = WireFormat::parseServerDate(AvailabilityDate(CartFixture::loadList(link).recordAt(0)).tgl());
        const bool sameMonth = itemDate.year() == linkMonth.year() && itemDate.month() == linkMonth.month();
        QCOMPARE(asked.size(), sameMonth ? 1 : 2);
        if (!sameMonth) {
            const QDate today = QDate::currentDate();
            const QDate day = itemDate.year() == today.year() && itemDate.month() == today.month()
                                  ? today : QDate(itemDate.year(), itemDate.month(), 1);
            const QString month = ServerApi::availabilityMonthLink(link, day);
            QVERIFY2(asked.last().endsWith(QUrl(month).query()), qPrintable(asked.last()));
        }
        QCOMPARE(dates->dateLabel(), BookingStep2ViewModel::formatMonth(itemDate));
        int marked = 0;
        for (const QVariant &row : ModelRows::rowsOf(dates->rows())) {
            if (row.toMap().value(u"chosen"_s).toBool()) {
                ++marked;
                QCOMPARE(row.toMap().value(u"tgl"_s).toString(), CartItem(original).date().tgl());
            }
        }
        QCOMPARE(marked, 1);
        const CartItem copy(cartTab()->dataAt(cartTab()->depth() - 1).value<Record>());
        QVERIFY(!copy.record().isSameAs(original));
        QCOMPARE(copy.index(), 0);
        QVERIFY(copy.editSearch());

        BookingViewModel *passengers = continueToPassengers(dates);
        QVERIFY(passengers);
        ComponentPax *children = paxRow(passengers, u"C"_s);
        QVERIFY(children);
        QCOMPARE(children->sumPax(), 1);
        QCOMPARE(passengers->contBox().at(0)->btnAge()->text(), oldAge);
        children->plus();
        QCOMPARE(passengers->contBox().size(), 2);
        const QString firstAge = chooseAgeOtherThan(m_rig.popUps(), passengers->contBox().at(0), oldAge);
        const QString secondAge = chooseAgeOtherThan(m_rig.popUps(), passengers->contBox().at(1), QString());
        QVERIFY(!firstAge.isEmpty() && !secondAge.isEmpty());
        m_rig.server().clearRequestLog();
        passengers->nextClick();
        QVERIFY(m_rig.waitUntilIdle());
        // The new party is priced again.
        QCOMPARE(m_rig.requestsWith(u"act=price"_s).size(), 1);

        auto *form = top<BookingStep3ViewModel>();
        QVERIFY(form);
        QCOMPARE(form->currentState(), u"updatedcart"_s);
        QCOMPARE(form->txtEmail()->text(), CartItem(original).selectedPickup().pickup());
        QCOMPARE(form->txtComment()->text(), CartItem(original).note());
        const PickupOption meeting = otherPickup(CartItem(original), 1);
        QVERIFY(!meeting.isNull());
        QVERIFY(choosePickup(form, meeting.pickup()));
        form->txtPickup()->typed(u"Blue door"_s);
        form->txtComment()->typed(u"window seat"_s);
        // Until update, the stored item is the one it was.
        QVERIFY(stored().recordAt(0).isSameAs(original));
        QCOMPARE(groupOf(CartItem(original), u"C"_s).count(), 1);

        form->updateClick();
        Alert *alert = openAlert();
        QVERIFY(alert);
        QCOMPARE(alert->text(), BookingStep3ViewModel::UPDATED);
        QCOMPARE(alert->title(), u"Information"_s);
        alert->press(Alert::OK);
        QCOMPARE(cartTab()->depth(), 1);
        QCOMPARE(m_rig.app()->vn3()->badgeText(), u"2"_s);

        QCOMPARE(stored().size(), 2);
        const CartItem changed(stored().recordAt(0));
        QVERIFY(changed.record().isSameAs(copy.record()));
        QCOMPARE(groupOf(changed, u"C"_s).count(), 2);
        QCOMPARE(agesOf(groupOf(changed, u"C"_s)), (QStringList{firstAge, secondAge}));
        QCOMPARE(changed.selectedPickup().pickup(), meeting.pickup());
        QCOMPARE(changed.selectedPickup().meetingPoint(), u"Blue door"_s);
        QCOMPARE(changed.note(), u"window seat"_s);
        QCOMPARE(changed.index(), 0);
        QVERIFY(stored().recordAt(1).isSameAs(second));
        QCOMPARE(jsonOf(second), secondBefore);

        // The cart screen lists the change.
        const QVariantMap row = ModelRows::rowAt(m_cart->listData(), 0);
        QVERIFY2(row.value(u"persons"_s).toString().contains(u"2C"_s), qPrintable(row.value(u"persons"_s).toString()));
        QCOMPARE(row.value(u"pickup"_s).toString(), u"Pickup info : "_s + meeting.pickup() + u" on Blue door"_s);

        // And so does the store, read again as after a restart.
        PersistentStore reread(m_rig.storePath());
        StoreTypes::registerAll(reread);
        std::unique_ptr<DataPerson> again(qobject_cast<DataPerson *>(reread.read(ModelLocator::SHARED_DATA_OBJECT)));
        QVERIFY(again);
        QCOMPARE(again->myCartData().size(), 2);
        const CartItem storedChange(again->myCartData().recordAt(0));
        QCOMPARE(agesOf(groupOf(storedChange, u"C"_s)), (QStringList{firstAge, secondAge}));
        QCOMPARE(storedChange.selectedPickup().pickup(), meeting.pickup());
        QCOMPARE(storedChange.selectedPickup().meetingPoint(), u"Blue door"_s);
        QCOMPARE(storedChange.note(), u"window seat"_s);
        QCOMPARE(CartItem(again->myCartData().recordAt(1)).note(), CartItem(second).note());
    }

    // Every way back to the cart but update, after changes on each screen
    // reached: the stored item stays the very record it was, field for field.
    void abandonedEditLeavesTheItem_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("way");
        QTest::newRow("close on the dates") << 1 << u"close"_s;
        QTest::newRow("back key on the dates") << 1 << u"key"_s;
        QTest::newRow("close on the passengers") << 2 << u"close"_s;
        QTest::newRow("back key on the passengers") << 2 << u"key"_s;
        QTest::newRow("close on the form") << 3 << u"close"_s;
        QTest::newRow("back key on the form") << 3 << u"key"_s;
        QTest::newRow("back buttons from the form") << 3 << u"back"_s;
    }

    void abandonedEditLeavesTheItem()
    {
        QFETCH(int, step);
        QFETCH(QString, way);
        const Record original = stored().recordAt(0);
        const QByteArray before = jsonOf(original);
        const QVariantList rowsBefore = ModelRows::rowsOf(m_cart->listData());

        BookingStep2ViewModel *dates = startEdit(0);
        QVERIFY(dates);
        BookingViewModel *passengers = nullptr;
        BookingStep3ViewModel *form = nullptr;
        if (step >= 2) {
            passengers = continueToPassengers(dates);
            QVERIFY(passengers);
            paxRow(passengers, u"C"_s)->plus();
            QVERIFY(!chooseAgeOtherThan(m_rig.popUps(), passengers->contBox().at(1), QString()).isEmpty());
        }
        if (step >= 3) {
            passengers->nextClick();
            QVERIFY(m_rig.waitUntilIdle());
            form = top<BookingStep3ViewModel>();
            QVERIFY(form);
            form->txtComment()->typed(u"never kept"_s);
        }

        if (way == u"key") {
            while (cartTab()->depth() > 1)
                m_rig.app()->keyPressed(Qt::Key_Back);
        } else if (way == u"back") {
            form->backClick();
            top<BookingViewModel>()->backClick();
            top<BookingStep2ViewModel>()->backClick();
        } else if (step == 1) {
            dates->closeClick();
        } else if (step == 2) {
            passengers->closeClick();
        } else {
            form->closeClick();
        }

        QCOMPARE(cartTab()->depth(), 1);
        QVERIFY(!openAlert());
        QCOMPARE(stored().size(), 2);
        QVERIFY(stored().recordAt(0).isSameAs(original));
        QCOMPARE(jsonOf(original), before);
        QCOMPARE(ModelRows::rowsOf(m_cart->listData()), rowsBefore);
    }

    // The cart changed on another tab while the second item was under edit.
    // Update writes the copy over the item it was taken from, wherever that
    // stands now, and never over another item: with the item gone it says so
    // and changes nothing.
    void cartChangedMeanwhile_data()
    {
        QTest::addColumn<bool>("removeFirst");
        QTest::addColumn<bool>("removeEdited");
        QTest::addColumn<bool>("addAnother");
        QTest::addColumn<bool>("updated");
        QTest::newRow("an earlier item removed: the item moved up") << true << false << false << true;
        QTest::newRow("an item added behind it") << false << false << true << true;
        QTest::newRow("the item removed") << false << true << false << false;
        QTest::newRow("the item removed, another in its place") << false << true << true << false;
        QTest::newRow("the cart emptied") << true << true << false << false;
    }

    void cartChangedMeanwhile()
    {
        QFETCH(bool, removeFirst);
        QFETCH(bool, removeEdited);
        QFETCH(bool, addAnother);
        QFETCH(bool, updated);
        const Record first = stored().recordAt(0);
        const Record edited = stored().recordAt(1);
        const QByteArray editedBefore = jsonOf(edited);

        BookingStep2ViewModel *dates = startEdit(1);
        QVERIFY(dates);
        BookingViewModel *passengers = continueToPassengers(dates);
        QVERIFY(passengers);
        passengers->nextClick();
        QVERIFY(m_rig.waitUntilIdle());
        auto *form = top<BookingStep3ViewModel>();
        QVERIFY(form);
        form->txtComment()->typed(u"changed in the edit"_s);

        // Elsewhere, while the edit is open.
        if (removeEdited)
            QVERIFY(m_rig.person()->removeCartItemAt(1));
        if (removeFirst)
            QVERIFY(m_rig.person()->removeCartItemAt(0));
        const Record another = m_items.first().record().deepCopy();
        if (addAnother)
            m_rig.person()->addCartItem(another);
        const QList<QByteArray> othersBefore = [this] {
            QList<QByteArray> texts;
            for (int i = 0; i < stored().size(); ++i)
                texts << jsonOf(stored().recordAt(i));
            return texts;
        }();
        const int sizeBefore = stored().size();
        const int editedAt = stored().indexOf(edited);

        form->updateClick();
        QVERIFY(openAlert());
        QCOMPARE(openAlert()->text(), updated ? BookingStep3ViewModel::UPDATED : BookingStep3ViewModel::ITEM_GONE);
        QCOMPARE(cartTab()->depth(), 1);
        QCOMPARE(stored().size(), sizeBefore);
        for (int i = 0; i < stored().size(); ++i) {
            if (updated && i == editedAt) {
                const CartItem now(stored().recordAt(i));
                QVERIFY(!now.record().isSameAs(edited));
                QCOMPARE(now.note(), u"changed in the edit"_s);
                QCOMPARE(now.index(), editedAt);
                QCOMPARE(CartItem(now).result().idxExcur(), CartItem(edited).result().idxExcur());
            } else {
                QCOMPARE(jsonOf(stored().recordAt(i)), othersBefore.at(i));
            }
        }
        if (!removeFirst)
            QVERIFY(stored().recordAt(0).isSameAs(first));
        if (addAnother)
            QVERIFY(stored().recordAt(stored().size() - 1).isSameAs(another));
        QCOMPARE(jsonOf(edited), editedBefore);
    }

    // A change button whose availability fails stays on the cart, and a
    // second tap while the first is out opens the steps once.
    void availabilityFailureOrDoubleTap()
    {
        DemoServer::Override broken;
        broken.status = 500;
        broken.body = "Internal Server Error";
        broken.contentType = "text/plain";
        m_rig.server().overrideEndpoint(u"msexcursion.ashx?act=avail"_s, broken);
        m_cart->editedCart(0);
        QVERIFY(m_rig.waitUntilIdle());
        QCOMPARE(cartTab()->depth(), 1);
        QVERIFY(!openAlert());

        m_rig.server().resetOverrides();
        m_cart->editedCart(0);
        m_cart->editedCart(1);
        QVERIFY(m_rig.waitUntilIdle());
        QCOMPARE(cartTab()->depth(), 2);
        QCOMPARE(CartItem(cartTab()->dataAt(1).value<Record>()).index(), 0);
    }
};

QTEST_MAIN(TestEditCartFlow)
#include "tst_editcartflow.moc"
