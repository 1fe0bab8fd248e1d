// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "vo/CartItem.h"

#include <QString>

// What a booking holds so far, in one short line for the steps after the
// date: the date, the party and the date's price with what it is charged
// for. The tour's own name stands above it in the step's header.
namespace BookingRecap {

// "per person" for a per-person date ("PP"), "per group" for any other
// allocation, which the server charges once for the whole party.
QString allocation(const AvailabilityDate &date);
// The date's price in the display currency and what it is charged for:
// "IDR 920,000 per group".
QString unitPrice(const AvailabilityDate &date, const QString &currencyCode);
// The travelling groups with their counts, empty groups left out:
// "Adults 2, Child 1".
QString party(const RecordList &travelers);
// The date, the party and the unit price, joined; a part the booking does
// not have yet is left out, so a booking without a date has no recap. The
// step that chooses the party leaves it out, as its counters show it.
enum class Party { Shown, Left };
QString line(const CartItem &item, const QString &currencyCode, Party party = Party::Shown);

} // namespace BookingRecap
