// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "task/RequestKind.h"

using namespace Qt::StringLiterals;

namespace RequestKinds {

// Supplies the words ResourceLoader puts in brackets at the end of its warning about an unreadable
// answer: for Price the line ends with "(price)".
QString nameOf(RequestKind kind)
{
    // There is no default label, so a compiler that warns about unhandled enumerators points out a
    // kind added to RequestKind without a name here.
    switch (kind) {
    case RequestKind::MasterData:
        return u"master data"_s;
    case RequestKind::News:
        return u"news"_s;
    case RequestKind::CountryPicker:
        return u"country picker"_s;
    case RequestKind::StatePicker:
        return u"state picker"_s;
    case RequestKind::ActivityPicker:
        return u"activity picker"_s;
    case RequestKind::SearchPage:
        return u"search page"_s;
    case RequestKind::TourDetail:
        return u"tour detail"_s;
    case RequestKind::PictureList:
        return u"picture list"_s;
    case RequestKind::Availability:
        return u"availability"_s;
    case RequestKind::Passengers:
        return u"passenger categories"_s;
    case RequestKind::Price:
        return u"price"_s;
    case RequestKind::Surcharges:
        return u"surcharges"_s;
    case RequestKind::Pickups:
        return u"pickups"_s;
    case RequestKind::LocalCurrency:
        return u"local currency"_s;
    case RequestKind::Save:
        return u"booking"_s;
    case RequestKind::LookUp:
        return u"booking look-up"_s;
    case RequestKind::Voucher:
        return u"voucher"_s;
    case RequestKind::NearMe:
        return u"near me"_s;
    case RequestKind::ReverseGeocoding:
        return u"reverse geocoding"_s;
    }
    // Reached only by a value that matches no enumerator, such as one cast from an integer; the
    // null string would leave empty brackets in that warning.
    return {};
}

} // namespace RequestKinds
