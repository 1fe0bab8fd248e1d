// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/base/PopUpManager.h"
#include "view/component/DateComponent.h"
#include "view/component/InputFieldSearch.h"
#include "view/component/ListDropdownAlpha.h"
#include "view/component/SearchDatePopup.h"

#include <QLocale>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {
// A local date and time. Left out, the time is midnight, which is also what the stepper leaves
// after any step.
QDateTime at(int year, int month, int day, int hour = 0, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute));
}

// What the pop-ups handed back, one entry for each callback. An empty list means that nothing has
// closed yet; an entry without a value means that a pop-up closed with no choice made.
struct Closes
{
    QList<std::optional<QDateTime>> dates;
    QList<std::optional<DateRangeChoice>> ranges;
};
}

// The date stepper and the travel-period pop-up. Month names are read in
// English, the locale the expected texts are written in.
class TestDatePickers : public QObject
{
    Q_OBJECT

private:
    // Each test opens its pop-ups over a manager of its own, as each application has one.
    std::unique_ptr<PopUpManager> m_popUps;
    // Shared by all tests, as QtTest runs them on one object. The callbacks capture this object
    // and append here, so init() has to empty it before each run.
    Closes m_closes;

    DateComponent::Callback dateCallback()
    {
        return [this](const std::optional<QDateTime> &date) { m_closes.dates.append(date); };
    }
    SearchDatePopup::Callback rangeCallback()
    {
        return [this](const std::optional<DateRangeChoice> &choice) { m_closes.ranges.append(choice); };
    }
    // Null when the top-most pop-up is of another type, so a test can verify the result to learn
    // that the right one opened.
    ListDropdownAlpha *topPresetList() const
    {
        return qobject_cast<ListDropdownAlpha *>(m_popUps.get()->topPopUp());
    }
    DateComponent *topStepper() const { return qobject_cast<DateComponent *>(m_popUps.get()->topPopUp()); }

private slots:
    // The default locale holds for the whole process, so it is set once, before any pop-up formats
    // a date.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    // Runs before every test and every data row, so none of them sees pop-ups or results left by
    // another.
    void init()
    {
        m_closes = {};
        m_popUps = std::make_unique<PopUpManager>();
    }
    void cleanup() { m_popUps.reset(); }

    void stepping_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<int>("part");
        QTest::addColumn<int>("change");
        QTest::addColumn<QDate>("to");

        // The parts travel as plain numbers because step() takes an int; stepDate() takes the enum
        // and gets it cast back.
        const int day = int(DateComponent::Part::Day);
        const int month = int(DateComponent::Part::Month);
        const int year = int(DateComponent::Part::Year);
        QTest::newRow("day into the next year") << QDate(2014, 12, 31) << day << 1 << QDate(2015, 1, 1);
        QTest::newRow("day back over February") << QDate(2015, 3, 1) << day << -1 << QDate(2015, 2, 28);
        QTest::newRow("day back into a leap February") << QDate(2016, 3, 1) << day << -1 << QDate(2016, 2, 29);
        QTest::newRow("day back into the year before") << QDate(2015, 1, 1) << day << -1 << QDate(2014, 12, 31);
        // The day is carried over and not cut to the end of the month, as QDate::addMonths() would
        // do. The 31st of a 28-day February is three days past its end, hence 3 March.
        QTest::newRow("31 January plus a month") << QDate(2015, 1, 31) << month << 1 << QDate(2015, 3, 3);
        // The same carrying on the way back: 31 February 2015 again becomes 3 March, so a step
        // back by a month can stay in the same month.
        QTest::newRow("31 March minus a month") << QDate(2015, 3, 31) << month << -1 << QDate(2015, 3, 3);
        QTest::newRow("December plus a month") << QDate(2015, 12, 15) << month << 1 << QDate(2016, 1, 15);
        QTest::newRow("January minus a month") << QDate(2015, 1, 15) << month << -1 << QDate(2014, 12, 15);
        // 2017 has no 29 February, so the day runs over to 1 March.
        QTest::newRow("29 February plus a year") << QDate(2016, 2, 29) << year << 1 << QDate(2017, 3, 1);
        QTest::newRow("a year back") << QDate(2015, 6, 30) << year << -1 << QDate(2014, 6, 30);
    }

    void stepping()
    {
        QFETCH(QDate, from);
        QFETCH(int, part);
        QFETCH(int, change);
        QFETCH(QDate, to);

        // The calculation is checked by itself first, then the same step is taken through an open
        // stepper.
        QCOMPARE(DateComponent::stepDate(from, DateComponent::Part(part), change), to);

        DateComponent *stepper = DateComponent::show(m_popUps.get(), QDateTime(from, QTime(9, 45)), dateCallback());
        stepper->step(part, change);
        // The stepper opened at 9:45, but a step leaves midnight.
        QCOMPARE(stepper->currentDate(), QDateTime(to, QTime(0, 0)));
        QCOMPARE(stepper->day(), to.day());
        // month() counts from 0 while QDate counts from 1, so January is 0 and December is 11.
        QCOMPARE(stepper->month(), to.month() - 1);
        QCOMPARE(stepper->year(), to.year());
    }

    void partsAndTexts()
    {
        // No callback is passed: a stepper can be opened just to be read.
        DateComponent *stepper = DateComponent::show(m_popUps.get(), at(2015, 1, 5, 14, 30));
        QCOMPARE(DateComponent::dtComponent(m_popUps.get()), stepper);
        QCOMPARE(stepper->mode(), DateComponent::DEFAULT);
        QCOMPARE(stepper->day(), 5);
        QCOMPARE(stepper->month(), 0);
        QCOMPARE(stepper->year(), 2015);
        QCOMPARE(stepper->strMoth(), u"Jan"_s);
        // The day is padded to two digits here, unlike in the labels of the period pop-up.
        QCOMPARE(stepper->dateString(), u"January 05 2015"_s);
    }

    void okWithoutAStepHandsBackTheDateAsItCame()
    {
        const QDateTime given = at(2015, 1, 5, 14, 30);
        DateComponent *stepper = DateComponent::show(m_popUps.get(), given, dateCallback());
        // With no step taken the given value is returned whole, its 14:30 included.
        stepper->ok();
        QCOMPARE(m_closes.dates.size(), 1);
        QCOMPARE(*m_closes.dates.first(), given);
    }

    void okAfterStepsHandsBackMidnight()
    {
        DateComponent *stepper = DateComponent::show(m_popUps.get(), at(2015, 1, 5, 14, 30), dateCallback());
        // Up and down again end on the same day, 5 January, but the steps have dropped the time.
        // What comes back is midnight and not 14:30.
        stepper->dayUp();
        stepper->dayDown();
        stepper->ok();
        QCOMPARE(*m_closes.dates.first(), at(2015, 1, 5));
    }

    void cancelAndTheBackKeyHandBackNothing()
    {
        // This stepper is closed before the next one opens, so entry 0 belongs to cancel() and
        // entry 1 to the back key.
        DateComponent::show(m_popUps.get(), at(2015, 1, 5), dateCallback())->cancel();
        DateComponent::show(m_popUps.get(), at(2015, 1, 5), dateCallback());
        QVERIFY(m_popUps.get()->stageKeyUp(Qt::Key_Back));
        QCOMPARE(m_closes.dates.size(), 2);
        // Both ways of leaving do run the callback, with an empty optional, so the opener always
        // learns that the stepper has closed.
        QVERIFY(!m_closes.dates.at(0).has_value());
        QVERIFY(!m_closes.dates.at(1).has_value());
        QVERIFY(m_popUps.get()->popUps().isEmpty());
    }

    // The day is not shown but still carries: 31 January goes to March.
    void monthYearMode()
    {
        DateComponent *stepper = DateComponent::show(m_popUps.get(), at(2015, 1, 31), dateCallback(), DateComponent::MONTH_YEAR);
        QCOMPARE(stepper->mode(), u"monthyear"_s);
        QCOMPARE(stepper->dateString(), u"January 2015"_s);
        // From 31 January a month up gives 3 March, so February is passed over. The day is then 3,
        // and the next step lands on 3 April without any carrying.
        stepper->monthUp();
        QCOMPARE(stepper->dateString(), u"March 2015"_s);
        stepper->monthUp();
        QCOMPARE(stepper->dateString(), u"April 2015"_s);
        stepper->dayUp(); // no day column in this mode
        QCOMPARE(stepper->currentDate(), at(2015, 4, 3));
    }

    // The preset is an index, not a number of days: 0, 1 and 2 stand for 1, 3 and 7 days after the
    // start.
    void presetEnds_data()
    {
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<int>("preset");
        QTest::addColumn<QDateTime>("end");

        QTest::newRow("tomorrow, same time") << at(2015, 1, 5, 14, 30) << 0 << at(2015, 1, 6, 14, 30);
        // Three days from 30 January is 2 February. The time of day, 8:00, is carried along.
        QTest::newRow("next 3 days into February") << at(2015, 1, 30, 8, 0) << 1 << at(2015, 2, 2, 8, 0);
        QTest::newRow("next 7 days into the next year") << at(2015, 12, 28) << 2 << at(2016, 1, 4);
    }

    void presetEnds()
    {
        QFETCH(QDateTime, start);
        QFETCH(int, preset);
        QFETCH(QDateTime, end);
        QCOMPARE(SearchDatePopup::endFromPreset(start, preset), end);
    }

    void theLabel_data()
    {
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<QString>("label");

        // The start's month is left out when it equals the end's, and the year is written once,
        // taken from the end.
        QTest::newRow("same month: the bare day") << at(2015, 1, 5) << at(2015, 1, 8) << u"5 - 8 Jan 2015"_s;
        QTest::newRow("months differ") << at(2015, 1, 30) << at(2015, 2, 2) << u"30 Jan - 2 Feb 2015"_s;
        // Both dates are in January, so the start gives only its day, and 2015 does not appear in
        // the label.
        QTest::newRow("the year is not compared") << at(2015, 1, 10) << at(2016, 1, 10) << u"10 - 10 Jan 2016"_s;
        QTest::newRow("over the new year") << at(2015, 12, 30) << at(2016, 1, 2) << u"30 Dec - 2 Jan 2016"_s;
        // The dates are written in the order given; the label does not sort them.
        QTest::newRow("an end before the start") << at(2015, 3, 9) << at(2015, 3, 2) << u"9 - 2 Mar 2015"_s;
    }

    void theLabel()
    {
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, end);
        QFETCH(QString, label);
        QCOMPARE(SearchDatePopup::label(start, end), label);
    }

    void openedWithoutDatesAndSelectedAtOnce()
    {
        // The pop-up reads the clock itself at some moment during show(). Its start can therefore
        // only be checked to lie between two readings taken around the call.
        const QDateTime before = QDateTime::currentDateTime();
        SearchDatePopup *popUp = SearchDatePopup::show(m_popUps.get(), QDateTime::currentDateTime(), rangeCallback());
        const QDateTime after = QDateTime::currentDateTime();
        QCOMPARE(SearchDatePopup::chooser(m_popUps.get()), popUp);
        QVERIFY(popUp->isParentPopUp());
        QCOMPARE(popUp->dateTravelOptions().size(), 3);
        QVERIFY(!popUp->cmbTime()->hasSelection());
        QCOMPARE(popUp->cmbDateStart()->text(), SearchDatePopup::formatDf(popUp->dateStart()));

        popUp->selectClick();
        const DateRangeChoice choice = *m_closes.ranges.first();
        QVERIFY(choice.dateStart() >= before && choice.dateStart() <= after);
        QCOMPARE(choice.dateEnd(), choice.dateStart().addDays(1));
        // Index 0 comes back although no preset was chosen, so the index alone does not tell the
        // two cases apart. The end, one day after the start, is the same as for preset 0.
        QCOMPARE(choice.timeIndex(), 0);
        QCOMPARE(choice.label(), SearchDatePopup::label(choice.dateStart(), choice.dateEnd()));
        // This test runs on the real date. On the last day of a month the end falls in the next
        // one and the label names both months, so the bare day is only expected when the months
        // agree.
        if (choice.dateStart().date().month() == choice.dateEnd().date().month())
            QVERIFY(choice.label().startsWith(QString::number(choice.dateStart().date().day()) + u" - "_s));
    }

    void reopenedWithAPeriodShowsIt()
    {
        // The given end wins over the preset: seven days from 5 January would be the 12th, but the
        // 9th is shown and handed back.
        SearchDatePopup *popUp = SearchDatePopup::show(m_popUps.get(), QDateTime::currentDateTime(), rangeCallback(), 2,
                                                        at(2015, 1, 5, 10, 0), at(2015, 1, 9));
        QCOMPARE(popUp->selectedIndex(), 2);
        QCOMPARE(popUp->cmbTime()->text(), u"Next 7 Days"_s);
        QCOMPARE(popUp->cmbDateStart()->text(), u"5 Jan 2015"_s);
        QCOMPARE(popUp->cmbDateEnd()->text(), u"9 Jan 2015"_s);
        // The field shows only the day, while the record behind it keeps the full value under
        // "value", with its 10:00.
        QCOMPARE(popUp->cmbDateStart()->selectedData().value<Record>().dateTime(u"value"_s), at(2015, 1, 5, 10, 0));
        popUp->selectClick();
        QCOMPARE(m_closes.ranges.first()->timeIndex(), 2);
        QCOMPARE(m_closes.ranges.first()->dateEnd(), at(2015, 1, 9));
    }

    void aPresetDerivesTheEndAndANewStartKeepsIt()
    {
        SearchDatePopup *popUp = SearchDatePopup::show(m_popUps.get(), QDateTime::currentDateTime(), rangeCallback(), 0,
                                                        at(2015, 1, 30, 8, 0), at(2015, 1, 31));
        popUp->cmbTime()->tap();
        ListDropdownAlpha *presets = topPresetList();
        QVERIFY(presets);
        QCOMPARE(presets->rows(), (QStringList{u"Tomorrow"_s, u"Next 3 Days"_s, u"Next 7 Days"_s}));
        presets->choose(1);
        QCOMPARE(popUp->cmbTime()->text(), u"Next 3 Days"_s);
        // The end is worked out from the start and not from the old end: 30 January 8:00 plus
        // three days is 2 February 8:00.
        QCOMPARE(popUp->dateEnd(), at(2015, 2, 2, 8, 0));

        popUp->cmbTime()->tap();
        // The list is looked up again, because this tap has opened a new one.
        topPresetList()->choose(2);
        popUp->cmbDateStart()->tap();
        DateComponent *stepper = topStepper();
        QVERIFY(stepper);
        QCOMPARE(stepper->currentDate(), at(2015, 1, 30, 8, 0));
        stepper->dayUp();
        stepper->ok();
        // The step moves the start to 31 January at midnight. Preset 2 is still in force, so the
        // end follows to seven days later, 7 February, also at midnight.
        QCOMPARE(popUp->dateStart(), at(2015, 1, 31));
        QCOMPARE(popUp->dateEnd(), at(2015, 2, 7));

        popUp->selectClick();
        const DateRangeChoice choice = *m_closes.ranges.first();
        QCOMPARE(choice.timeIndex(), 2);
        QCOMPARE(choice.label(), u"31 Jan - 7 Feb 2015"_s);
    }

    void aNewStartWithoutAPresetTakesTheNextDay()
    {
        SearchDatePopup *popUp = SearchDatePopup::show(m_popUps.get(), QDateTime::currentDateTime(), rangeCallback());
        popUp->cmbDateStart()->tap();
        DateComponent *stepper = topStepper();
        stepper->yearUp();
        stepper->ok();
        // The expectation is relative to the start, so it holds whatever today's date is.
        QCOMPARE(popUp->dateEnd(), popUp->dateStart().addDays(1));
        QCOMPARE(popUp->dateStart().time(), QTime(0, 0));
    }

    void anEndBeforeTheStartIsKept()
    {
        SearchDatePopup *popUp = SearchDatePopup::show(m_popUps.get(), QDateTime::currentDateTime(), rangeCallback(), 0,
                                                        at(2015, 3, 9), at(2015, 3, 10));
        popUp->cmbDateEnd()->tap();
        DateComponent *stepper = topStepper();
        QCOMPARE(stepper->currentDate(), at(2015, 3, 10));
        // Eight days down from 10 March is 2 March, a week before the start on 9 March. The pop-up
        // neither swaps the two dates nor moves one of them.
        for (int i = 0; i < 8; ++i)
            stepper->dayDown();
        stepper->ok();
        QCOMPARE(popUp->cmbDateEnd()->text(), u"2 Mar 2015"_s);
        popUp->selectClick();
        QCOMPARE(m_closes.ranges.first()->dateEnd(), at(2015, 3, 2));
        QCOMPARE(m_closes.ranges.first()->dateStart(), at(2015, 3, 9));
    }

    void cancelledPickersChangeNothing()
    {
        SearchDatePopup *popUp = SearchDatePopup::show(m_popUps.get(), QDateTime::currentDateTime(), rangeCallback(), 1,
                                                        at(2015, 1, 5), at(2015, 1, 8));
        popUp->cmbTime()->tap();
        topPresetList()->cancel();
        popUp->cmbDateStart()->tap();
        // The stepped date, 6 January, lives only in the stepper until ok(), so cancelling loses
        // it and the period keeps the 5th.
        topStepper()->dayUp();
        topStepper()->cancel();
        QCOMPARE(popUp->dateStart(), at(2015, 1, 5));
        QCOMPARE(popUp->dateEnd(), at(2015, 1, 8));
        QCOMPARE(popUp->cmbTime()->text(), u"Next 3 Days"_s);
        // Cancelling a picker closes that picker alone; the period pop-up beneath stays open.
        QVERIFY(popUp->isOpen());
    }

    // The back key closes only the top-most: first what the period pop-up
    // opened, then the period pop-up itself, with nothing.
    void theBackKeyClosesOnlyTheTopMost_data()
    {
        QTest::addColumn<bool>("presets");
        QTest::newRow("the preset list over it") << true;
        QTest::newRow("a date stepper over it") << false;
    }

    void theBackKeyClosesOnlyTheTopMost()
    {
        QFETCH(bool, presets);
        SearchDatePopup *popUp = SearchDatePopup::show(m_popUps.get(), QDateTime::currentDateTime(), rangeCallback());
        if (presets)
            popUp->cmbTime()->tap();
        else
            popUp->cmbDateEnd()->tap();
        // The period pop-up and the one it opened, whichever of the two the row asks for.
        QCOMPARE(m_popUps.get()->popUps().size(), 2);

        QVERIFY(m_popUps.get()->stageKeyUp(Qt::Key_Back));
        QCOMPARE(m_popUps.get()->popUps().size(), 1);
        QCOMPARE(m_popUps.get()->topPopUp(), popUp);
        // Closing the upper pop-up must not reach the period's own callback, which runs only at
        // the second key press.
        QVERIFY(m_closes.ranges.isEmpty());

        QVERIFY(m_popUps.get()->stageKeyUp(Qt::Key_Back));
        QVERIFY(m_popUps.get()->popUps().isEmpty());
        QCOMPARE(m_closes.ranges.size(), 1);
        QVERIFY(!m_closes.ranges.first().has_value());
    }
};

// A core application is enough here too: the pop-ups are driven through their methods and nothing
// is drawn.
QTEST_GUILESS_MAIN(TestDatePickers)
#include "tst_datepickers.moc"
