// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "business/IcsCalendar.h"
#include "vo/KeptBooking.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

class Platform;

// A kept booking as calendar events, one per tour, handed to the device's
// calendar as an iCalendar file: the tour's name without its markup, its
// date (at the pickup time when one is known, else all day), the pickup as
// the place, the reference and travellers as the description.
class BookingCalendar
{
    Q_DECLARE_TR_FUNCTIONS(BookingCalendar)

public:
    static QList<IcsCalendar::Event> eventsOf(const KeptBooking &booking);
    // The same for the same booking and tour, on every export.
    static QString uidOf(const QString &reference, const KeptBooking::Tour &tour);

    // The cache folder's calendar/, where the files handed on are written.
    static QString defaultFolder();
    // Writes the booking's events into folder and opens the file with the
    // platform. Returns the file written, or empty when it could not be.
    static QString exportTo(const KeptBooking &booking, const QString &folder, Platform *platform);
};
