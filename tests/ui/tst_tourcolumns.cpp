// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "ScreenEdges.h"
#include "SizedShell.h"
#include "vo/Record.h"

#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>

#include <set>

Q_IMPORT_QML_PLUGIN(WayfinchPlugin)

using namespace Qt::StringLiterals;
using namespace RenderedScene;
using namespace ScreenEdges;

// The tours of a search at phone and tablet sizes: as many columns as the
// width has room for, a tap in any column opening its own tour, and the
// tour's pictures beside its text once there is room.
class TestTourColumns : public QObject, private SizedShell
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(startSizedShell()); }
    void cleanupTestCase() { closeShell(); }
    void cleanup() { QVERIFY(backToTheSearchForm()); }

    void toursFillTheColumnsOfTheWidth_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("columns");
        const QList<int> expected{1, 1, 2, 3};
        for (qsizetype i = 0; i < windowSizes.size(); ++i)
            QTest::addRow("%s", qPrintable(sizeName(windowSizes[i]))) << windowSizes[i] << expected[i];
    }

    void toursFillTheColumnsOfTheWidth()
    {
        QFETCH(QSize, size);
        QFETCH(int, columns);
        QVERIFY(resizeTo(size));
        SearchResultViewModel *results = openResults();
        QVERIFY(results);
        // Found afresh while the screen settles: the stack may still draw it anew.
        QTRY_VERIFY(findVisible(findIn(u"SearchResult"_s, u"list"_s), u"lblName"_s));
        QQuickItem *list = findIn(u"SearchResult"_s, u"list"_s);

        // The tour cards on screen stand in that many columns, side by side.
        std::set<int> lefts;
        for (QQuickItem *name : allVisible(list, u"lblName"_s)) {
            if (name->mapToScene(QPointF(0, 0)).y() < size.height())
                lefts.insert(qRound(name->mapToScene(QPointF(0, 0)).x()));
        }
        QCOMPARE(int(lefts.size()), columns);
        // The search's label heads the tours, whatever the width.
        QQuickItem *label = findVisible(list, u"lblSection"_s);
        QVERIFY(label);
        QCOMPARE(label->property("text").toString(), u"Search Result from Bali"_s);

        QStringList cutOff;
        collectCutOff(scene(), size.width(), cutOff);
        QVERIFY2(cutOff.isEmpty(), qPrintable(cutOff.join(u'\n')));
    }

    // A tour tapped in any column opens that very tour.
    void aTourTappedInTheGridOpensThatTour()
    {
        QVERIFY(resizeTo({1280, 800}));
        SearchResultViewModel *results = openResults();
        QTRY_VERIFY(allVisible(findIn(u"SearchResult"_s, u"list"_s), u"row"_s).size() >= 3);
        QQuickItem *list = findIn(u"SearchResult"_s, u"list"_s);
        QQuickItem *third = nullptr;
        for (QQuickItem *row : allVisible(list, u"row"_s)) {
            if (row->property("index").toInt() == 2)
                third = row;
        }
        QVERIFY(third);
        const QString expected = results->listData().recordAt(3).text(u"nama"_s);
        QVERIFY(!expected.isEmpty());
        QVERIFY(click(third));
        QVERIFY(screenAtRest(search(), u"SearchDetailView"_s));
        QTRY_COMPARE(findIn(u"SearchDetailView"_s, u"lblName"_s)->property("text").toString(), expected);
    }

    void theTourPicturesStandBesideTheTextWhenThereIsRoom_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("beside");
        const QList<bool> expected{false, false, true, true};
        for (qsizetype i = 0; i < windowSizes.size(); ++i)
            QTest::addRow("%s", qPrintable(sizeName(windowSizes[i]))) << windowSizes[i] << expected[i];
    }

    void theTourPicturesStandBesideTheTextWhenThereIsRoom()
    {
        QFETCH(QSize, size);
        QFETCH(bool, beside);
        QVERIFY(resizeTo(size));
        SearchResultViewModel *results = openResults();
        results->listChange(1);
        QVERIFY(screenAtRest(search(), u"SearchDetailView"_s));
        QQuickItem *picture = findIn(u"SearchDetailView"_s, u"img"_s);
        QQuickItem *text = findIn(u"SearchDetailView"_s, u"txtAreaMessage"_s);
        QVERIFY(picture && text);
        const QRectF pictureBox = picture->mapRectToScene(QRectF(0, 0, picture->width(), picture->height()));
        const QRectF textBox = text->mapRectToScene(QRectF(0, 0, text->width(), text->height()));
        QCOMPARE(pictureBox.right() <= textBox.left(), beside);
        QCOMPARE(pictureBox.bottom() <= textBox.top(), !beside);

        QStringList cutOff;
        collectCutOff(scene(), size.width(), cutOff);
        QVERIFY2(cutOff.isEmpty(), qPrintable(cutOff.join(u'\n')));
    }

    void drawnWithoutWarnings() { QVERIFY2(warnings().isEmpty(), qPrintable(warnings().join(u'\n'))); }
};

WAYFINCH_RENDERED_TEST_MAIN(TestTourColumns)

#include "tst_tourcolumns.moc"
