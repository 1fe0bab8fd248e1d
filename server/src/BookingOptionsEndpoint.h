// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

class ApiRouter;
class Currencies;
class Database;
class TourPricing;

// What a booking can add: the surcharges of a tour for a party, the pickup
// places of the tour's region, and a total converted into the local
// currency.
class BookingOptionsEndpoint
{
public:
    BookingOptionsEndpoint(const Database &database, const Currencies &currencies, const TourPricing &pricing);

    void registerIn(ApiRouter &router) const;

private:
    const Database &m_database;
    const Currencies &m_currencies;
    const TourPricing &m_pricing;
};
