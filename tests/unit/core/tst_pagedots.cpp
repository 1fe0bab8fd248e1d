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
};

QTEST_GUILESS_MAIN(TestPageDots)
#include "tst_pagedots.moc"
