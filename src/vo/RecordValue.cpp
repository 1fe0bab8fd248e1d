// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "vo/RecordValue.h"

#include "vo/Record.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <cmath>

namespace RecordValue {

// Reduces values to the kinds records hold: invalid, text, bool, 64-bit integer, double,
// date-time, Record and RecordList. Input passes through normalized() or fromJson() on its way in,
// and the other functions convert those kinds to JSON, plain Qt containers, numbers, text or
// flags. Containers recurse through Record and RecordList, which call back here for each element.
// The readers switch on the stored kinds only, so a new kind must be added to them as well as
// here.
QVariant normalized(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return {};
    case QMetaType::QString:
    case QMetaType::Bool:
    case QMetaType::LongLong:
    case QMetaType::Double:
    case QMetaType::QDateTime:
        return value;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::ULongLong:
        // toNumber() and toText() know only LongLong among the integer types; an int stored as it
        // came would read as no number.
        return QVariant::fromValue(value.toLongLong());
    case QMetaType::Float:
        return QVariant::fromValue(value.toDouble());
    case QMetaType::QDate:
        // A date becomes the first moment of that day in local time, so only one date kind is
        // stored.
        return value.toDate().startOfDay();
    case QMetaType::QVariantMap:
        return QVariant::fromValue(Record::fromVariantMap(value.toMap()));
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
        return QVariant::fromValue(RecordList::fromVariantList(value.toList()));
    // JSON types held in a variant are unpacked, so they end up as the same nodes as parsed JSON.
    case QMetaType::QJsonValue:
        return fromJson(value.toJsonValue());
    case QMetaType::QJsonObject:
        return QVariant::fromValue(Record::fromJson(value.toJsonObject()));
    case QMetaType::QJsonArray:
        return QVariant::fromValue(RecordList::fromJson(value.toJsonArray()));
    default:
        break;
    }
    // These types get their ids at run time, so they can't be case labels. Returning the value
    // keeps the handle and its shared node.
    if (value.metaType() == QMetaType::fromType<Record>() || value.metaType() == QMetaType::fromType<RecordList>())
        return value;
    // Last resort for other types: keep their text form if there is one, else store an invalid
    // value.
    if (value.canConvert<QString>())
        return value.toString();
    return {};
}

QVariant fromJson(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Object:
        return QVariant::fromValue(Record::fromJson(value.toObject()));
    case QJsonValue::Array:
        return QVariant::fromValue(RecordList::fromJson(value.toArray()));
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return {};
    default:
        // What remains is bool, number or string, which toVariant() gives in kinds that need no
        // normalizing.
        return value.toVariant();
    }
}

QJsonValue toJson(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<Record>())
        return value.value<Record>().toJson();
    if (value.metaType() == QMetaType::fromType<RecordList>())
        return value.value<RecordList>().toJson();
    // JSON has no date type, so a date leaves as text and comes back from fromJson() as a string,
    // not a QDateTime.
    if (value.metaType().id() == QMetaType::QDateTime)
        return formatDateTime(value.toDateTime());
    // Written as an explicit null, so the key or list position survives the round trip.
    if (!value.isValid())
        return QJsonValue::Null;
    return QJsonValue::fromVariant(value);
}

QVariant deepCopy(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<Record>())
        return QVariant::fromValue(value.value<Record>().deepCopy());
    if (value.metaType() == QMetaType::fromType<RecordList>())
        return QVariant::fromValue(value.value<RecordList>().deepCopy());
    // The other kinds are plain values, so copying the variant already makes them independent.
    return value;
}

QVariant toDisplay(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<Record>())
        return value.value<Record>().toVariantMap();
    if (value.metaType() == QMetaType::fromType<RecordList>())
        return value.value<RecordList>().toVariantList();
    // Dates stay QDateTime here, unlike in toJson().
    return value;
}

double toNumber(const QVariant &value, bool *ok)
{
    bool converted = false;
    double number = 0;
    switch (value.metaType().id()) {
    case QMetaType::LongLong:
    case QMetaType::Double:
        number = value.toDouble();
        converted = true;
        break;
    case QMetaType::QString:
        // The C locale keeps the decimal point a dot whatever the user's language. " 12.5 " gives
        // 12.5, while "" and "abc" fail and give 0.
        number = QLocale::c().toDouble(value.toString().trimmed(), &converted);
        break;
    default:
        break;
    }
    // ok may be null; it is the only way to tell a stored 0 from no number. A bool counts as no
    // number.
    if (ok)
        *ok = converted;
    return converted ? number : 0;
}

QString toText(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::LongLong:
        return QString::number(value.toLongLong());
    case QMetaType::Double:
        // The shortest form that reads back as the same double: 12.50 gives "12.5" and 0.1 gives
        // "0.1".
        return QLocale::c().toString(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::QDateTime:
        return formatDateTime(value.toDateTime());
    default:
        // Invalid values, records and lists have no text form and give a null string.
        return {};
    }
}

bool toFlag(const QVariant &value)
{
    if (value.metaType().id() == QMetaType::Bool)
        return value.toBool();
    // Text counts as true when it spells "true" in any case or a non-zero number: "TRUE" and "1"
    // are true, "0" and "yes" are false.
    if (value.metaType().id() == QMetaType::QString
        && value.toString().trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    bool isNumber = false;
    const double number = toNumber(value, &isNumber);
    // NaN differs from 0, so it has to be ruled out separately.
    return isNumber && number != 0 && !std::isnan(number);
}

QString formatDateTime(const QDateTime &dateTime)
{
    // An invalid date gives a null string, which toJson() writes as empty text, not as JSON null.
    return dateTime.isValid() ? dateTime.toString(Qt::ISODateWithMs) : QString();
}

QDateTime parseDateTime(const QString &text)
{
    // Reads the form formatDateTime() writes, milliseconds included; text it can't parse gives an
    // invalid QDateTime.
    return QDateTime::fromString(text, Qt::ISODateWithMs);
}

}
