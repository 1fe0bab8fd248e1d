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
inline const QString PRICE_QUOTE = QStringLiteral("a JSON object with a numeric gt_sell");
inline const QString JSON_TEXT = QStringLiteral("JSON");
inline const QString JSON_OBJECT = QStringLiteral("a JSON object");
inline const QString JSON_ARRAY = QStringLiteral("a JSON array");
inline const QString FIRST_OBJECT = QStringLiteral("a JSON array that starts with an object");
inline const QString BOOKING_CONFIRMATION = QStringLiteral("a booking confirmation");
inline const QString ANY_ANSWER = QStringLiteral("an answer");

// A list answer (dates, passenger categories, surcharges, pickup places):
// a JSON array each of whose elements is an object. [] is an answer: none.
std::optional<RecordList> arrayOfObjects(const QByteArray &body);

// A price answer: a JSON object whose gt_sell is a finite number, or digit
// text, read as the records read numbers. Zero is a price that says "not at
// this date and party"; its step decides what to do with it.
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

} // namespace AnswerShape
