// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/base/Navigator.h"
#include "view/base/ScreenNames.h"

#include <QtTest>

using namespace Qt::StringLiterals;

// Closing a road by the name of the screen it returns to, on stacks of
// screens without drawings.
class TestNavigator : public QObject
{
    Q_OBJECT

private:
    // The last name in the list ends on top. The navigator's first screen stays below them all, so
    // five names pushed give a depth of 6.
    static void push(Navigator &navigator, const QStringList &screens)
    {
        for (const QString &screen : screens)
            navigator.pushView(screen);
    }

private slots:
    // "from" chooses between popFrom(), which closes the named screen too, and popTo(), which
    // leaves it on top. "found" is the value returned. In the last case the named screen stands at
    // depths 3 and 5 of six; closing to the nearer one leaves 5.
    void popToAndFromFindTheTopMostEntry_data()
    {
        QTest::addColumn<QStringList>("above");
        QTest::addColumn<bool>("from");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("found");
        QTest::addColumn<int>("depthAfter");
        QTest::addColumn<QString>("activeAfter");
        // With SearchView beneath, the depths are SearchResult 2, SearchDetailView 3,
        // BookingStep2View 4, BookingView 5 and BookingStep3View 6.
        const QStringList road{ScreenNames::SearchResult, ScreenNames::SearchDetailView, ScreenNames::BookingStep2View,
                               ScreenNames::BookingView, ScreenNames::BookingStep3View};
        QTest::newRow("to a screen under the top") << road << false << ScreenNames::SearchDetailView << true << 3
                                                   << ScreenNames::SearchDetailView;
        // SearchDetailView at depth 3 goes as well, which leaves 2 with SearchResult on top.
        QTest::newRow("from a screen: the one it was opened from")
            << road << true << ScreenNames::SearchDetailView << true << 2 << ScreenNames::SearchResult;
        // The answer is true although nothing closes: it says that the screen was found, not that
        // something was popped.
        QTest::newRow("to the top itself stays") << road << false << ScreenNames::BookingStep3View << true << 6
                                                 << ScreenNames::BookingStep3View;
        QTest::newRow("to the first screen") << road << false << ScreenNames::SearchView << true << 1
                                             << ScreenNames::SearchView;
        // Closing the first screen would leave an empty stack, so popFrom() refuses with false and
        // all six screens stay.
        QTest::newRow("from the first screen: it stays") << road << true << ScreenNames::SearchView << false << 6
                                                         << ScreenNames::BookingStep3View;
        // An unknown name must not close anything on the way down: depth and top screen are as
        // before.
        QTest::newRow("to a screen not on the stack") << road << false << ScreenNames::ShoppingCartView << false << 6
                                                      << ScreenNames::BookingStep3View;
        QTest::newRow("from a screen not on the stack") << road << true << ScreenNames::PaymentView << false << 6
                                                        << ScreenNames::BookingStep3View;
        // The same screen twice: the road closes to the nearer one.
        QTest::newRow("to the top-most of two")
            << QStringList{ScreenNames::SearchResult, ScreenNames::SearchDetailView, ScreenNames::SearchResult,
                           ScreenNames::SearchDetailView, ScreenNames::BookingStep2View}
            << false << ScreenNames::SearchDetailView << true << 5 << ScreenNames::SearchDetailView;
    }

    void popToAndFromFindTheTopMostEntry()
    {
        QFETCH(QStringList, above);
        QFETCH(bool, from);
        QFETCH(QString, screen);
        QFETCH(bool, found);
        QFETCH(int, depthAfter);
        QFETCH(QString, activeAfter);
        Navigator navigator(ScreenNames::SearchView, nullptr);
        push(navigator, above);
        // The spy starts after the pushes and sees only the call under test.
        QSignalSpy popped(&navigator, &Navigator::popped);
        const int before = navigator.depth();

        // Only one of the two calls runs for each row of data, on a navigator of its own.
        QCOMPARE(from ? navigator.popFrom(screen) : navigator.popTo(screen), found);
        QCOMPARE(navigator.depth(), depthAfter);
        QCOMPARE(navigator.activeScreen(), activeAfter);
        // The screens go together, in one pop, or not at all.
        QCOMPARE(popped.size(), depthAfter == before ? 0 : 1);
    }
};

QTEST_GUILESS_MAIN(TestNavigator)

#include "tst_navigator.moc"
