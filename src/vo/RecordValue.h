// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QDateTime>
#include <QJsonValue>
#include <QString>
#include <QVariant>

// The value rules shared by records and lists. A value is a text, a number
// (qint64 or double), a Boolean, a calendar date (QDateTime), a Record, a
// RecordList, or invalid (unset / JSON null).
namespace RecordValue {

// Brings any incoming value to one of the kinds above, so every reader sees
// the same few types: ints widen to qint64, QDate becomes the local start of
// its day, QVariantMap/QVariantList and JSON become records and lists.
QVariant normalized(const QVariant &value);

QVariant fromJson(const QJsonValue &value);
// Dates go out as ISO 8601 text; see formatDateTime.
QJsonValue toJson(const QVariant &value);

QVariant deepCopy(const QVariant &value);
// Plain maps and lists for QML, which only reads them.
QVariant toDisplay(const QVariant &value);

// A digit text counts as the number it spells; anything else that is not a
// number reads as 0 with *ok false.
double toNumber(const QVariant &value, bool *ok = nullptr);
QString toText(const QVariant &value);
bool toFlag(const QVariant &value);

// ISO 8601 with milliseconds. A local date-time carries no offset, so a
// calendar date stays the same date when the device changes its time zone.
QString formatDateTime(const QDateTime &dateTime);
QDateTime parseDateTime(const QString &text);

}
