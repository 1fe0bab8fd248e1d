// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "BookingRoad.h"
#include "DrawnShell.h"
#include "view/component/StepAnswer.h"

#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(WayfinchPlugin)

using namespace Qt::StringLiterals;
using namespace RenderedScene;

namespace {

// count copies of the list's first entry, each a record of its own.
RecordList copiesOf(const RecordList &list, int count)
{
    RecordList copies = RecordList::create();
    for (int i = 0; i < count; ++i)
        copies.append(list.recordAt(0).deepCopy());
    return copies;
}

} // namespace

// The lists the booking steps draw from the server's answers, drawn with
// as many rows as a step takes: each is a list that makes only the rows in
// sight, not one row an entry.
class TestLazyBookingLists : public QObject, private DrawnShell
{
    Q_OBJECT

private:
    AppRig m_rig;
    BookingRoad m_road{m_rig};

    Navigator *tab() const { return m_rig.app()->vn2(); }

    // The booked tour with `rows` entries in each list the screen draws.
    Record longLists(int rows) const
    {
        CartItem item(m_road.booked().record().deepCopy());
        item.setPax(copiesOf(item.pax(), rows));
        item.setTravelers(copiesOf(item.travelers(), rows));
        item.setSurchage(copiesOf(item.surchage(), rows));
        return item.record();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_rig.startServer());
        QVERIFY(m_road.findBookedTour());
        QVERIFY(!m_road.booked().surchage().isEmpty());
        QVERIFY(m_rig.startApp({.settled = AppRig::Settled::Currency}));
        QVERIFY(drawShell(m_rig, Shown::Screens));
        QVERIFY(openTab(2, u"SearchView"_s));
    }

    void cleanupTestCase() { closeShell(); }

    void cleanup()
    {
        tab()->popToFirstView();
        QVERIFY(screenAtRest(tab(), u"SearchView"_s));
        QVERIFY2(warnings().isEmpty(), qPrintable(warnings().join(u'\n')));
        warnings().clear();
    }

    void onlyTheRowsInSightAreMade_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("row");
        QTest::addColumn<int>("rows");
        QTest::newRow("passenger categories") << ScreenNames::BookingView << u"boxTravelers"_s << u"pax_A"_s
                                              << StepAnswer::MAX_PASSENGER_CATEGORIES;
        QTest::newRow("surcharges") << ScreenNames::BookingStep3View << u"list"_s << u"row"_s
                                    << StepAnswer::MAX_SURCHARGES;
        QTest::newRow("the booking form's travellers") << ScreenNames::BookingStep3View << u"boxPass"_s
                                                       << u"CountPassenger"_s << StepAnswer::MAX_PASSENGER_CATEGORIES;
    }

    void onlyTheRowsInSightAreMade()
    {
        QFETCH(QString, screen);
        QFETCH(QString, list);
        QFETCH(QString, row);
        QFETCH(int, rows);
        QVERIFY(tab()->pushView(screen, QVariant::fromValue(longLists(rows))));
        QVERIFY(screenAtRest(tab(), screen));

        QQuickItem *drawn = findIn(screen, list);
        QVERIFY(drawn);
        QVERIFY(drawn->inherits("QQuickListView"));
        QCOMPARE(drawn->property("count").toInt(), rows);
        // The window is a phone's: a screenful of rows and the list's
        // read-ahead, never all of them.
        const int made = int(allVisible(drawn, row).size());
        QVERIFY2(made > 0 && made < 40, qPrintable(QString::number(made)));
    }
};

WAYFINCH_RENDERED_TEST_MAIN(TestLazyBookingLists)

#include "tst_lazybookinglists.moc"
