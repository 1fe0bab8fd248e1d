// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "remote/JsonValue.h"

#include "vo/Record.h"
#include "vo/RecordList.h"

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QJSValue>
#include <QJsonArray>
#include <QJsonObject>
#include <QMetaEnum>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QUrl>

namespace {
// Converts a QVariant to JSON by testing its type from the particular to the general: the app's
// record types, script values, common Qt types, object pointers and enums, then Qt's own
// conversion, sequences and at last plain text. Containers and script values go back through
// toJsonValue, so their elements follow the same rules. An object pointer ends in objectReference,
// which does not follow the object's properties, so objects that point at each other cannot cause
// endless recursion.
QJsonObject objectReference(const QObject *object)
{
    QJsonObject reference;
    reference.insert(QStringLiteral("class"), QString::fromLatin1(object->metaObject()->className()));
    reference.insert(QStringLiteral("objectName"), object->objectName());
    return reference;
}
}

QJsonValue toJsonValue(const QVariant &value)
{
    // An empty variant and a null pointer leave here, before a branch below asks for their type.
    if (!value.isValid() || value.isNull())
        return QJsonValue::Null;

    const QMetaType type = value.metaType();
    if (type == QMetaType::fromType<Record>())
        return value.value<Record>().toJson();
    if (type == QMetaType::fromType<RecordList>())
        return value.value<RecordList>().toJson();
    // A script value is unwrapped and converted anew, so a JavaScript array or object ends in the
    // list and map branches.
    if (type == QMetaType::fromType<QJSValue>())
        return toJsonValue(value.value<QJSValue>().toVariant());

    switch (type.id()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::QString:
        return value.toString();
    case QMetaType::QUrl:
        return value.toUrl().toString();
    case QMetaType::QColor:
        // The alpha comes first: opaque red is "#ffff0000".
        return value.value<QColor>().name(QColor::HexArgb);
    case QMetaType::QDate:
        return value.toDate().toString(Qt::ISODate);
    case QMetaType::QDateTime:
        return value.toDateTime().toString(Qt::ISODateWithMs);
    case QMetaType::QPoint:
    // Whole-number and floating kinds share a branch, as QVariant converts a QPoint to a QPointF;
    // sizes and rectangles below do the same.
    case QMetaType::QPointF: {
        const QPointF point = value.toPointF();
        return QJsonObject{{QStringLiteral("x"), point.x()}, {QStringLiteral("y"), point.y()}};
    }
    case QMetaType::QSize:
    case QMetaType::QSizeF: {
        const QSizeF size = value.toSizeF();
        return QJsonObject{{QStringLiteral("width"), size.width()}, {QStringLiteral("height"), size.height()}};
    }
    case QMetaType::QRect:
    case QMetaType::QRectF: {
        const QRectF rect = value.toRectF();
        return QJsonObject{{QStringLiteral("x"), rect.x()},
                           {QStringLiteral("y"), rect.y()},
                           {QStringLiteral("width"), rect.width()},
                           {QStringLiteral("height"), rect.height()}};
    }
    case QMetaType::QStringList:
        return QJsonArray::fromStringList(value.toStringList());
    case QMetaType::QVariantList: {
        QJsonArray array;
        for (const QVariant &element : value.toList())
            array.append(toJsonValue(element));
        return array;
    }
    case QMetaType::QVariantMap: {
        QJsonObject object;
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            object.insert(it.key(), toJsonValue(it.value()));
        return object;
    }
    default:
        break;
    }

    // The flag also covers pointers to QObject subclasses, which have no fixed type id to name in
    // the switch.
    if (type.flags() & QMetaType::PointerToQObject) {
        const QObject *object = value.value<QObject *>();
        return object ? QJsonValue(objectReference(object)) : QJsonValue(QJsonValue::Null);
    }
    // An enum goes out as its number, before the general conversion below could make a text of it.
    if (type.flags() & QMetaType::IsEnumeration)
        return value.toLongLong();
    // Numbers and the other types JSON knows.
    const QJsonValue plain = QJsonValue::fromVariant(value);
    // Null means here that fromVariant found no form for the type, not that the value is empty, so
    // the search goes on.
    if (!plain.isNull())
        return plain;
    // Sequences of other element types (QList<QUrl>, QList<qreal>, ...).
    if (value.canConvert<QVariantList>()) {
        QJsonArray array;
        for (const QVariant &element : value.value<QVariantList>())
            array.append(toJsonValue(element));
        return array;
    }
    // A type without even a text form becomes null rather than an error.
    return value.canConvert<QString>() ? QJsonValue(value.toString()) : QJsonValue(QJsonValue::Null);
}
