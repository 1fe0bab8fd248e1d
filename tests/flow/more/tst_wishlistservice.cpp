// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "AppRig.h"
#include "app/Wayfinch.h"
#include "business/WishlistService.h"
#include "view/component/Alert.h"
#include "view/detail/SearchDetailViewModel.h"
#include "view/more/MoreViewModel.h"
#include "vo/CartItem.h"
#include "vo/DataPerson.h"
#include "vo/TourSummary.h"

#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

// The wishlist's one rule, a tour listed once, as the service keeps it over a
// real store file, and as the tour screen and the More tab meet it.
class TestWishlistService : public QObject
{
    Q_OBJECT

private:
    AppRig m_rig;

    // Asked of the app on each call, so that after restartApp() the tests reach the service of the
    // running app.
    WishlistService *wishlist() const { return m_rig.app()->wishlist(); }

    // Builds a new record on every call, so two calls with "41" give two records of one tour. That
    // is the difference the sameRecord column is about.
    static Record tour(const QString &idxExcur)
    {
        Record summary = Record::create();
        summary.setValue(u"idx_excur"_s, idxExcur);
        summary.setValue(u"nama"_s, u"Tour "_s + idxExcur);
        CartItem item(Record::create());
        item.setResult(TourSummary(summary));
        return item.record();
    }

    QStringList storedTours() const
    {
        QStringList tours;
        const RecordList stored = m_rig.person()->datawishlist();
        for (int i = 0; i < stored.size(); ++i)
            tours << CartItem(stored.recordAt(i)).result().idxExcur();
        return tours;
    }

private slots:
    void initTestCase() { QVERIFY(m_rig.startServer()); }
    void init() { QVERIFY(m_rig.startApp()); }
    void cleanup() { m_rig.stopApp(); }

    void aTourIsListedOnce_data()
    {
        // When true, the very record already listed is added again and second goes unused; when
        // false, a new record is built from second.
        QTest::addColumn<bool>("sameRecord");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("added");
        QTest::addColumn<QStringList>("listed");

        QTest::newRow("the same record again") << true << u"41"_s << false << QStringList{u"41"_s};
        QTest::newRow("the tour opened again") << false << u"41"_s << false << QStringList{u"41"_s};
        QTest::newRow("another tour") << false << u"42"_s << true << QStringList{u"41"_s, u"42"_s};
    }

    void aTourIsListedOnce()
    {
        QFETCH(bool, sameRecord);
        QFETCH(QString, second);
        QFETCH(bool, added);
        QFETCH(QStringList, listed);

        const Record first = tour(u"41"_s);
        QVERIFY(wishlist()->add(first));
        // Created after the first add, so it counts only what the second one emits: one signal for
        // a new tour, none for a refused one.
        QSignalSpy changed(wishlist(), &WishlistService::changed);
        QCOMPARE(wishlist()->add(sameRecord ? first : tour(second)), added);
        QCOMPARE(changed.size(), added ? 1 : 0);
        QCOMPARE(wishlist()->count(), int(listed.size()));
        // The entry listed first keeps its place and its record; a refused duplicate does not
        // replace it.
        QVERIFY(wishlist()->items().recordAt(0).isSameAs(first));

        // What the store file holds comes back the same.
        m_rig.app()->saveState();
        QVERIFY(m_rig.restartApp());
        QCOMPARE(storedTours(), listed);
        QCOMPARE(wishlist()->count(), int(listed.size()));
    }

    void theTourScreenAndTheMoreTabMeetTheRule()
    {
        m_rig.app()->setSelectedIndex(Shell::MORE_TAB);
        auto *more = AppRig::topScreen<MoreViewModel>(m_rig.app()->vn4());
        QVERIFY(more);
        QCOMPARE(more->wishlistCount(), 0);
        QSignalSpy counted(more, &MoreViewModel::wishlistCountChanged);

        // The order matters: the first pass adds tour 7, and the second, with a new record and a
        // new screen, must be told it is already there.
        const QString told[] = {SearchDetailViewModel::ADDED, SearchDetailViewModel::ALREADY_ADDED};
        for (const QString &expected : told) {
            // Each time the tour is opened afresh, as the results list hands it on.
            SearchDetailViewModel detail(wishlist(), m_rig.popUps(), m_rig.app()->vn2(), tour(u"7"_s),
                                         m_rig.app()->network());
            detail.btnWishlistClick();
            Alert *alert = m_rig.topAlert();
            QVERIFY(alert);
            QCOMPARE(alert->text(), expected);
            // Closed before the next pass, so that topAlert() there finds the new message and not
            // this one.
            alert->press(Alert::OK);
        }
        QCOMPARE(storedTours(), QStringList{u"7"_s});
        QCOMPARE(more->wishlistCount(), 1);
        // Two clicks but one signal, since the refused save leaves the count at 1. This is checked
        // before the removal below, which changes the count again.
        QCOMPARE(counted.size(), 1);

        // Removed through the service and not through a screen, yet the open More screen must
        // follow.
        wishlist()->remove(u"7"_s);
        QCOMPARE(more->wishlistCount(), 0);
        QVERIFY(storedTours().isEmpty());
    }
};

QTEST_MAIN(TestWishlistService)
#include "tst_wishlistservice.moc"
