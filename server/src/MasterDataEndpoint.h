// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

class ApiRouter;
class Database;

// The lists of the catalogue: tour types, languages, currencies, countries,
// a country's states, a state's activities, and the news.
class MasterDataEndpoint
{
public:
    explicit MasterDataEndpoint(const Database &database);

    void registerIn(ApiRouter &router) const;

private:
    const Database &m_database;
};
