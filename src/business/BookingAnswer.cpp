/*
 * Parses the answer into a JSON document and accepts it only if its first element passes the
 * message test, so the yes-or-no question and the record rest on one rule.
 */
#include "business/BookingAnswer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

Record BookingAnswer::confirmation(const QString &answer)
{
    const QJsonDocument document = QJsonDocument::fromJson(answer.toUtf8());
    // Text that is not JSON parses to a null document, which is not an array, so it leaves here
    // too.
    if (!document.isArray() || document.array().isEmpty() || !document.array().at(0).isObject())
        return {};
    const QJsonObject first = document.array().at(0).toObject();
    const QJsonValue message = first.value(QLatin1String("msg"));
    if (!message.isString() || message.toString().trimmed().isEmpty())
        return {};
    return Record::fromJson(first);
}

bool BookingAnswer::isConfirmed(const QString &answer)
{
    return !confirmation(answer).isNull();
}
