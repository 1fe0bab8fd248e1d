// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QHash>
#include <QJsonValue>
#include <QString>
#include <QVariant>
#include <optional>

class QJsonObject;
class QMetaObject;
class QObject;

// The stored form of typed objects and the records inside them, as JSON:
//   typed object   {"$type": tag, <each STORED property>: value}
//   calendar date  {"$date": ISO 8601 text}
//   record         a JSON object; a field name that starts with "$" gets one
//                  more "$" in front, so server fields never pass for the two above
//   list           a JSON array
// Everything else is plain JSON; JSON null is an unset value.
class StoredForm
{
public:
    void registerType(const QString &tag, const QMetaObject *type);

    // Null for an object whose type has no tag.
    QJsonValue encodeObject(const QObject *object) const;
    // A new object without parent, or nullptr when the value is not the
    // stored form of a registered type or one of its fields does not fit.
    QObject *decodeObject(const QJsonValue &value) const;

private:
    QJsonValue encodeValue(const QVariant &value) const;
    std::optional<QVariant> decodeValue(const QJsonValue &value) const;
    std::optional<QVariant> decodeFields(const QJsonObject &object) const;
    bool decodeProperty(QObject *target, const QString &name, const QJsonValue &value) const;
    QString tagOf(const QMetaObject *type) const;

    QHash<QString, const QMetaObject *> m_types;
};
