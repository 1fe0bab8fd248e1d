// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "AppRig.h"
#include "PopUpProbe.h"
#include "app/Wayfinch.h"
#include "business/CartService.h"
#include "model/PersistentStore.h"
#include "view/base/BadgeViewNavigator.h"
#include "view/component/InputFieldSearch.h"
#include "view/component/ListDropdown.h"
#include "view/more/MoreViewModel.h"
#include "view/search/SearchViewModel.h"
#include "vo/CartItem.h"
#include "vo/DataPerson.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

// The cart's rules as every screen reaches them, over a real store file: the
// badge follows the stored cart whoever changes it and however, and the cart
// is emptied one way whichever screen empties it.
class TestCartService : public QObject
{
    Q_OBJECT

public:
    // Each value is one way to change the cart and has its own case in apply(). A new value needs
    // a case there and a row in theBadgeFollowsEveryChange_data().
    enum Change {
        Add,
        AddTheBookNowItem,
        BookNow,
        RemoveFirst,
        Empty,
        WriteBackAnEdit,
        RemoveDirectBookings,
        WrittenStraightIntoTheRecord,
    };
    Q_ENUM(Change)

private:
    AppRig m_rig;

    // Asked from the app on each call, as with badge() below, so both stay right after
    // restartApp().
    CartService *cart() const { return m_rig.app()->cart(); }
    QString badge() const { return m_rig.app()->vn3()->badgeText(); }

    // Makes a new record on each call, so two items are never the same entry. The count of 10 is
    // what the edit in apply() changes to 99.
    static Record item(bool direct)
    {
        CartItem made(Record::create());
        made.setDirectBooking(direct);
        made.setTotalCount(10);
        return made.record();
    }

    // Writes into the record without going through the service, so the starting cart does not
    // depend on the methods under test.
    void fill(const QList<bool> &direct)
    {
        for (bool isDirect : direct)
            m_rig.person()->addCartItem(item(isDirect));
    }

    // The cart as the store file holds it, once written.
    int storedCartSize() const
    {
        // Pending changes have to be on disk before the file is read.
        m_rig.store()->flush();
        QFile file(m_rig.storePath());
        if (!file.open(QIODevice::ReadOnly))
            return -1;
        const QJsonObject person =
            QJsonDocument::fromJson(file.readAll()).object().value(u"entries"_s).toObject().value(u"dataperson"_s).toObject();
        const QJsonValue cart = person.value(u"myCartData"_s);
        // -1 means the cart could not be read as a list, which keeps a missing file or key apart
        // from a stored empty cart, 0.
        return cart.isArray() ? int(cart.toArray().size()) : -1;
    }

    // A failed check in here returns from this function only, so the caller has to look at
    // currentTestFailed() before it goes on.
    void apply(Change change)
    {
        switch (change) {
        case Add:
            cart()->add(item(false));
            return;
        case AddTheBookNowItem:
            // Adds the very record the cart already holds, which must not give a second entry.
            cart()->add(cart()->items().recordAt(0));
            return;
        case BookNow:
            cart()->bookNow(item(false));
            return;
        case RemoveFirst:
            QVERIFY(cart()->removeAt(0));
            return;
        case Empty:
            cart()->empty();
            return;
        case WriteBackAnEdit: {
            // Index 1 needs a cart of at least two items, which the row for this change provides.
            CartItem copy(cart()->beginEdit(1));
            copy.setTotalCount(99);
            QCOMPARE(cart()->writeBack(copy.record()), CartEdit::Outcome::Updated);
            QVERIFY(cart()->items().recordAt(1).isSameAs(copy.record()));
            return;
        }
        case RemoveDirectBookings:
            cart()->removeDirectBookings();
            return;
        case WrittenStraightIntoTheRecord:
            // Goes past the service on purpose: the badge has to follow the record itself, not
            // just the service's own methods.
            m_rig.person()->addCartItem(item(false));
            return;
        }
    }

    // Chooses the row that reads label in the picker on top and answers Yes to
    // the question that follows.
    bool chooseAndConfirm(const QString &label)
    {
        // The order matters: the rows can be chosen only once the list has loaded. False covers a
        // wait that fails, a row that is not there and, below, a question that does not appear.
        if (!m_rig.waitUntilIdle() || !PopUpProbe::chooseRow(m_rig.top<ListDropdown>(), label))
            return false;
        Alert *question = m_rig.topAlert();
        if (!question)
            return false;
        question->press(Alert::YES);
        return true;
    }

private slots:
    void initTestCase() { QVERIFY(m_rig.startServer()); }
    // Each data row gets its own app and has to begin with an empty cart, since the badge is
    // compared with exactly what fill() put in.
    void init() { QVERIFY(m_rig.startApp({.settled = AppRig::Settled::MasterData})); }
    void cleanup() { m_rig.stopApp(); }

    void theBadgeFollowsEveryChange_data()
    {
        QTest::addColumn<QList<bool>>("before");
        QTest::addColumn<Change>("change");
        // A null string stands for no badge. The updates column counts the updateCart signals,
        // which are expected only when the number of items changes.
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("updates");

        QTest::newRow("add to an empty cart") << QList<bool>{} << Add << u"1"_s << 1;
        QTest::newRow("add to two") << QList<bool>{false, false} << Add << u"3"_s << 1;
        QTest::newRow("add the item book now stored") << QList<bool>{true} << AddTheBookNowItem << u"1"_s << 0;
        QTest::newRow("book now on an empty cart") << QList<bool>{} << BookNow << u"1"_s << 1;
        QTest::newRow("book now over an earlier one") << QList<bool>{true} << BookNow << u"1"_s << 0;
        // Book now takes the place of what the cart held: one item before, one after, so the badge
        // stays at 1 and no update is sent.
        QTest::newRow("book now beside cart items") << QList<bool>{false} << BookNow << u"1"_s << 0;
        QTest::newRow("remove the last") << QList<bool>{false} << RemoveFirst << QString() << 1;
        QTest::newRow("remove one of three") << QList<bool>{false, true, false} << RemoveFirst << u"2"_s << 1;
        QTest::newRow("empty") << QList<bool>{false, true} << Empty << QString() << 1;
        QTest::newRow("empty an empty cart") << QList<bool>{} << Empty << QString() << 0;
        // The edit replaces the entry at index 1, so the content changes while the count stays at
        // 2.
        QTest::newRow("write back an edit") << QList<bool>{false, false} << WriteBackAnEdit << u"2"_s << 0;
        QTest::newRow("drop the direct bookings") << QList<bool>{false, true} << RemoveDirectBookings << u"1"_s << 1;
        QTest::newRow("written straight into the record") << QList<bool>{false} << WrittenStraightIntoTheRecord
                                                          << u"2"_s << 1;
    }

    void theBadgeFollowsEveryChange()
    {
        QFETCH(QList<bool>, before);
        QFETCH(Change, change);
        QFETCH(QString, shown);
        QFETCH(int, updates);

        fill(before);
        QCOMPARE(badge(), before.isEmpty() ? QString() : QString::number(before.size()));
        // Created after fill(), so the signals of the starting items are not counted.
        QSignalSpy told(m_rig.app(), &Wayfinch::updateCart);

        apply(change);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(badge(), shown);
        // Never "0": an empty cart shows no badge at all.
        QCOMPARE(badge().isNull(), shown.isNull());
        QCOMPARE(told.size(), updates);
        QCOMPARE(cart()->count(), shown.isNull() ? 0 : shown.toInt());
        // Also holds for the rows without an update signal: the file has to agree with the cart
        // even when the badge did not move.
        QCOMPARE(storedCartSize(), cart()->count());
    }

    void theBadgeFollowsTheRestoredCart()
    {
        fill({false, true, false});
        m_rig.app()->saveState();
        // A QPointer turns null if the restart deletes the record, so the comparison below never
        // rests on a dangling pointer.
        const QPointer<DataPerson> first(m_rig.person());

        QVERIFY(m_rig.restartApp());
        QVERIFY(m_rig.person() != first.data());
        QCOMPARE(badge(), u"3"_s);
        // The service serves the restored record, not the one it was made with.
        cart()->add(item(false));
        QCOMPARE(badge(), u"4"_s);
        QCOMPARE(storedCartSize(), 4);

        // A record put in place later is followed as well.
        QSignalSpy told(m_rig.app(), &Wayfinch::updateCart);
        // The new record has an empty cart, so the count drops from 4 to 0 with a single update,
        // and the next item added brings the badge to 1.
        m_rig.model()->adoptDataPerson(new DataPerson, m_rig.store());
        QCOMPARE(told.size(), 1);
        QVERIFY(badge().isNull());
        cart()->add(item(false));
        QCOMPARE(badge(), u"1"_s);
    }

    void theCartIsEmptiedOneWayWhicheverScreenAsks_data()
    {
        QTest::addColumn<bool>("currencyChange");
        QTest::newRow("another currency on the More tab") << true;
        QTest::newRow("another country on the search form") << false;
    }

    void theCartIsEmptiedOneWayWhicheverScreenAsks()
    {
        QFETCH(bool, currencyChange);
        fill({false, true});
        // What a screen holds of the cart (the cart screen's list) sees it go.
        const RecordList held = m_rig.person()->myCartData();
        QSignalSpy told(m_rig.app(), &Wayfinch::updateCart);

        // Both branches end in chooseAndConfirm(), so the cart is emptied only after the question
        // has been answered with Yes.
        if (currencyChange) {
            m_rig.app()->setSelectedIndex(Shell::MORE_TAB);
            auto *more = AppRig::topScreen<MoreViewModel>(m_rig.app()->vn4());
            QVERIFY(more);
            more->cmbCurrency()->tap();
            QVERIFY(chooseAndConfirm(u"US Dollar"_s));
        } else {
            m_rig.app()->setSelectedIndex(Shell::SEARCH_TAB);
            auto *search = AppRig::topScreen<SearchViewModel>(m_rig.app()->vn2());
            QVERIFY(search);
            search->cmbWhere()->tap();
            QVERIFY(m_rig.waitUntilIdle());
            // Choosing a country leads on to its regions, which have to load before back() can
            // return to the countries.
            QVERIFY(PopUpProbe::chooseRow(m_rig.top<ListDropdown>(), u"Indonesia"_s));
            QVERIFY(m_rig.waitUntilIdle());
            // Back from the regions to the countries, and another one.
            m_rig.top<ListDropdown>()->back();
            QVERIFY(chooseAndConfirm(u"Thailand"_s));
        }

        // The list was taken while it held two items. It is empty now only because the cart is
        // cleared in place; a new list put in its place would leave this one full.
        QVERIFY(held.isEmpty());
        QVERIFY(held.isSameAs(m_rig.person()->myCartData()));
        // One update for the whole cart, not one for each of the two items.
        QCOMPARE(told.size(), 1);
        QVERIFY(badge().isNull());
        // 0 and not -1: the store keeps the cart as an empty list instead of dropping it.
        QCOMPARE(storedCartSize(), 0);
    }
};

QTEST_MAIN(TestCartService)
#include "tst_cartservice.moc"
