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

// A whole number from 0 to most, as a number or digit text.
bool isWholeIn(const Record &record, const QString &key, int most)
{
    bool isNumber = false;
    const double value = record.number(key, &isNumber);
    return isNumber && std::isfinite(value) && value >= 0 && value <= most && value == std::floor(value);
}

// What names an entry: a text that is not blank, or a number.
bool isName(const QVariant &value)
{
    if (value.typeId() == QMetaType::QString)
        return !value.toString().trimmed().isEmpty();
    return value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Double;
}

} // namespace

std::optional<RecordList> arrayOfObjects(const QString &body)
{
    const std::optional<QJsonDocument> document = parsed(body);
    if (!document || !document->isArray())
        return std::nullopt;
    const QJsonArray array = document->array();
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
    return isNumber && std::isfinite(price) && price >= 0 && price <= MAX_PRICE;
}

std::optional<Record> priceQuote(const QString &body)
{
    const std::optional<QJsonDocument> document = parsed(body);
    if (!document || !document->isObject())
        return std::nullopt;
    const Record quote = Record::fromJson(document->object());
    if (!isPrice(quote, QStringLiteral("gt_sell")))
        return std::nullopt;
    return quote;
}

std::optional<RecordList> surcharges(const QString &body)
{
    std::optional<RecordList> answer = arrayOfObjects(body);
    if (!answer)
        return std::nullopt;
    for (int i = 0; i < answer->size(); ++i) {
        const Record surcharge = answer->recordAt(i);
        const QVariant mark = surcharge.value(QStringLiteral("mandatory"));
        if (!isPrice(surcharge, QStringLiteral("price")) || !isName(surcharge.value(QStringLiteral("idx_surcharge")))
            || (mark.isValid() && mark.typeId() != QMetaType::QString))
            return std::nullopt;
    }
    return answer;
}

std::optional<RecordList> passengerCategories(const QString &body)
{
    std::optional<RecordList> answer = arrayOfObjects(body);
    if (!answer || answer->isEmpty())
        return std::nullopt;
    for (int i = 0; i < answer->size(); ++i) {
        const Record category = answer->recordAt(i);
        const QVariant code = category.value(QStringLiteral("ACI"));
        if (code.typeId() != QMetaType::QString)
            return std::nullopt;
        const QString aci = code.toString();
        if (aci == u"A") {
            if (!isWholeIn(category, QStringLiteral("minpax"), MAX_MINPAX))
                return std::nullopt;
        } else if (aci == u"C" || aci == u"I") {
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

} // namespace AnswerShape
