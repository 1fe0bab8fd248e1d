// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QString>

// Every kind of request the application sends to the booking server (and
// to the geocoding service). A loader carries its kind: the kind decides
// which shape its answer must have, names the request in the one line a
// failure is logged with, and is what a store of answers keys on beside
// the address.
enum class RequestKind {
    MasterData,       // tour types, languages, currencies
    News,
    CountryPicker,    // the search form's three pickers
    StatePicker,
    ActivityPicker,
    SearchPage,       // a page of search results
    TourDetail,
    PictureList,      // a tour's picture list
    Availability,
    Passengers,       // passenger categories
    Price,
    Surcharges,
    Pickups,
    LocalCurrency,    // a cart amount in the traveller's currency
    Save,             // the booking itself
    LookUp,           // a booking looked up by reference and e-mail
    Voucher,          // a voucher sent again
    NearMe,           // a page of tours near the traveller
    ReverseGeocoding, // the city of a position
};

namespace RequestKinds {

// Every kind, in the order above.
inline constexpr RequestKind ALL[] = {
    RequestKind::MasterData,    RequestKind::News,         RequestKind::CountryPicker, RequestKind::StatePicker,
    RequestKind::ActivityPicker, RequestKind::SearchPage,  RequestKind::TourDetail,    RequestKind::PictureList,
    RequestKind::Availability,  RequestKind::Passengers,   RequestKind::Price,         RequestKind::Surcharges,
    RequestKind::Pickups,       RequestKind::LocalCurrency, RequestKind::Save,         RequestKind::LookUp,
    RequestKind::Voucher,       RequestKind::NearMe,       RequestKind::ReverseGeocoding,
};

// The kind as a log line names it ("tour detail").
QString nameOf(RequestKind kind);

} // namespace RequestKinds
