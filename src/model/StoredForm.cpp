// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "model/StoredForm.h"

#include "vo/Record.h"
#include "vo/RecordValue.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMetaProperty>
#include <QObject>

namespace {
const QString kTypeKey = QStringLiteral("$type");
const QString kDateKey = QStringLiteral("$date");
const QChar kReserved = QLatin1Char('$');

// A record field "$date" is stored as "$$date", and "$$x" as "$$$x". decodeFields() takes exactly
// one "$" off again, so each key comes back as it was.
QString encodeKey(const QString &key)
{
    return key.startsWith(kReserved) ? kReserved + key : key;
}

// The fields a typed object is stored with; QObject's own are not among them.
bool isStoredField(const QMetaProperty &property)
{
    // A property without a setter is left out, since decodeProperty() could not put its value
    // back.
    return property.isStored() && property.isReadable() && property.isWritable();
}

bool isObjectPointer(const QMetaProperty &property)
{
    return property.metaType().flags().testFlag(QMetaType::PointerToQObject);
}
}

void StoredForm::registerType(const QString &tag, const QMetaObject *type)
{
    // A second type registered under the same tag replaces the first.
    m_types.insert(tag, type);
}

// Searches the table by value, and only the exact meta-object matches: an object of a subclass
// that is not registered itself has no tag, even when its base class has one.
QString StoredForm::tagOf(const QMetaObject *type) const
{
    for (auto it = m_types.cbegin(); it != m_types.cend(); ++it) {
        if (it.value() == type)
            return it.key();
    }
    return {};
}

QJsonValue StoredForm::encodeObject(const QObject *object) const
{
    if (!object)
        return QJsonValue::Null;
    const QMetaObject *type = object->metaObject();
    const QString tag = tagOf(type);
    if (tag.isEmpty())
        return QJsonValue::Null;
    QJsonObject stored{{kTypeKey, tag}};
    // QObject's properties come first in the index order, so starting at its count passes over
    // them, while those inherited from classes in between are still stored.
    for (int i = QObject::staticMetaObject.propertyCount(); i < type->propertyCount(); ++i) {
        const QMetaProperty property = type->property(i);
        if (!isStoredField(property))
            continue;
        const QVariant value = property.read(object);
        stored.insert(QString::fromLatin1(property.name()),
                      isObjectPointer(property) ? encodeObject(value.value<QObject *>()) : encodeValue(value));
    }
    return stored;
}

// Records, lists and dates are tested before the general conversion at the end, which would lose
// the "$" escape in field names and the mark by which decodeFields() knows a date.
QJsonValue StoredForm::encodeValue(const QVariant &value) const
{
    if (value.metaType() == QMetaType::fromType<Record>()) {
        const Record record = value.value<Record>();
        if (record.isNull())
            return QJsonValue::Null;
        QJsonObject object;
        for (const QString &key : record.keys())
            object.insert(encodeKey(key), encodeValue(record.value(key)));
        return object;
    }
    if (value.metaType() == QMetaType::fromType<RecordList>()) {
        const RecordList list = value.value<RecordList>();
        if (list.isNull())
            return QJsonValue::Null;
        QJsonArray array;
        for (int i = 0; i < list.size(); ++i)
            array.append(encodeValue(list.at(i)));
        return array;
    }
    if (value.metaType().id() == QMetaType::QDateTime) {
        const QDateTime dateTime = value.toDateTime();
        return dateTime.isValid() ? QJsonValue(QJsonObject{{kDateKey, RecordValue::formatDateTime(dateTime)}})
                                  : QJsonValue(QJsonValue::Null);
    }
    // An object pointer met as a plain value, say inside a record, is stored as null: typed
    // objects are written only by encodeObject().
    if (!value.isValid() || value.metaType().flags().testFlag(QMetaType::PointerToQObject))
        return QJsonValue::Null;
    return QJsonValue::fromVariant(value);
}

QObject *StoredForm::decodeObject(const QJsonValue &value) const
{
    // toObject() gives an empty object for any other kind of value, so text, a list or null ends
    // at the missing type below and yields nullptr.
    const QJsonObject stored = value.toObject();
    const QMetaObject *type = m_types.value(stored.value(kTypeKey).toString());
    if (!type)
        return nullptr;
    // newInstance() needs a constructor marked Q_INVOKABLE that can be called without arguments,
    // and gives null when there is none; a registered type must have one to be read back.
    QObject *object = type->newInstance();
    if (!object)
        return nullptr;
    for (auto it = stored.begin(); it != stored.end(); ++it) {
        if (it.key() != kTypeKey && !decodeProperty(object, it.key(), it.value())) {
            // One field that does not fit gives up the whole object. Children decoded so far
            // already have it as their parent and are deleted with it.
            delete object;
            return nullptr;
        }
    }
    return object;
}

bool StoredForm::decodeProperty(QObject *target, const QString &name, const QJsonValue &value) const
{
    const QMetaObject *type = target->metaObject();
    // An unknown name gives -1, which the comparison below catches together with QObject's own
    // properties. Both are skipped and count as success, so a file with a field the type does not
    // have still loads.
    const int index = type->indexOfProperty(name.toLatin1().constData());
    // Fields the type does not store (the card number, say) are never taken
    // from the file, even when something put them there.
    if (index < QObject::staticMetaObject.propertyCount() || !isStoredField(type->property(index)))
        return true;
    const QMetaProperty property = type->property(index);
    if (isObjectPointer(property)) {
        // A null QObject pointer does not convert to a typed one: write the
        // property type's own null.
        if (value.isNull())
            return property.write(target, QVariant(property.metaType()));
        QObject *child = decodeObject(value);
        if (!child)
            return false;
        // The child belongs to target before the setter runs, so it is not leaked when the write
        // fails and decodeObject() deletes target.
        child->setParent(target);
        return property.write(target, QVariant::fromValue(child));
    }
    const std::optional<QVariant> decoded = decodeValue(value);
    return decoded && property.write(target, *decoded);
}

// Two kinds of nothing are kept apart: JSON null decodes to an unset QVariant, which is a value
// like others, while nullopt means the form is broken. A nullopt inside a list or record passes up
// through every level, until decodeObject() drops the object that holds it.
std::optional<QVariant> StoredForm::decodeValue(const QJsonValue &value) const
{
    switch (value.type()) {
    case QJsonValue::Object:
        return decodeFields(value.toObject());
    case QJsonValue::Array: {
        RecordList list = RecordList::create();
        for (const QJsonValue &element : value.toArray()) {
            const std::optional<QVariant> decoded = decodeValue(element);
            if (!decoded)
                return std::nullopt;
            list.append(*decoded);
        }
        return QVariant::fromValue(list);
    }
    case QJsonValue::Null:
        return QVariant();
    case QJsonValue::Undefined:
        return std::nullopt;
    default:
        return value.toVariant();
    }
}

// A record holding "$type" is turned down here too, as that key starts with a single "$". Typed
// objects are read only at the top or where the property is an object pointer.
std::optional<QVariant> StoredForm::decodeFields(const QJsonObject &object) const
{
    if (object.contains(kDateKey)) {
        const QDateTime dateTime = RecordValue::parseDateTime(object.value(kDateKey).toString());
        // A date stands alone: another key beside "$date", or text that does not parse, makes the
        // value invalid rather than a record.
        if (object.size() != 1 || !dateTime.isValid())
            return std::nullopt;
        return dateTime;
    }
    Record record = Record::create();
    for (auto it = object.begin(); it != object.end(); ++it) {
        QString key = it.key();
        if (key.startsWith(kReserved)) {
            // Only an escaped field name may start with "$" here.
            if (!key.startsWith(QString(2, kReserved)))
                return std::nullopt;
            key.remove(0, 1);
        }
        const std::optional<QVariant> decoded = decodeValue(it.value());
        if (!decoded)
            return std::nullopt;
        record.setValue(key, *decoded);
    }
    return QVariant::fromValue(record);
}
