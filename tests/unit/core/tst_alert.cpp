/*
 * Checks the message box and the busy indicator, both opened through the manager that popUps()
 * returns. The alert tests go from the flags given to show() to the buttons built from them, then
 * through press() to the callback and the closing. The indicator is instead shown and hidden by
 * static calls that share one instance per manager. Several tests compare the whole pop-up list,
 * so each needs a manager with nothing open at its start.
 */
#include "PopUpTestCase.h"
#include "view/base/PopUpManager.h"
#include "view/component/Alert.h"
#include "view/component/LoaderMessage.h"

#include <QtTest>

class TestAlert : public PopUpTestCase
{
    Q_OBJECT

private slots:
    void buttonsFollowTheFixedOrder_data()
    {
        // Qt Test matches streamed values to the column type at run time, hence the unsigned casts
        // and the 0u and 16u literals in the rows.
        QTest::addColumn<unsigned>("flags");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("labels");

        QTest::newRow("cancel and ok") << unsigned(Alert::CANCEL | Alert::OK) << QStringList{"OK", "CANCEL"}
                                       << QStringList{"OK", "Cancel"};
        QTest::newRow("no then yes") << unsigned(Alert::NO | Alert::YES) << QStringList{"YES", "NO"}
                                     << QStringList{"Yes", "No"};
        // 15 sets the four lowest bits and brings up all four buttons; 16, used below, is the next
        // bit and stands for no button.
        QTest::newRow("all four") << unsigned(15) << QStringList{"OK", "YES", "NO", "CANCEL"}
                                  << QStringList{"OK", "Yes", "No", "Cancel"};
        // With no known bit left, OK is shown, so an alert always has a button to close it.
        QTest::newRow("no flag bit") << 0u << QStringList{"OK"} << QStringList{"OK"};
        QTest::newRow("only an unknown bit") << 16u << QStringList{"OK"} << QStringList{"OK"};
        QTest::newRow("unknown bits ignored") << unsigned(16 | Alert::NO) << QStringList{"NO"} << QStringList{"No"};
    }

    void buttonsFollowTheFixedOrder()
    {
        QFETCH(unsigned, flags);
        QFETCH(QStringList, names);
        QFETCH(QStringList, labels);

        Alert *alert = Alert::show(popUps(), QStringLiteral("Message"), QStringLiteral("Title"), flags);
        QStringList shownNames, shownLabels;
        // Names and labels are gathered in list order, so the comparison fails on a wrong order as
        // well as on a wrong set.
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
        // The callback holds a reference to results, which therefore has to outlive the press.
        Alert *alert = Alert::show(popUps(), QStringLiteral("Sure?"), QStringLiteral("Confirmation"), flags,
                                   [&results](unsigned flag) { results << flag; });
        alert->press(pressed);
        QCOMPARE(results, QList<unsigned>{pressed});
        // The press also closes the alert, so the manager's list is empty again.
        QVERIFY(popUps()->popUps().isEmpty());
    }

    void aButtonThatIsNotShownDoesNothing()
    {
        QList<unsigned> results;
        Alert *alert = Alert::show(popUps(), QStringLiteral("Notice"), QStringLiteral("Information"), Alert::OK,
                                   [&results](unsigned flag) { results << flag; });
        // YES is a valid flag but was not asked for: no callback runs and the alert stays open.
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
        // Oldest first, the newest on top. The extra parentheses keep the macro from splitting its
        // arguments at the comma in the braces.
        QCOMPARE(popUps()->popUps(), (QList<PopUp *>{first, second}));
        QCOMPARE(popUps()->modalCount(), 0);

        second->press(Alert::OK);
        QCOMPARE(popUps()->topPopUp(), first);
    }

    void busyIndicatorIsOneUncountedInstance()
    {
        LoaderMessage::hide(popUps());
        QVERIFY(!LoaderMessage::current(popUps()));

        LoaderMessage *first = LoaderMessage::show(popUps());
        // A second show() reuses the open instance and replaces its text.
        LoaderMessage *second = LoaderMessage::show(popUps(), QStringLiteral("Booking.."));
        QCOMPARE(first, second);
        QCOMPARE(second->loadingText(), QStringLiteral("Booking.."));
        QVERIFY(second->isModal());
        QCOMPARE(popUps()->popUps().size(), 1);

        // One hide() ends two show() calls, as they are not counted.
        LoaderMessage::hide(popUps());
        QVERIFY(!LoaderMessage::current(popUps()));
        QVERIFY(popUps()->popUps().isEmpty());

        // The default text is back, so "Booking.." does not carry over to the next showing.
        QCOMPARE(LoaderMessage::show(popUps())->loadingText(), QStringLiteral("Loading.."));
    }
};

QTEST_GUILESS_MAIN(TestAlert)
#include "tst_alert.moc"
