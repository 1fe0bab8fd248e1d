// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "AppRig.h"
#include "app/Wayfinch.h"
#include "model/ModelLocator.h"
#include "model/PersistentStore.h"
#include "RecordingPlatform.h"
#include "StoreTypes.h"
#include "view/base/BadgeViewNavigator.h"
#include "view/base/BaseSkinnablePopUpContainer.h"
#include "view/base/PopUpManager.h"
#include "view/component/Alert.h"
#include "view/component/LoaderMessage.h"
#include "vo/DataPerson.h"
#include "vo/Record.h"

#include <QtTest>

namespace {
// The smallest pop-up that closes on the back key, like the pickers do.
class Picker : public BaseSkinnablePopUpContainer
{
public:
    // Opens a picker and gathers what it closes with. The list is held by pointer, so it has to
    // outlive the picker's closing. The callback is set before the picker opens, so that no result
    // can be missed.
    static Picker *show(PopUpManager *popUps, QList<QVariant> *results)
    {
        auto *picker = new Picker;
        picker->setClosedCallback([results](const QVariant &result) { results->append(result); });
        picker->open(popUps);
        return picker;
    }
};
}

// Drives the running application through its tabs, keys, cart and pop-ups and checks the state
// that results. Each test starts on a new application with a platform object that records exit
// requests instead of ending the process. Keys are handed straight to keyPressed() and
// keyReleased(), and the order matters: screens and the exit question react to the press, whereas
// a picker closes on the release. What is open on top decides who gets the back key, with an alert
// and the busy indicator holding it back from everything beneath.
class TestWayfinch : public QObject
{
    Q_OBJECT

    QStringList popUpKinds()
    {
        // Comparing the list of kinds checks the number of open pop-ups along with their type, so
        // an extra one stacked on top makes the test fail.
        QStringList kinds;
        for (PopUp *popUp : m_rig.popUps()->popUps())
            kinds << popUp->kind();
        return kinds;
    }


private slots:
    void initTestCase() { QVERIFY(m_rig.startServer()); }

    void init()
    {
        // Puts the counters back to zero by assigning to the same object. The rig was given its
        // address, so the object itself has to stay in place.
        m_platform = RecordingPlatform();
        QVERIFY(m_rig.startApp());
    }

    void cleanup() { m_rig.stopApp(); }

    void opensOnTheNewsTab()
    {
        QCOMPARE(m_rig.app()->selectedIndex(), 0);
        QCOMPARE(m_rig.app()->vn0()->activeScreen(), QStringLiteral("NewsView"));
        QVERIFY(m_rig.app()->isFirstView());
        QVERIFY(m_rig.app()->vn3()->badgeText().isNull());
    }

    void badgeFollowsTheCart_data()
    {
        QTest::addColumn<int>("items");
        QTest::addColumn<QString>("badge");

        // A null text stands for no badge, as opposed to a badge reading "0".
        QTest::newRow("empty cart shows no badge") << 0 << QString();
        QTest::newRow("three items") << 3 << QStringLiteral("3");
        QTest::newRow("twelve items") << 12 << QStringLiteral("12");
    }

    void badgeFollowsTheCart()
    {
        QFETCH(int, items);
        QFETCH(QString, badge);

        for (int i = 0; i < items; ++i)
            m_rig.person()->addCartItem(Record::create());
        QCOMPARE(m_rig.app()->vn3()->badgeText(), badge);
        // QCOMPARE sees a null and an empty QString as equal, so the comparison above would pass
        // for an empty badge text. Null is therefore checked separately.
        QCOMPARE(m_rig.app()->vn3()->badgeText().isNull(), badge.isNull());
    }

    void badgeGoesWithTheLastItem()
    {
        m_rig.person()->addCartItem(Record::create());
        QCOMPARE(m_rig.app()->vn3()->badgeText(), QStringLiteral("1"));
        m_rig.person()->removeCartItemAt(0);
        QVERIFY(m_rig.app()->vn3()->badgeText().isNull());
    }

    void backKeyOnAFirstScreenAsksToExit_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("key");

        // One row per tab, so a tab added later is covered without a change here.
        for (int tab = 0; tab < Wayfinch::TAB_COUNT; ++tab)
            QTest::addRow("tab %d, back", tab) << tab << int(Qt::Key_Back);
        // Escape takes the place of the back key on a desktop keyboard. One tab is enough, as the
        // rows above cover the others.
        QTest::newRow("desktop escape") << 2 << int(Qt::Key_Escape);
    }

    void backKeyOnAFirstScreenAsksToExit()
    {
        QFETCH(int, tab);
        QFETCH(int, key);

        m_rig.app()->setSelectedIndex(tab);
        // The press alone brings up the question; no release is sent.
        m_rig.app()->keyPressed(key);
        Alert *question = m_rig.topAlert();
        // Stops the test when no alert is open, before the pointer is used.
        QVERIFY(question);
        QCOMPARE(question->text(), QStringLiteral("Exit application?"));
        QCOMPARE(question->title(), QStringLiteral("Confirmation"));
        QCOMPARE(question->buttonFlags(), unsigned(Alert::OK | Alert::CANCEL));

        // Cancelling must leave no trace: no exit request, the same tab and still its one first
        // screen.
        question->press(Alert::CANCEL);
        QCOMPARE(m_platform.exitRequests, 0);
        QCOMPARE(m_rig.app()->selectedIndex(), tab);
        QCOMPARE(m_rig.app()->navigator(tab)->depth(), 1);
    }

    void exitEndsInOrderAndWritesTheRecord()
    {
        m_rig.person()->addCartItem(Record::create());
        m_rig.app()->keyPressed(Qt::Key_Back);
        m_rig.topAlert()->press(Alert::OK);
        QCOMPARE(m_platform.exitRequests, 1);

        // A second store is opened on the same path, so the cart is read from what was written and
        // not from the running application's objects. The application has not been stopped yet, so
        // the writing must have happened as part of the exit itself.
        PersistentStore reread(m_rig.storePath());
        StoreTypes::registerAll(reread);
        // The cast gives null when nothing was stored or when it is of another type, and the check
        // below catches both.
        auto *stored = qobject_cast<DataPerson *>(reread.read(ModelLocator::SHARED_DATA_OBJECT));
        QVERIFY(stored);
        QCOMPARE(stored->myCartData().size(), 1);
    }

    void otherKeysAreIgnored()
    {
        m_rig.app()->keyPressed(Qt::Key_A);
        QVERIFY(m_rig.popUps()->popUps().isEmpty());
    }

    void backKeyOnAPushedScreenPops()
    {
        m_rig.app()->setSelectedIndex(2);
        m_rig.app()->vn2()->pushView(QStringLiteral("SearchResult"));
        m_rig.app()->vn2()->pushView(QStringLiteral("SearchDetailView"));
        QVERIFY(!m_rig.app()->isFirstView());

        // Three screens are on the stack, and one press removes just the top one. The exit
        // question must stay away, as the tab is not on its first screen.
        m_rig.app()->keyPressed(Qt::Key_Back);
        QVERIFY(m_rig.popUps()->popUps().isEmpty());
        QCOMPARE(m_rig.app()->vn2()->activeScreen(), QStringLiteral("SearchResult"));
    }

    void firstViewIsDecidedByClassNotDepth()
    {
        m_rig.app()->setSelectedIndex(2);
        m_rig.app()->vn2()->pushView(QStringLiteral("SearchResult"));
        // The stack is three deep here, yet the screen on top is of the tab's first class, so the
        // back key would ask to exit.
        m_rig.app()->vn2()->pushView(QStringLiteral("SearchView"));
        QVERIFY(m_rig.app()->isFirstView());
        // NewsView is the first screen of another tab. It does not count as first on this one, so
        // the class is compared with that of the selected tab.
        m_rig.app()->vn2()->pushView(QStringLiteral("NewsView"));
        QVERIFY(!m_rig.app()->isFirstView());
    }

    void busyIndicatorSwallowsTheBackKey()
    {
        m_rig.app()->setSelectedIndex(2);
        m_rig.app()->vn2()->pushView(QStringLiteral("SearchResult"));
        LoaderMessage::show(m_rig.popUps());

        // Press and release are both sent, because some pop-ups act on the first and others on the
        // second. Neither may close the indicator or pop the screen.
        m_rig.app()->keyPressed(Qt::Key_Back);
        m_rig.app()->keyReleased(Qt::Key_Back);
        QCOMPARE(popUpKinds(), QStringList{"LoaderMessage"});
        QCOMPARE(m_rig.app()->vn2()->depth(), 2);
    }

    void backKeyClosesOnlyThePicker()
    {
        m_rig.app()->setSelectedIndex(2);
        m_rig.app()->vn2()->pushView(QStringLiteral("SearchResult"));
        QList<QVariant> results;
        Picker::show(m_rig.popUps(), &results);

        m_rig.app()->keyPressed(Qt::Key_Back);
        // The picker holds the press back without closing. If it closed now, the release would
        // arrive with no picker there to take it.
        QCOMPARE(results.size(), 0);
        m_rig.app()->keyReleased(Qt::Key_Back);
        QCOMPARE(results.size(), 1);
        // An invalid QVariant tells the caller that the picker was closed without a choice.
        QVERIFY(!results.constFirst().isValid());
        QVERIFY(m_rig.popUps()->popUps().isEmpty());
        // The key that closed the picker must not pop the screen beneath as well.
        QCOMPARE(m_rig.app()->vn2()->depth(), 2);
    }

    void parentPopUpLeavesTheKeyToItsChild()
    {
        QList<QVariant> parentResults, childResults;
        Picker *parent = Picker::show(m_rig.popUps(), &parentResults);
        // With this mark the parent stays out of the way while its child is open. Otherwise one
        // key could close both.
        parent->setIsParentPopUp(true);
        Picker::show(m_rig.popUps(), &childResults);

        m_rig.app()->keyPressed(Qt::Key_Back);
        m_rig.app()->keyReleased(Qt::Key_Back);
        QCOMPARE(childResults.size(), 1);
        QCOMPARE(parentResults.size(), 0);

        // With the child gone, a second press and release reach the parent.
        m_rig.app()->keyPressed(Qt::Key_Back);
        m_rig.app()->keyReleased(Qt::Key_Back);
        QCOMPARE(parentResults.size(), 1);
        QVERIFY(m_rig.popUps()->popUps().isEmpty());
    }

    // An alert waits for its answer: the back key neither closes it nor acts
    // underneath it, so its buttons never act for a screen that is gone.
    void backKeyDoesNothingWhileAnAlertIsOpen()
    {
        // Over a first screen: no exit question stacks over it.
        Alert::show(m_rig.popUps(), QStringLiteral("Notice"));
        m_rig.app()->keyPressed(Qt::Key_Back);
        m_rig.app()->keyReleased(Qt::Key_Back);
        QCOMPARE(popUpKinds(), QStringList{"Alert"});
        QCOMPARE(m_rig.topAlert()->text(), QStringLiteral("Notice"));
        // The notice is answered before the next part, so the count of kinds below starts from
        // nothing.
        m_rig.topAlert()->press(Alert::OK);

        // Over a pushed screen: the screen stays under the alert.
        m_rig.app()->setSelectedIndex(1);
        m_rig.app()->vn1()->pushView(QStringLiteral("SearchDetailView"));
        Alert::show(m_rig.popUps(), QStringLiteral("Notice"));
        m_rig.app()->keyPressed(Qt::Key_Back);
        m_rig.app()->keyReleased(Qt::Key_Back);
        QCOMPARE(m_rig.app()->vn1()->depth(), 2);
        QCOMPARE(popUpKinds(), QStringList{"Alert"});

        // A picker under the alert stays open as well.
        QList<QVariant> results;
        Picker::show(m_rig.popUps(), &results);
        Alert::show(m_rig.popUps(), QStringLiteral("Over the picker"));
        m_rig.app()->keyPressed(Qt::Key_Back);
        m_rig.app()->keyReleased(Qt::Key_Back);
        QVERIFY(results.isEmpty());
        // The alert over the pushed screen was left open, so with the picker and the second alert
        // there are three.
        QCOMPARE(m_rig.popUps()->popUps().size(), 3);

        // Once answered, the key works as ever.
        m_rig.popUps()->closeAll();
        // With everything closed, the press pops the pushed screen and the depth goes from 2 to 1.
        m_rig.app()->keyPressed(Qt::Key_Back);
        QCOMPARE(m_rig.app()->vn1()->depth(), 1);
    }

    void searchTabResetsOnceAfterACurrencyChange()
    {
        m_rig.app()->setSelectedIndex(2);
        m_rig.app()->vn2()->pushView(QStringLiteral("SearchResult"));
        m_rig.app()->vn2()->pushView(QStringLiteral("SearchDetailView"));
        m_rig.app()->setSelectedIndex(4);
        // The flag is set while the search tab is out of sight. Its stack is to be reset on the
        // return to the tab.
        m_rig.model()->setIsChangeCurr(true);

        m_rig.app()->setSelectedIndex(2);
        QCOMPARE(m_rig.app()->vn2()->depth(), 1);
        QCOMPARE(m_rig.app()->vn2()->activeScreen(), QStringLiteral("SearchView"));
        // The reset uses the flag up. If it stayed set, each later return would throw away the
        // screens the user had opened.
        QVERIFY(!m_rig.model()->isChangeCurr());

        // A second round without a new currency change: the pushed screen is still there after
        // leaving and coming back.
        m_rig.app()->vn2()->pushView(QStringLiteral("SearchResult"));
        m_rig.app()->setSelectedIndex(4);
        m_rig.app()->setSelectedIndex(2);
        QCOMPARE(m_rig.app()->vn2()->depth(), 2);
    }

    void currencyChangeLeavesOtherTabsAlone()
    {
        m_rig.app()->setSelectedIndex(1);
        m_rig.app()->vn1()->pushView(QStringLiteral("SearchDetailView"));
        m_rig.model()->setIsChangeCurr(true);
        m_rig.app()->setSelectedIndex(3);
        m_rig.app()->setSelectedIndex(1);
        QCOMPARE(m_rig.app()->vn1()->depth(), 2);
        // The flag is left set because only the search tab uses it up. Clearing it on another tab
        // would lose the reset that is still due there.
        QVERIFY(m_rig.model()->isChangeCurr());
    }

    void homeButtonShowsNewsAndKeepsTheStack()
    {
        m_rig.app()->setSelectedIndex(2);
        m_rig.app()->vn2()->pushView(QStringLiteral("SearchResult"));
        m_rig.app()->goHome();
        QCOMPARE(m_rig.app()->selectedIndex(), 0);
        // Going home is a change of tab and not a pop, so the search tab keeps its pushed screen.
        QCOMPARE(m_rig.app()->vn2()->depth(), 2);
    }

    void navigatorNeverPopsItsFirstScreen()
    {
        Navigator *stack = m_rig.app()->vn4();
        stack->pushView(QStringLiteral("CheckBookingView"));
        stack->pushView(QStringLiteral("ConfirmationBookingView"));
        // Asks for more pops than there are screens: from a depth of 3, five pops must stop at 1
        // and leave the tab's own first screen.
        stack->popView(5);
        QCOMPARE(stack->depth(), 1);
        QCOMPARE(stack->activeScreen(), QStringLiteral("MoreView"));
    }

private:
    // Declared before the rig, which takes its address. Members are built in this order and
    // destroyed in reverse, so the platform exists for as long as the rig does.
    RecordingPlatform m_platform;
    AppRig m_rig{&m_platform};
};

QTEST_GUILESS_MAIN(TestWayfinch)
#include "tst_wayfinch.moc"
