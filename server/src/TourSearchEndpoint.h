// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

class ApiRouter;
class AvailabilityCalendar;
class Currencies;
class TourCatalogue;

// The search pages (by state, activity, text, promotion code and travel
// period) and the near-me pages (by region name).
class TourSearchEndpoint
{
public:
    TourSearchEndpoint(const TourCatalogue &catalogue, const AvailabilityCalendar &calendar,
                       const Currencies &currencies);

    void registerIn(ApiRouter &router) const;

private:
    const TourCatalogue &m_catalogue;
    const AvailabilityCalendar &m_calendar;
    const Currencies &m_currencies;
};
