// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QDate>
#include <QString>

#include <optional>

// A tour's availability over the next 18 months: a deterministic function
// of (seed, tour, date), so nothing needs to be stored per day.
class AvailabilityCalendar
{
public:
    struct Tour
    {
        int idxExcur = 0;
        int basePrice = 0;   // rupiah
        int weekdays = 0x7f; // bit 0 Monday .. bit 6 Sunday
    };
    struct Day
    {
        QString status;      // "1" bookable, "0" on request, "2" bookable, confirmed later
        double price = 0;    // rupiah
    };

    explicit AvailabilityCalendar(quint32 seed);

    // No value on days the tour does not run, before today and past the horizon.
    std::optional<Day> day(const Tour &tour, QDate date) const;
    // Whether the tour runs on any day of [from, to].
    bool runsBetween(const Tour &tour, QDate from, QDate to) const;

    static QDate firstDay();
    static QDate lastDay();

private:
    quint64 hash(const Tour &tour, QDate date, quint64 salt) const;

    quint32 m_seed;
};
