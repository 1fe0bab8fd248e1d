#include "vo/AnswerShape.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace AnswerShape {

std::optional<QJsonDocument> document(const QByteArray &body)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;
    return document;
}

std::optional<RecordList> arrayOfObjects(const QByteArray &body)
{
    const std::optional<QJsonDocument> parsed = document(body);
    if (!parsed || !parsed->isArray())
        return std::nullopt;
    const QJsonArray array = parsed->array();
    for (const QJsonValue &element : array) {
        if (!element.isObject())
            return std::nullopt;
    }
    return RecordList::fromJson(array);
}

std::optional<Record> priceQuote(const QByteArray &body)
{
    const std::optional<Record> quote = object(body);
    if (!quote)
        return std::nullopt;
    bool isNumber = false;
    const double gtSell = quote->number(QStringLiteral("gt_sell"), &isNumber);
    if (!isNumber || !std::isfinite(gtSell))
        return std::nullopt;
    return quote;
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
    if (first.isNull())
        return std::nullopt;
    const QVariant message = first.value(QStringLiteral("msg"));
    if (message.typeId() != QMetaType::QString || message.toString().trimmed().isEmpty())
        return std::nullopt;
    return first;
}

std::optional<QVariant> anything(const QByteArray &)
{
    return QVariant();
}

} // namespace AnswerShape
