// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

// The demo server's reader of the booking record that arrives in the save
// link's "dt" value: it answers a checked booking or says why not.

#include "FuzzCheck.h"

#include "BookingRecordReader.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QString error;
    const std::optional<BookingRecord> booking = BookingRecordReader::read(FuzzInput::text(data, size), &error);
    if (!booking) {
        FUZZ_CHECK(!error.isEmpty());
        return 0;
    }
    // A booking the server stores holds together as the reader promises.
    FUZZ_CHECK(!booking->items.isEmpty());
    FUZZ_CHECK(!booking->bookingId.isEmpty());
    FUZZ_CHECK(booking->cardLastFour.size() <= 4);
    double itemsTotal = 0;
    for (const BookingRecord::Item &item : booking->items) {
        FUZZ_CHECK(!item.travellers.isEmpty());
        FUZZ_CHECK(item.date.isValid());
        FUZZ_CHECK(!item.transactionId.isEmpty());
        for (const BookingRecord::Traveller &traveller : item.travellers)
            FUZZ_CHECK(traveller.count >= 1 && traveller.age >= 0 && std::isfinite(traveller.unitPrice));
        itemsTotal += item.total();
    }
    FUZZ_CHECK(std::isfinite(booking->total));
    FUZZ_CHECK(std::abs(itemsTotal - booking->total) <= BookingRecord::amountTolerance);
    return 0;
}
