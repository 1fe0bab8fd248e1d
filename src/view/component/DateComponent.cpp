// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/component/DateComponent.h"

#include "view/base/PopUpManager.h"

#include <QLocale>
#include <QPointer>

namespace {
// Division rounded down, where C++ rounds towards zero: -1 / 12 is 0, but the remainder is not
// zero and the signs differ, so the result is -1.
int floorDiv(int a, int b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}
}

DateComponent *DateComponent::show(PopUpManager *popUps, const QDateTime &date, Callback callback, const QString &mode)
{
    auto *popUp = new DateComponent;
    // Any mode other than month-year counts as the default one.
    popUp->m_mode = mode == MONTH_YEAR ? MONTH_YEAR : DEFAULT;
    popUp->m_currentDate = date.isValid() ? date : QDateTime::currentDateTime();
    if (callback) {
        popUp->setClosedCallback([callback](const QVariant &result) {
            // ok() closes with a QDateTime; a close with any other result, or none, reaches the
            // callback as nullopt.
            if (result.metaType() == QMetaType::fromType<QDateTime>())
                callback(result.toDateTime());
            else
                callback(std::nullopt);
        });
    }
    popUp->open(popUps);
    return popUp;
}

DateComponent *DateComponent::dtComponent(const PopUpManager *popUps)
{
    return popUps->latest<DateComponent>();
}

QDate DateComponent::carried(int year, int month, int day)
{
    // Month 12 of 2023 carries one year and becomes January 2024; month -1 carries -1 and becomes
    // December 2022.
    const int yearCarry = floorDiv(month, 12);
    const QDate firstOfMonth(year + yearCarry, month - yearCarry * 12 + 1, 1);
    // Counting days from the first avoids building a date that does not exist. Day 31 of February
    // is the 1st plus 30 days: 3 March, or 2 March in a leap year. Day 0 goes one day back.
    return firstOfMonth.addDays(qint64(day) - 1);
}

QDate DateComponent::stepDate(QDate date, Part part, int change)
{
    int year = date.year();
    // carried() counts months from 0, QDate from 1.
    int month = date.month() - 1;
    int day = date.day();
    switch (part) {
    case Part::Day:
        day += change;
        break;
    case Part::Month:
        month += change;
        break;
    case Part::Year:
        year += change;
        break;
    }
    return carried(year, month, day);
}

QDateTime DateComponent::currentDate() const
{
    return m_currentDate;
}

int DateComponent::day() const
{
    return m_currentDate.date().day();
}

int DateComponent::month() const
{
    // Counted from 0, so January is 0 and December 11.
    return m_currentDate.date().month() - 1;
}

int DateComponent::year() const
{
    return m_currentDate.date().year();
}

QString DateComponent::strMoth() const
{
    return QLocale().toString(m_currentDate.date(), QStringLiteral("MMM"));
}

QString DateComponent::dateString() const
{
    return QLocale().toString(m_currentDate.date(),
                              m_mode == MONTH_YEAR ? QStringLiteral("MMMM yyyy") : QStringLiteral("MMMM dd yyyy"));
}

QString DateComponent::mode() const
{
    return m_mode;
}

void DateComponent::step(int part, int change)
{
    // The number is checked before the cast, so only 0, 1 and 2 (day, month, year) become a Part.
    if (part < int(Part::Day) || part > int(Part::Year))
        return;
    step(Part(part), change);
}

void DateComponent::step(Part part, int change)
{
    // The day column is not there to step in month-year mode.
    if (part == Part::Day && m_mode == MONTH_YEAR)
        return;
    // The time of day is dropped here and not in show(), so ok() without a step still returns the
    // time handed in.
    setCurrentDate(QDateTime(stepDate(m_currentDate.date(), part, change), QTime(0, 0)));
}

void DateComponent::ok()
{
    closePopUp(m_currentDate);
}

void DateComponent::cancel()
{
    closePopUp();
}

void DateComponent::setCurrentDate(const QDateTime &date)
{
    if (m_currentDate == date)
        return;
    m_currentDate = date;
    // This one signal refreshes day, month, year and both texts, as they are all worked out from
    // m_currentDate.
    emit currentDateChanged();
}
