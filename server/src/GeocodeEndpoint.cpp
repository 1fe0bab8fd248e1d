// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "GeocodeEndpoint.h"

#include "ApiRouter.h"
#include "Database.h"

#include <QLocale>

#include <cmath>
#include <numbers>

namespace {

// Answers reverse geocoding requests from the states and countries tables. The handler parses the
// position, takes its distance to each region's centre from distanceKm(), subtracts the region's
// radius and keeps the region with the smallest gap. component() and status() build pieces of the
// JSON answer. The registered handler captures this object by pointer, so the endpoint must live
// as long as the router may call it.
double distanceKm(double lat1, double lng1, double lat2, double lng2)
{
    constexpr double earthKm = 6371.0;
    const auto radians = [](double degrees) { return degrees * std::numbers::pi / 180.0; };
    const double dLat = radians(lat2 - lat1);
    const double dLng = radians(lng2 - lng1);
    // The haversine formula: 0 for identical points, 1 for points on opposite sides of the globe.
    const double a = std::sin(dLat / 2) * std::sin(dLat / 2)
        + std::cos(radians(lat1)) * std::cos(radians(lat2)) * std::sin(dLng / 2) * std::sin(dLng / 2);
    // Rounding can push the root just above 1 for opposite points, where asin would give NaN,
    // hence the cap.
    return 2 * earthKm * std::asin(std::min(1.0, std::sqrt(a)));
}

QJsonObject component(const QString &longName, const QString &shortName, const QString &type)
{
    return {{QStringLiteral("long_name"), longName},
            {QStringLiteral("short_name"), shortName},
            {QStringLiteral("types"), QJsonArray{type, QStringLiteral("political")}}};
}

HttpResponse status(const QString &status)
{
    return HttpResponse::json(QJsonObject{{QStringLiteral("status"), status}, {QStringLiteral("results"), QJsonArray()}});
}

} // namespace

GeocodeEndpoint::GeocodeEndpoint(const Database &database)
    : m_database(database)
{
}

void GeocodeEndpoint::registerIn(ApiRouter &router) const
{
    router.add(QStringLiteral("/maps/api/geocode/json"), [this](const ApiContext &context) {
        const QStringList parts = context.value("latlng").split(u',');
        bool latOk = false;
        bool lngOk = false;
        // The C locale fixes the decimal point whatever the system locale is. Unless there are
        // exactly two parts, both flags stay false and the request is rejected below.
        const double lat = parts.size() == 2 ? QLocale::c().toDouble(parts[0].trimmed(), &latOk) : 0;
        const double lng = parts.size() == 2 ? QLocale::c().toDouble(parts[1].trimmed(), &lngOk) : 0;
        if (!latOk || !lngOk || std::abs(lat) > 90 || std::abs(lng) > 180)
            return status(QStringLiteral("INVALID_REQUEST"));

        const QJsonArray regions = m_database.rows(
            QStringLiteral("SELECT s.name_state, s.lat, s.lng, s.radius_km, c.country, c.intl FROM states s "
                           "JOIN countries c ON c.idx_country = s.idx_country"));
        QJsonObject best;
        // Starting from nearKm makes it the cut-off. With a radius of 50 km, a position 180 km
        // from the centre has a gap of 130 and counts; at 210 km the gap is 160 and it does not.
        double bestGap = nearKm;
        for (const QJsonValue &value : regions) {
            const QJsonObject region = value.toObject();
            const double gap = distanceKm(lat, lng, region[QStringLiteral("lat")].toDouble(),
                                          region[QStringLiteral("lng")].toDouble())
                - region[QStringLiteral("radius_km")].toDouble();
            // The gap is negative inside a region, so where regions overlap the deepest position
            // wins: -40 beats -10. On a tie the later row wins.
            if (gap <= bestGap) {
                bestGap = gap;
                best = region;
            }
        }
        if (best.isEmpty())
            return status(QStringLiteral("ZERO_RESULTS"));

        const QString region = best[QStringLiteral("name_state")].toString();
        const QString country = best[QStringLiteral("country")].toString();
        const QJsonObject result{
            {QStringLiteral("address_components"),
             QJsonArray{component(region, region, QStringLiteral("administrative_area_level_1")),
                        component(country, best[QStringLiteral("intl")].toString(), QStringLiteral("country"))}},
            {QStringLiteral("formatted_address"), region + QStringLiteral(", ") + country},
            {QStringLiteral("geometry"),
             QJsonObject{{QStringLiteral("location"), QJsonObject{{QStringLiteral("lat"), lat}, {QStringLiteral("lng"), lng}}}}},
            {QStringLiteral("types"), QJsonArray{QStringLiteral("administrative_area_level_1"), QStringLiteral("political")}},
        };
        return HttpResponse::json(QJsonObject{{QStringLiteral("status"), QStringLiteral("OK")},
                                              {QStringLiteral("results"), QJsonArray{result}}});
    });
}
