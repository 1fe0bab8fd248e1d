#pragma once

#include "vo/Record.h"
#include "vo/RecordList.h"

#include <QString>
#include <optional>

// The shapes the booking steps read their answers in. An answer that is not
// its step's shape is a failed request: an error page, a cut-off body or an
// object where a list belongs would otherwise read as "nothing" (no dates, no
// surcharges) and the booking would go on without what the server meant to say.
namespace AnswerShape {

// What each check asks for, as a log line names it.
inline const QString ARRAY_OF_OBJECTS = QStringLiteral("a JSON array of objects");
inline const QString PRICE_QUOTE = QStringLiteral("a JSON object with a numeric gt_sell");
inline const QString JSON_TEXT = QStringLiteral("JSON");
inline const QString JSON_OBJECT = QStringLiteral("a JSON object");
inline const QString JSON_ARRAY = QStringLiteral("a JSON array");
inline const QString BOOKING_CONFIRMATION = QStringLiteral("a booking confirmation");

// A list answer (dates, passenger categories, surcharges, pickup places):
// a JSON array each of whose elements is an object. [] is an answer: none.
std::optional<RecordList> arrayOfObjects(const QString &body);

// A price answer: a JSON object whose gt_sell is a finite number, or digit
// text, read as the records read numbers. Zero is a price that says "not at
// this date and party"; its step decides what to do with it.
std::optional<Record> priceQuote(const QString &body);

} // namespace AnswerShape
