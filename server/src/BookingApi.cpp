// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "BookingApi.h"

#include "BookingEndpoint.h"
#include "BookingOptionsEndpoint.h"
#include "CatalogueSeeder.h"
#include "GeocodeEndpoint.h"
#include "MasterDataEndpoint.h"
#include "PictureEndpoint.h"
#include "PriceEndpoint.h"
#include "TermsPage.h"
#include "TourCatalogue.h"
#include "TourDetailEndpoint.h"
#include "TourPricing.h"
#include "TourSearchEndpoint.h"

// Puts the parts behind the HTTP layer together and sends each request to its endpoint. open() has
// to succeed before answer() can find anything: it prepares the database, builds the shared
// calendar, catalogue and pricing, and then the endpoints, which add their handlers to one router.
// answer() looks the key up there and turns a miss into a 404.
BookingApi::BookingApi() = default;
// Defined here because the header only declares the endpoint types, and deleting them through
// unique_ptr needs their full definitions.
BookingApi::~BookingApi() = default;

bool BookingApi::open(const QString &databasePath, quint32 seed, QString *error)
{
    if (!m_database.open(databasePath, error))
        return false;
    if (!CatalogueSeeder(m_database, seed).seed(error))
        return false;
    m_currencies.load(m_database);
    m_calendar = std::make_unique<AvailabilityCalendar>(seed);
    m_catalogue = std::make_unique<TourCatalogue>(m_database);
    // These objects come before the endpoints that are given references to them. The member order
    // in the header also destroys them after the endpoints.
    m_pricing = std::make_unique<TourPricing>(m_database, *m_catalogue, *m_calendar, m_currencies);

    m_masterData = std::make_unique<MasterDataEndpoint>(m_database);
    m_masterData->registerIn(m_router);
    m_pictures = std::make_unique<PictureEndpoint>(m_database);
    m_pictures->registerIn(m_router);
    m_search = std::make_unique<TourSearchEndpoint>(*m_catalogue, *m_calendar, m_currencies);
    m_search->registerIn(m_router);
    m_detail = std::make_unique<TourDetailEndpoint>(*m_catalogue, *m_calendar, m_currencies);
    m_detail->registerIn(m_router);
    m_price = std::make_unique<PriceEndpoint>(*m_pricing);
    m_price->registerIn(m_router);
    m_options = std::make_unique<BookingOptionsEndpoint>(m_database, m_currencies, *m_pricing);
    m_options->registerIn(m_router);
    m_bookings = std::make_unique<BookingEndpoint>(m_database, *m_catalogue, *m_calendar, m_currencies,
                                                   *m_pricing);
    m_bookings->registerIn(m_router);
    m_geocode = std::make_unique<GeocodeEndpoint>(m_database);
    m_geocode->registerIn(m_router);
    TermsPage::registerIn(m_router);
    return true;
}

HttpResponse BookingApi::answer(const QString &endpoint, const ApiContext &context) const
{
    // The method is checked before the key, so a POST to an unknown endpoint gets 405, not 404.
    if (context.request.method() != "GET" && context.request.method() != "HEAD")
        return HttpResponse::error(405, QStringLiteral("only GET is served"));
    if (auto response = m_router.route(endpoint, context))
        return *response;
    return HttpResponse::error(404, QStringLiteral("no such endpoint: %1").arg(endpoint));
}
