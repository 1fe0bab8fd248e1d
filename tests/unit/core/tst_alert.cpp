// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "PopUpTestCase.h"
#include "view/base/PopUpManager.h"
#include "view/component/Alert.h"
#include "view/component/BusyToken.h"
#include "view/component/LoaderMessage.h"

#include <utility>

#include <QtTest>

// Checks the alert box and the busy indicator against a pop-up manager alone, without screens or a
// server. An alert turns a set of flag bits into buttons in a fixed order, and pressing one closes
// it and passes its flag to a callback. The indicator is a single shared pop-up kept up by holds:
// LoaderMessage's show() and hide() own one hold between them, and each BusyToken owns another. It
// closes when the last hold goes, and its text is that of the newest wait still held. Several
// cases count the manager's pop-ups, so they need it empty at the start.
class TestAlert : public PopUpTestCase
{
    Q_OBJECT

private slots:
    void buttonsFollowTheFixedOrder_data()
    {
        QTest::addColumn<unsigned>("flags");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("labels");

        QTest::newRow("cancel and ok") << unsigned(Alert::CANCEL | Alert::OK) << QStringList{"OK", "CANCEL"}
                                       << QStringList{"OK", "Cancel"};
        QTest::newRow("no then yes") << unsigned(Alert::NO | Alert::YES) << QStringList{"YES", "NO"}
                                     << QStringList{"Yes", "No"};
        // 15 sets the four lowest bits, which are the four known flags.
        QTest::newRow("all four") << unsigned(15) << QStringList{"OK", "YES", "NO", "CANCEL"}
                                  << QStringList{"OK", "Yes", "No", "Cancel"};
        // An alert without a button could not be answered, so flags that name none give OK.
        QTest::newRow("no flag bit") << 0u << QStringList{"OK"} << QStringList{"OK"};
        QTest::newRow("only an unknown bit") << 16u << QStringList{"OK"} << QStringList{"OK"};
        // Bit 16 is dropped, and since NO remains there is no fallback to OK.
        QTest::newRow("unknown bits ignored") << unsigned(16 | Alert::NO) << QStringList{"NO"} << QStringList{"No"};
    }

    void buttonsFollowTheFixedOrder()
    {
        QFETCH(unsigned, flags);
        QFETCH(QStringList, names);
        QFETCH(QStringList, labels);

        Alert *alert = Alert::show(popUps(), QStringLiteral("Message"), QStringLiteral("Title"), flags);
        QStringList shownNames, shownLabels;
        // Each button is a map: "name" identifies it and "label" is the text shown, so CANCEL
        // reads as Cancel.
        for (const QVariant &button : alert->buttons()) {
            shownNames << button.toMap().value("name").toString();
            shownLabels << button.toMap().value("label").toString();
        }
        QCOMPARE(shownNames, names);
        QCOMPARE(shownLabels, labels);
        QCOMPARE(alert->buttonStyleName(), QStringLiteral("btnOrange"));
    }

    void pressHandsTheFlagToTheCallback_data()
    {
        QTest::addColumn<unsigned>("flags");
        QTest::addColumn<unsigned>("pressed");

        QTest::newRow("cancel of a confirmation") << unsigned(Alert::OK | Alert::CANCEL) << unsigned(Alert::CANCEL);
        QTest::newRow("ok of a confirmation") << unsigned(Alert::OK | Alert::CANCEL) << unsigned(Alert::OK);
        QTest::newRow("yes of a question") << unsigned(Alert::YES | Alert::NO) << unsigned(Alert::YES);
        QTest::newRow("no of a question") << unsigned(Alert::YES | Alert::NO) << unsigned(Alert::NO);
    }

    void pressHandsTheFlagToTheCallback()
    {
        QFETCH(unsigned, flags);
        QFETCH(unsigned, pressed);

        QList<unsigned> results;
        // The callback writes to a local list by reference, so the list is declared first and the
        // press happens within its lifetime.
        Alert *alert = Alert::show(popUps(), QStringLiteral("Sure?"), QStringLiteral("Confirmation"), flags,
                                   [&results](unsigned flag) { results << flag; });
        alert->press(pressed);
        // Read straight after press() with no event loop in between: the callback runs within the
        // call, and once.
        QCOMPARE(results, QList<unsigned>{pressed});
        QVERIFY(popUps()->popUps().isEmpty());
    }

    void aButtonThatIsNotShownDoesNothing()
    {
        QList<unsigned> results;
        Alert *alert = Alert::show(popUps(), QStringLiteral("Notice"), QStringLiteral("Information"), Alert::OK,
                                   [&results](unsigned flag) { results << flag; });
        // YES is a valid flag but not one of this alert's, so the callback stays silent and the
        // alert stays open.
        alert->press(Alert::YES);
        QVERIFY(results.isEmpty());
        QVERIFY(alert->isOpen());
    }

    void defaultsAndStacking()
    {
        Alert *first = Alert::show(popUps(), QStringLiteral("First"));
        Alert *second = Alert::show(popUps(), QStringLiteral("Second"));
        QCOMPARE(first->title(), QStringLiteral("Information"));
        QCOMPARE(first->buttonFlags(), unsigned(Alert::OK));
        QVERIFY(!first->isModal());
        // The list runs from oldest to newest, and the newest is the top one.
        QCOMPARE(popUps()->popUps(), (QList<PopUp *>{first, second}));
        QCOMPARE(popUps()->modalCount(), 0);

        second->press(Alert::OK);
        QCOMPARE(popUps()->topPopUp(), first);
    }

    void busyIndicatorIsOneUncountedInstance()
    {
        // Hiding with nothing shown must neither fail nor create an indicator.
        LoaderMessage::hide(popUps());
        QVERIFY(!LoaderMessage::current(popUps()));

        LoaderMessage *first = LoaderMessage::show(popUps());
        LoaderMessage *second = LoaderMessage::show(popUps(), QStringLiteral("Booking.."));
        QCOMPARE(first, second);
        QCOMPARE(second->loadingText(), QStringLiteral("Booking.."));
        QVERIFY(second->isModal());
        QCOMPARE(popUps()->popUps().size(), 1);

        // One hide() ends both show() calls: they share a single hold and are not counted.
        LoaderMessage::hide(popUps());
        QVERIFY(!LoaderMessage::current(popUps()));
        QVERIFY(popUps()->popUps().isEmpty());

        // The default text is back, so nothing of "Booking.." is carried over from the closed
        // indicator.
        QCOMPARE(LoaderMessage::show(popUps())->loadingText(), QStringLiteral("Loading.."));
    }

    // Two screens wait at once: the first to be answered must not end the
    // other's wait, and the indicator stays one pop-up throughout.
    void busyIndicatorShowsWhileAnyTokenLives()
    {
        // Held by pointer so that it can end before the second token, which scope order alone
        // would not allow.
        auto first = std::make_unique<BusyToken>(popUps());
        LoaderMessage *shown = LoaderMessage::current(popUps());
        QVERIFY(shown);
        {
            const BusyToken second(popUps(), QStringLiteral("Booking.."));
            QCOMPARE(LoaderMessage::current(popUps()), shown);
            QCOMPARE(shown->loadingText(), QStringLiteral("Booking.."));
            // The older hold goes while the newer lives: same pop-up object, still just one.
            first.reset();
            QCOMPARE(LoaderMessage::current(popUps()), shown);
            QCOMPARE(popUps()->popUps().size(), 1);
        }
        QVERIFY(!LoaderMessage::current(popUps()));
        QVERIFY(popUps()->popUps().isEmpty());
    }

    void busyTokenHandsItsHoldOnWhenMoved()
    {
        BusyToken waiting(popUps(), QStringLiteral("Finding location.."));
        BusyToken movedTo(std::move(waiting));
        // Asking the moved-from token is deliberate: it must report that it holds nothing, or both
        // would let go of the same hold.
        QVERIFY(!waiting.isHeld());
        QVERIFY(movedTo.isHeld());
        QVERIFY(LoaderMessage::current(popUps()));

        // A new wait of the same holder replaces its old one without a gap.
        LoaderMessage *shown = LoaderMessage::current(popUps());
        // The temporary takes its hold before the assignment drops the old one, so the count of
        // holds does not reach zero and the same pop-up stays.
        movedTo = BusyToken(popUps());
        QCOMPARE(LoaderMessage::current(popUps()), shown);
        QCOMPARE(shown->loadingText(), QStringLiteral("Loading.."));

        movedTo.release();
        QVERIFY(!movedTo.isHeld());
        QVERIFY(!LoaderMessage::current(popUps()));
        // A second release has nothing left to give up and must be harmless.
        movedTo.release();
        QVERIFY(!LoaderMessage::current(popUps()));
    }

    // show() and hide() are one holder beside the tokens: hide() takes its own
    // hold away and leaves a screen's wait, and the text of the wait raised
    // last is shown.
    void showAndHideHoldBesideTheTokens()
    {
        BusyToken screen(popUps(), QStringLiteral("Finding location.."));
        LoaderMessage::show(popUps(), QStringLiteral("Booking.."));
        QCOMPARE(LoaderMessage::current(popUps())->loadingText(), QStringLiteral("Booking.."));
        LoaderMessage::hide(popUps());
        QVERIFY(LoaderMessage::current(popUps()));
        QCOMPARE(LoaderMessage::current(popUps())->loadingText(), QStringLiteral("Finding location.."));

        // Now the other way round: the token goes first, and the hold of show() alone keeps the
        // indicator up.
        LoaderMessage::show(popUps());
        screen.release();
        QVERIFY(LoaderMessage::current(popUps()));
        LoaderMessage::hide(popUps());
        QVERIFY(!LoaderMessage::current(popUps()));
    }

    // Closing everything (the application going) forgets the holds: a token
    // that outlives it lets go of nothing and raises nothing again.
    void closingEverythingForgetsTheHolds()
    {
        BusyToken screen(popUps());
        popUps()->closeAll();
        QVERIFY(!LoaderMessage::current(popUps()));
        QVERIFY(!popUps()->isBusy());
        {
            const BusyToken other(popUps());
            // This token's hold was forgotten by closeAll(), so it must not take away the other's.
            // A bare counter would drop from 1 to 0 here and close the indicator too early.
            screen.release();
            QVERIFY(LoaderMessage::current(popUps()));
        }
        QVERIFY(!LoaderMessage::current(popUps()));
    }

    // A view-model's deferred deletion can come after its application's.
    void busyTokenOutlivesItsManager()
    {
        auto manager = std::make_unique<PopUpManager>();
        BusyToken screen(manager.get());
        QVERIFY(screen.isHeld());
        // The manager goes first on purpose. The token must notice, because its own destructor
        // still runs at the end of the slot.
        manager.reset();
        QVERIFY(!screen.isHeld());
    }
};

// This main creates a QCoreApplication, so the pop-up classes have to work here without a GUI
// application.
QTEST_GUILESS_MAIN(TestAlert)
#include "tst_alert.moc"
