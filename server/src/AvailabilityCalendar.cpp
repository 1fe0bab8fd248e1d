// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "AvailabilityCalendar.h"

#include <cmath>

namespace {

// Works out whether a tour runs on a date, and its status and price, by hashing seed, tour and
// date. day() gets separate rolls from hash() by passing a different salt each time, and
// runsBetween() asks day() date by date until one runs.
quint64 mix(quint64 value)
{
    value += 0x9e3779b97f4a7c15ULL;
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
    return value ^ (value >> 31);
}

bool highSeason(QDate date)
{
    return date.month() == 7 || date.month() == 8 || date.month() == 12;
}

} // namespace

AvailabilityCalendar::AvailabilityCalendar(quint32 seed)
    : m_seed(seed)
{
}

QDate AvailabilityCalendar::firstDay()
{
    return QDate::currentDate();
}

QDate AvailabilityCalendar::lastDay()
{
    return QDate::currentDate().addMonths(18);
}

quint64 AvailabilityCalendar::hash(const Tour &tour, QDate date, quint64 salt) const
{
    return mix((quint64(m_seed) << 32) ^ mix(quint64(tour.idxExcur) * 1000003ULL ^ quint64(date.toJulianDay()))
               ^ salt);
}

std::optional<AvailabilityCalendar::Day> AvailabilityCalendar::day(const Tour &tour, QDate date) const
{
    if (!date.isValid() || date < firstDay() || date > lastDay())
        return std::nullopt;
    // Qt counts Monday as 1, so a Wednesday (3) tests bit 2.
    if (!(tour.weekdays & (1 << (date.dayOfWeek() - 1))))
        return std::nullopt;
    // Now and then a tour does not run (a holiday, the boat in the dock).
    if (hash(tour, date, 1) % 100 < 6)
        return std::nullopt;
    // Rolls 0 to 9 give "0", 10 to 17 give "2" and the other 82 give "1".
    const quint64 roll = hash(tour, date, 2) % 100;
    Day day;
    day.status = roll < 10 ? QStringLiteral("0") : roll < 18 ? QStringLiteral("2") : QStringLiteral("1");
    const double season = highSeason(date) ? 1.2 : 1.0;
    const double variation = 1.0 + double(hash(tour, date, 3) % 4) * 0.05;
    // Rounded to whole thousands: 455000 in July with a variation of 1.05 is 573300 and becomes
    // 573000.
    day.price = std::round(tour.basePrice * season * variation / 1000.0) * 1000.0;
    return day;
}

bool AvailabilityCalendar::runsBetween(const Tour &tour, QDate from, QDate to) const
{
    // Clamping keeps the loop within the 18 months however wide the range is.
    const QDate start = qMax(from, firstDay());
    const QDate end = qMin(to, lastDay());
    for (QDate date = start; date <= end; date = date.addDays(1)) {
        if (day(tour, date))
            return true;
    }
    return false;
}
