// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <span>

// The fixed part of the seeded catalogue: places, languages, currencies and
// the word stock that tour texts are written from. The seed only decides
// how these are combined.
namespace SeedTables {

struct Language { int idx; const char *code; const char *name; };
struct Currency { int idx; const char *code; const char *name; double rupiahPerUnit; };
struct TourType { int idx; const char *name; };
struct Country { int idx; const char *name; const char *intl; };
struct Activity { int idx; const char *name; const char *nameId; };
struct Region
{
    int idx;
    int country;
    const char *name;
    double lat;
    double lng;
    double radiusKm;
    const char *phone;
    const char *mailbox;
    double priceFactor;
    std::span<const char *const> towns;
    std::span<const char *const> landmarks;
};
struct Surcharge { const char *descr; int rupiahPerPerson; bool mandatory; };
struct NewsItem { const char *title; const char *text; };

std::span<const Language> languages();
std::span<const Currency> currencies();
std::span<const TourType> tourTypes();
std::span<const Country> countries();
std::span<const Activity> activities();
std::span<const Region> regions();
std::span<const Surcharge> surcharges();
std::span<const NewsItem> news();
std::span<const char *const> hotelPrefixes();
std::span<const char *const> hotelSuffixes();

// The local currency of the agency, the one every price is kept in.
constexpr const char *localCurrency = "IDR";

} // namespace SeedTables
