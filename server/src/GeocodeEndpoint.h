// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

class ApiRouter;
class Database;

// Reverse geocoding offline, in the public geocoding service's answer shape:
// a position inside (or near) one of the seeded regions gives that region as
// the first-level administrative area; far from all of them, ZERO_RESULTS.
class GeocodeEndpoint
{
public:
    explicit GeocodeEndpoint(const Database &database);

    void registerIn(ApiRouter &router) const;

    // How far outside a region's area a position still counts as near it.
    static constexpr double nearKm = 150;

private:
    const Database &m_database;
};
