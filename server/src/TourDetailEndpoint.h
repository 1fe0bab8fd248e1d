// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QString>

class ApiRouter;
class AvailabilityCalendar;
class Currencies;
class TourCatalogue;

// A tour's detail, its availability month by month and the passenger
// categories of a date.
class TourDetailEndpoint
{
public:
    TourDetailEndpoint(const TourCatalogue &catalogue, const AvailabilityCalendar &calendar,
                       const Currencies &currencies);

    void registerIn(ApiRouter &router) const;

    // The tour identifier inside a linkdetail idx value ("excur:1201|comp:77").
    static QString idxExcurOf(const QString &idxValue);

private:
    const TourCatalogue &m_catalogue;
    const AvailabilityCalendar &m_calendar;
    const Currencies &m_currencies;
};
