// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QString>
#include <QStringList>

#include <optional>

#include "BookingRecord.h"

// Reads a booking record: "~TYPE|field|...|" sub-records in a fixed order
// (header, contact detail, per item its header "H" with passenger lines "I"
// and surcharge lines "S", payment detail last). Checks the field counts,
// that one booking identifier and one booking number run through all of
// them, that passenger and surcharge lines belong to their item, and that
// the total is what the items add up to.
class BookingRecordReader
{
public:
    // No value, and the reason in error, when the record does not hold.
    static std::optional<BookingRecord> read(const QString &text, QString *error);
};
