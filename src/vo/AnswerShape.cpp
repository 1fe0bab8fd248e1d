// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "vo/AnswerShape.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace AnswerShape {

// Turns the bytes of a server answer into JSON records, or into std::nullopt when the shape is
// wrong. This function parses; array, firstObject, object and arrayOfObjects add a check of the
// outer shape, and the checks for prices, surcharges, passenger categories and bookings build on
// those to test single fields. Surcharges and passenger categories are refused as a whole for one
// bad entry. No state is kept between calls.
std::optional<QJsonDocument> document(const QByteArray &body)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;
    return document;
}

namespace {

// A whole number from 0 to most, as a number or digit text.
bool isWholeIn(const Record &record, const QString &key, int most)
{
    bool isNumber = false;
    const double value = record.number(key, &isNumber);
    // Both ends are allowed. With most at 120, 12 passes, while 12.5 fails because its floor is
    // 12, and 121 fails the upper bound.
    return isNumber && std::isfinite(value) && value >= 0 && value <= most && value == std::floor(value);
}

// What names an entry: a text that is not blank, or a number.
bool isName(const QVariant &value)
{
    // A text of spaces trims to nothing and is refused. Booleans, lists and invalid variants match
    // neither this test nor the number types below.
    if (value.typeId() == QMetaType::QString)
        return !value.toString().trimmed().isEmpty();
    return value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Double;
}

} // namespace

std::optional<RecordList> arrayOfObjects(const QByteArray &body)
{
    const std::optional<QJsonDocument> parsed = document(body);
    if (!parsed || !parsed->isArray())
        return std::nullopt;
    const QJsonArray array = parsed->array();
    // Elements are checked before the conversion, so [{}, 3] is refused whole. For [] the loop
    // does not run and the result is an empty list, not a failure.
    for (const QJsonValue &element : array) {
        if (!element.isObject())
            return std::nullopt;
    }
    return RecordList::fromJson(array);
}

bool isPrice(const Record &record, const QString &key)
{
    bool isNumber = false;
    const double price = record.number(key, &isNumber);
    // Both 0 and MAX_PRICE pass. The isNumber flag keeps a field that could not be read from being
    // taken for a price by its value alone.
    return isNumber && std::isfinite(price) && price >= 0 && price <= MAX_PRICE;
}

std::optional<Record> priceQuote(const QByteArray &body)
{
    const std::optional<Record> quote = object(body);
    if (!quote)
        return std::nullopt;
    if (!isPrice(*quote, QStringLiteral("gt_sell")))
        return std::nullopt;
    return quote;
}

std::optional<RecordList> surcharges(const QByteArray &body)
{
    std::optional<RecordList> answer = arrayOfObjects(body);
    if (!answer)
        return std::nullopt;
    for (int i = 0; i < answer->size(); ++i) {
        const Record surcharge = answer->recordAt(i);
        const QVariant mark = surcharge.value(QStringLiteral("mandatory"));
        // An invalid variant stands for no mark and passes; a mark that is there must be text, so
        // a boolean one refuses the answer.
        if (!isPrice(surcharge, QStringLiteral("price")) || !isName(surcharge.value(QStringLiteral("idx_surcharge")))
            || (mark.isValid() && mark.typeId() != QMetaType::QString))
            return std::nullopt;
    }
    return answer;
}

std::optional<RecordList> passengerCategories(const QByteArray &body)
{
    std::optional<RecordList> answer = arrayOfObjects(body);
    // Unlike in surcharges, an empty list is a failure here.
    if (!answer || answer->isEmpty())
        return std::nullopt;
    for (int i = 0; i < answer->size(); ++i) {
        const Record category = answer->recordAt(i);
        const QVariant code = category.value(QStringLiteral("ACI"));
        if (code.typeId() != QMetaType::QString)
            return std::nullopt;
        const QString aci = code.toString();
        // The codes are compared exactly, so "a" or "A " ends in the refusal below.
        if (aci == u"A") {
            if (!isWholeIn(category, QStringLiteral("minpax"), MAX_MINPAX))
                return std::nullopt;
        } else if (aci == u"C" || aci == u"I") {
            // The ends are compared only after both have passed as whole ages. A range of 2 to 2
            // is accepted, 12 to 2 is not.
            if (!isWholeIn(category, QStringLiteral("agefrom"), MAX_AGE)
                || !isWholeIn(category, QStringLiteral("ageto"), MAX_AGE)
                || category.number(QStringLiteral("agefrom")) > category.number(QStringLiteral("ageto")))
                return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    return answer;
}

std::optional<RecordList> array(const QByteArray &body)
{
    const std::optional<QJsonDocument> parsed = document(body);
    if (!parsed || !parsed->isArray())
        return std::nullopt;
    return RecordList::fromJson(parsed->array());
}

std::optional<RecordList> firstObject(const QByteArray &body)
{
    const std::optional<QJsonDocument> parsed = document(body);
    // Only the first element is checked: [{}, 3] passes, and the whole array is handed on.
    if (!parsed || !parsed->isArray() || parsed->array().isEmpty() || !parsed->array().first().isObject())
        return std::nullopt;
    return RecordList::fromJson(parsed->array());
}

std::optional<Record> object(const QByteArray &body)
{
    const std::optional<QJsonDocument> parsed = document(body);
    if (!parsed || !parsed->isObject())
        return std::nullopt;
    return Record::fromJson(parsed->object());
}

std::optional<Record> bookingConfirmation(const QByteArray &body)
{
    const std::optional<RecordList> answer = array(body);
    if (!answer)
        return std::nullopt;
    const Record first = answer->recordAt(0);
    // The array check lets elements through that are no objects; such a first element reads as a
    // null record and is turned away here.
    if (first.isNull())
        return std::nullopt;
    const QVariant message = first.value(QStringLiteral("msg"));
    if (message.typeId() != QMetaType::QString || message.toString().trimmed().isEmpty())
        return std::nullopt;
    return first;
}

std::optional<QVariant> anything(const QByteArray &)
{
    // The optional holds an invalid QVariant, which is still a value and so counts as success,
    // even for an empty body.
    return QVariant();
}

} // namespace AnswerShape
