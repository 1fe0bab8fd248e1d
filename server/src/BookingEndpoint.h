// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "ApiContext.h"
#include "BookingStore.h"
#include "Currencies.h"
#include "HttpResponse.h"

#include <optional>

class ApiRouter;
class AvailabilityCalendar;
class TourCatalogue;
class TourPricing;

// Takes bookings (the booking record in the save link), looks them up by
// reference and e-mail address, and queues voucher resends. A booking is
// taken only at the server's own prices: the record's totals are what the
// client was shown, and a client that priced wrongly must not get a
// confirmed booking at its own figure.
class BookingEndpoint
{
public:
    BookingEndpoint(Database &database, const TourCatalogue &catalogue, const AvailabilityCalendar &calendar,
                    const Currencies &currencies, const TourPricing &pricing);

    void registerIn(ApiRouter &router);

private:
    HttpResponse save(const ApiContext &context);
    // What the item costs at the server's prices: the party, the tour's
    // compulsory surcharges and the other surcharges the item lists. No
    // value, and the reason in error, when the server cannot price it.
    std::optional<double> itemTotal(const BookingRecord::Item &item, const Currencies::Currency &currency,
                                    QString *error) const;

    BookingStore m_store;
    const TourCatalogue &m_catalogue;
    const AvailabilityCalendar &m_calendar;
    const Currencies &m_currencies;
    const TourPricing &m_pricing;
};
