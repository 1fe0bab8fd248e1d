/*
 * Parses a response body as JSON and hands it on only when its shape fits: both checks go through
 * parsed() first, then test the top-level type, then the contents. An empty optional means the
 * body was refused, which is different from a list without entries.
 */
#include "vo/AnswerShape.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace AnswerShape {

namespace {

std::optional<QJsonDocument> parsed(const QString &body)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;
    return document;
}

} // namespace

std::optional<RecordList> arrayOfObjects(const QString &body)
{
    const std::optional<QJsonDocument> document = parsed(body);
    if (!document || !document->isArray())
        return std::nullopt;
    const QJsonArray array = document->array();
    // One element that is not an object refuses the whole list: [{}, 3] gives nullopt, not one
    // entry.
    for (const QJsonValue &element : array) {
        if (!element.isObject())
            return std::nullopt;
    }
    return RecordList::fromJson(array);
}

std::optional<Record> priceQuote(const QString &body)
{
    const std::optional<QJsonDocument> document = parsed(body);
    if (!document || !document->isObject())
        return std::nullopt;
    const Record quote = Record::fromJson(document->object());
    bool isNumber = false;
    const double gtSell = quote.number(QStringLiteral("gt_sell"), &isNumber);
    if (!isNumber || !std::isfinite(gtSell))
        return std::nullopt;
    return quote;
}

} // namespace AnswerShape
