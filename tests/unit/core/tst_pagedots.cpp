// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/component/PageDots.h"

#include <QSignalSpy>
#include <QtTest>

// The page dots of a list that scrolls a page at a time: which dot is the
// current page, and where the row (or column) of dots sits in the list.
class TestPageDots : public QObject
{
    Q_OBJECT

private slots:
    void currentPageIsTheNearestPage_data()
    {
        QTest::addColumn<double>("viewports");
        QTest::addColumn<double>("viewport");
        QTest::addColumn<int>("page");
        // A list of 4 pages of 400 units each.
        QTest::newRow("at the first page") << 0.0 << 400.0 << 0;
        QTest::newRow("1.4 viewports: the second dot") << 1.4 << 400.0 << 1;
        QTest::newRow("1.6 viewports: the third dot") << 1.6 << 400.0 << 2;
        QTest::newRow("half way rounds up") << 1.5 << 400.0 << 2;
        QTest::newRow("at the last page") << 3.0 << 400.0 << 3;
        QTest::newRow("a viewport of another size") << 1.4 << 333.0 << 1;
        QTest::newRow("a list not laid out yet") << 1.6 << 0.0 << 0;
    }

    void currentPageIsTheNearestPage()
    {
        QFETCH(double, viewports);
        QFETCH(double, viewport);
        QFETCH(int, page);
        QCOMPARE(PageDots::currentPageAt(viewports * viewport, viewport), page);

        // The dots follow when the list tells them, and say so only on a change.
        PageDots dots;
        dots.setCount(4);
        QSignalSpy changed(&dots, &PageDots::currentPageChanged);
        dots.scrolled(viewports * viewport, viewport);
        QCOMPARE(dots.currentPage(), page);
        QCOMPARE(changed.size(), page == 0 ? 0 : 1);
    }

    void dotsSitAtTheListsEdge_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<QSizeF>("list");
        QTest::addColumn<QPoint>("origin");
        // Cells of 16: 4 dots take 64 units, centred, their top 16 above the bottom.
        QTest::newRow("a row across the width") << 4 << true << QSizeF(400, 300) << QPoint(168, 284);
        QTest::newRow("halves round down") << 3 << true << QSizeF(401, 300.5) << QPoint(176, 284);
        // The column's left edge 16 in from the right, centred along the height.
        QTest::newRow("a column down the right edge") << 4 << false << QSizeF(400, 300) << QPoint(384, 118);
    }

    void dotsSitAtTheListsEdge()
    {
        QFETCH(int, count);
        QFETCH(bool, horizontal);
        QFETCH(QSizeF, list);
        QFETCH(QPoint, origin);
        QCOMPARE(PageDots::originIn(count, horizontal, list.width(), list.height()), origin);
    }

    void eachDotIsCentredInItsCell_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<QRect>("dot");
        // 4 dots in a list of 400 by 300; radius 4, so each dot is 8 across,
        // its centre 8 into its cell of 16 along the paging direction.
        QTest::newRow("first of a row") << 0 << true << QRect(172, 288, 8, 8);
        QTest::newRow("third of a row") << 2 << true << QRect(204, 288, 8, 8);
        QTest::newRow("first of a column") << 0 << false << QRect(388, 122, 8, 8);
        QTest::newRow("last of a column") << 3 << false << QRect(388, 170, 8, 8);
    }

    void eachDotIsCentredInItsCell()
    {
        QFETCH(int, index);
        QFETCH(bool, horizontal);
        QFETCH(QRect, dot);
        QCOMPARE(PageDots::dotRectIn(index, 4, horizontal, 400, 300), dot);
        QCOMPARE(dot.width(), 2 * PageDots::CELL / 4);
    }

    void directionFollowsTheScrollPolicies_data()
    {
        QTest::addColumn<Qt::ScrollBarPolicy>("horizontalPolicy");
        QTest::addColumn<Qt::ScrollBarPolicy>("verticalPolicy");
        QTest::addColumn<bool>("horizontal");
        QTest::newRow("on, off") << Qt::ScrollBarAlwaysOn << Qt::ScrollBarAlwaysOff << true;
        QTest::newRow("on, as needed") << Qt::ScrollBarAlwaysOn << Qt::ScrollBarAsNeeded << true;
        QTest::newRow("on, on") << Qt::ScrollBarAlwaysOn << Qt::ScrollBarAlwaysOn << false;
        QTest::newRow("as needed, off") << Qt::ScrollBarAsNeeded << Qt::ScrollBarAlwaysOff << false;
        QTest::newRow("off, on") << Qt::ScrollBarAlwaysOff << Qt::ScrollBarAlwaysOn << false;
    }

    void directionFollowsTheScrollPolicies()
    {
        QFETCH(Qt::ScrollBarPolicy, horizontalPolicy);
        QFETCH(Qt::ScrollBarPolicy, verticalPolicy);
        QFETCH(bool, horizontal);
        QCOMPARE(PageDots::pagesHorizontally(horizontalPolicy, verticalPolicy), horizontal);

        // A change of either policy turns the dots, and they say so.
        PageDots dots;
        dots.setCount(4);
        dots.setListWidth(400);
        dots.setListHeight(300);
        QVERIFY(dots.horizontal());
        QSignalSpy moved(&dots, &PageDots::originChanged);
        dots.setVerticalScrollPolicy(verticalPolicy);
        dots.setHorizontalScrollPolicy(horizontalPolicy);
        QCOMPARE(dots.horizontal(), horizontal);
        QCOMPARE(moved.isEmpty(), horizontal && verticalPolicy == Qt::ScrollBarAlwaysOff);
        const QVariantList rects = dots.dotRects();
        QCOMPARE(rects.size(), 4);
        QCOMPARE(rects.at(3).toRect(), PageDots::dotRectIn(3, 4, horizontal, 400, 300));
    }
};

QTEST_GUILESS_MAIN(TestPageDots)
#include "tst_pagedots.moc"
