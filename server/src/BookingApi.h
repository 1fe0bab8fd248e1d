// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QString>

#include <memory>

#include "ApiContext.h"
#include "ApiRouter.h"
#include "AvailabilityCalendar.h"
#include "Currencies.h"
#include "Database.h"

class BookingEndpoint;
class BookingOptionsEndpoint;
class GeocodeEndpoint;
class MasterDataEndpoint;
class PictureEndpoint;
class PriceEndpoint;
class TourCatalogue;
class TourDetailEndpoint;
class TourPricing;
class TourSearchEndpoint;

// Everything behind the HTTP layer: the database with its seeded catalogue
// and the endpoints that answer from it.
class BookingApi
{
public:
    BookingApi();
    ~BookingApi();

    // An empty database path opens a fresh in-memory database.
    bool open(const QString &databasePath, quint32 seed, QString *error);

    HttpResponse answer(const QString &endpoint, const ApiContext &context) const;

private:
    Database m_database;
    Currencies m_currencies;
    std::unique_ptr<AvailabilityCalendar> m_calendar;
    std::unique_ptr<TourCatalogue> m_catalogue;
    std::unique_ptr<TourPricing> m_pricing;
    ApiRouter m_router;
    std::unique_ptr<MasterDataEndpoint> m_masterData;
    std::unique_ptr<PictureEndpoint> m_pictures;
    std::unique_ptr<TourSearchEndpoint> m_search;
    std::unique_ptr<TourDetailEndpoint> m_detail;
    std::unique_ptr<PriceEndpoint> m_price;
    std::unique_ptr<BookingOptionsEndpoint> m_options;
    std::unique_ptr<BookingEndpoint> m_bookings;
    std::unique_ptr<GeocodeEndpoint> m_geocode;
};
