// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "vo/Record.h"
#include "vo/RecordList.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QString>
#include <QVariant>
#include <optional>

// The shapes the server's answers are read in, one for each kind of request.
// An answer that is not its kind's shape is a failed request: an error page,
// a cut-off body or an object where a list belongs would otherwise read as
// "nothing" (no dates, no tours, an empty tour) and the screen would go on
// without what the server meant to say.
namespace AnswerShape {

// What each check asks for, as a log line names it.
inline const QString ARRAY_OF_OBJECTS = QStringLiteral("a JSON array of objects");
inline const QString PRICE_QUOTE = QStringLiteral("a JSON object whose gt_sell is a price from 0 to 10^12");
inline const QString SURCHARGES = QStringLiteral(
    "a JSON array of surcharges, each with an idx_surcharge, a price from 0 to 10^12 and a text as its mandatory mark");
inline const QString PASSENGER_CATEGORIES = QStringLiteral(
    "a JSON array of one or more passenger categories: A with a minpax from 0 to 999, C and I with whole ages "
    "from 0 to 120, agefrom not above ageto");
inline const QString JSON_TEXT = QStringLiteral("JSON");
inline const QString JSON_OBJECT = QStringLiteral("a JSON object");
inline const QString JSON_ARRAY = QStringLiteral("a JSON array");
inline const QString FIRST_OBJECT = QStringLiteral("a JSON array that starts with an object");
inline const QString BOOKING_CONFIRMATION = QStringLiteral("a booking confirmation");
inline const QString ANY_ANSWER = QStringLiteral("an answer");

// No price of a tour in any currency comes near it; one that does is a
// fault of the server, and its binary fraction could not even be shown.
inline constexpr double MAX_PRICE = 1e12;
// The most adults a tour may ask for at least, and the oldest age a
// category may offer: an age picker offers every age from its first to its
// last, so a wild range would make millions of choices.
inline constexpr int MAX_MINPAX = 999;
inline constexpr int MAX_AGE = 120;

// A list answer (dates, passenger categories, surcharges, pickup places):
// a JSON array each of whose elements is an object. [] is an answer: none.
std::optional<RecordList> arrayOfObjects(const QByteArray &body);

// A price answer: a JSON object whose gt_sell is a price (isPrice). Zero is
// a price that says "not at this date and party"; its step decides what to
// do with it.
std::optional<Record> priceQuote(const QByteArray &body);

// A JSON array of anything (news, master data, picker lists, pictures): an
// element that is no object reads as a null record, which its screen skips.
std::optional<RecordList> array(const QByteArray &body);

// A JSON array whose first element is an object, the one thing read of it
// (a tour's detail).
std::optional<RecordList> firstObject(const QByteArray &body);

// A JSON object (a page of tours, a geocoding answer).
std::optional<Record> object(const QByteArray &body);

// A booking's answer: a JSON array whose first element is an object with a
// message (`msg`, a text that is not blank), the confirmation. Any other
// answer — an error object, an empty array, a page of HTML, nothing — is a
// submission that failed.
std::optional<Record> bookingConfirmation(const QByteArray &body);

// Any answer at all, its body not read (the voucher's).
std::optional<QVariant> anything(const QByteArray &body);

// Any JSON at all, handed out as its document (the look-up, whose screens
// read on from there).
std::optional<QJsonDocument> document(const QByteArray &body);

// A surcharge answer: a list of objects, [] for none, each of which names
// its surcharge (idx_surcharge, text or number, not blank), has a price
// (isPrice) and, if it carries a compulsory mark, has it as text. A
// compulsory surcharge whose price cannot be read would otherwise be booked
// for nothing, and a mark of another type would read as "optional".
std::optional<RecordList> surcharges(const QByteArray &body);

// A passenger answer: a list of at least one category, each with an ACI of
// "A", "C" or "I"; an "A" with a whole minpax from 0 to MAX_MINPAX, a "C"
// or "I" with whole ages agefrom and ageto from 0 to MAX_AGE, the first not
// above the last. Anything else would give no counter rows, or rows no
// party can be priced for.
std::optional<RecordList> passengerCategories(const QByteArray &body);

// A number or digit text, as the records read them, that is finite and
// from 0 to MAX_PRICE.
bool isPrice(const Record &record, const QString &key);

} // namespace AnswerShape
