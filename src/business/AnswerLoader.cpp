// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "business/AnswerLoader.h"

#include "vo/AnswerShape.h"

namespace AnswerLoader {

namespace {

// Adapts a typed parser to the one reader signature that loaders take, so T disappears behind a
// QVariant and each kind differs only in the pair it is given.
template<typename T>
AnswerReader readerFor(const QString &expected, std::optional<T> (*read)(const QByteArray &))
{
    // The function pointer is captured by value, so the reader stays usable after this call
    // returns.
    return {expected, [read](const QByteArray &body) -> std::optional<QVariant> {
                const std::optional<T> value = read(body);
                // A failed parse must stay an empty optional: a QVariant wrapped around nothing
                // would pass for an answer that was read.
                if (!value)
                    return std::nullopt;
                // The variant holds exactly T, so whoever takes the result must ask for that type,
                // as BookingSubmission does with value<Record>() for Save.
                return QVariant::fromValue(*value);
            }};
}

} // namespace

AnswerReader readerOf(RequestKind kind)
{
    // There is no default label, so a compiler that checks enum switches can point out a kind
    // added without a shape.
    switch (kind) {
    case RequestKind::Availability:
    case RequestKind::Pickups:
        return readerFor(AnswerShape::ARRAY_OF_OBJECTS, &AnswerShape::arrayOfObjects);
    case RequestKind::Passengers:
        return readerFor(AnswerShape::PASSENGER_CATEGORIES, &AnswerShape::passengerCategories);
    case RequestKind::Surcharges:
        return readerFor(AnswerShape::SURCHARGES, &AnswerShape::surcharges);
    case RequestKind::Price:
        return readerFor(AnswerShape::PRICE_QUOTE, &AnswerShape::priceQuote);
    case RequestKind::TourDetail:
        return readerFor(AnswerShape::FIRST_OBJECT, &AnswerShape::firstObject);
    case RequestKind::SearchPage:
    case RequestKind::NearMe:
    case RequestKind::ReverseGeocoding:
        return readerFor(AnswerShape::JSON_OBJECT, &AnswerShape::object);
    case RequestKind::Save:
        return readerFor(AnswerShape::BOOKING_CONFIRMATION, &AnswerShape::bookingConfirmation);
    // Accepts a document of either form; BookingSubmission::lookUpAnswered() tests for an array
    // itself.
    case RequestKind::LookUp:
        return readerFor(AnswerShape::JSON_TEXT, &AnswerShape::document);
    case RequestKind::Voucher:
        return {AnswerShape::ANY_ANSWER, &AnswerShape::anything};
    case RequestKind::MasterData:
    case RequestKind::News:
    case RequestKind::CountryPicker:
    case RequestKind::StatePicker:
    case RequestKind::ActivityPicker:
    case RequestKind::PictureList:
    case RequestKind::LocalCurrency:
        break;
    }
    return readerFor(AnswerShape::JSON_ARRAY, &AnswerShape::array);
}

ResourceLoader *make(RequestKind kind, NetworkAccess *network, QObject *parent)
{
    return new ResourceLoader(kind, network, readerOf(kind), parent);
}

} // namespace AnswerLoader
