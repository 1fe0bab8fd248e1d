// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "vo/Record.h"

#include "vo/RecordValue.h"

#include <QJsonDocument>

#include <algorithm>
#include <cmath>
#include <limits>

// Implements a shared node of named fields behind a copyable handle. Values enter through
// RecordValue, which reduces them to a small set of kinds, and the typed getters convert from
// those kinds on the way out. Reads accept a null handle and answer with an empty or default
// value; writes go through fields(), which creates the node when there is none. Nested records and
// lists are handles too, so copying, JSON output and display output recurse through RecordValue.
Record::Record(std::shared_ptr<Fields> fields)
    : m_fields(std::move(fields))
{
}

Record Record::create()
{
    return Record(std::make_shared<Fields>());
}

Record Record::fromJson(const QJsonObject &object)
{
    Record record = create();
    // Inserts directly, since RecordValue::fromJson() already yields the stored kinds;
    // fromVariantMap() needs setValue() to normalize.
    for (auto it = object.begin(); it != object.end(); ++it)
        record.m_fields->insert(it.key(), RecordValue::fromJson(it.value()));
    return record;
}

Record Record::fromVariantMap(const QVariantMap &map)
{
    Record record = create();
    for (auto it = map.begin(); it != map.end(); ++it)
        record.setValue(it.key(), it.value());
    return record;
}

Record Record::fromJsonText(const QString &text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    // Text that fails to parse gives a null document, for which isObject() is false.
    return document.isObject() ? fromJson(document.object()) : create();
}

Record::Fields &Record::fields()
{
    // The new node belongs to this handle only: copies taken while it was null stay null and won't
    // see the write.
    if (!m_fields)
        m_fields = std::make_shared<Fields>();
    return *m_fields;
}

bool Record::isNull() const
{
    return !m_fields;
}

bool Record::isEmpty() const
{
    return !m_fields || m_fields->isEmpty();
}

int Record::size() const
{
    return m_fields ? int(m_fields->size()) : 0;
}

QStringList Record::keys() const
{
    return m_fields ? m_fields->keys() : QStringList();
}

bool Record::contains(const QString &key) const
{
    return m_fields && m_fields->contains(key);
}

QVariant Record::value(const QString &key) const
{
    return m_fields ? m_fields->value(key) : QVariant();
}

void Record::setValue(const QString &key, const QVariant &value)
{
    fields().insert(key, RecordValue::normalized(value));
}

void Record::setValue(const QString &key, const Record &record)
{
    // Stores the handle, so later edits to the record show up inside this one. A record must not
    // end up inside itself, or deepCopy() and toJson() would recurse without end.
    fields().insert(key, QVariant::fromValue(record));
}

void Record::setValue(const QString &key, const RecordList &list)
{
    fields().insert(key, QVariant::fromValue(list));
}

void Record::remove(const QString &key)
{
    // Tests the node instead of calling fields(), so removing from a null handle leaves it null.
    if (m_fields)
        m_fields->remove(key);
}

QString Record::text(const QString &key) const
{
    return RecordValue::toText(value(key));
}

double Record::number(const QString &key, bool *ok) const
{
    return RecordValue::toNumber(value(key), ok);
}

int Record::integer(const QString &key) const
{
    const double n = number(key);
    // The text "nan" parses as a number, and clamping would not make it convertible. For other
    // values, 2.5 gives 3, -2.5 gives -3 and 1e12 gives 2147483647.
    if (std::isnan(n))
        return 0;
    // Converting a double outside int's range is undefined, so it is cut first.
    return int(std::clamp(std::round(n), double(std::numeric_limits<int>::min()),
                          double(std::numeric_limits<int>::max())));
}

bool Record::numberEquals(const QString &key, double n) const
{
    bool ok = false;
    const double stored = number(key, &ok);
    // Without ok, an absent field, which reads as 0, would equal 0.
    return ok && stored == n;
}

bool Record::flag(const QString &key) const
{
    return RecordValue::toFlag(value(key));
}

Record Record::record(const QString &key) const
{
    // Shares the nested node. If the field holds no record the result is a null handle, and
    // writing to that does not reach this record.
    return value(key).value<Record>();
}

RecordList Record::list(const QString &key) const
{
    return value(key).value<RecordList>();
}

QDateTime Record::dateTime(const QString &key) const
{
    const QVariant stored = value(key);
    // Only a real date value counts; date text, as found after loading from JSON, gives an invalid
    // QDateTime.
    return stored.metaType().id() == QMetaType::QDateTime ? stored.toDateTime() : QDateTime();
}

Record Record::deepCopy() const
{
    if (!m_fields)
        return {};
    Record copy = create();
    for (auto it = m_fields->cbegin(); it != m_fields->cend(); ++it)
        copy.m_fields->insert(it.key(), RecordValue::deepCopy(it.value()));
    return copy;
}

bool Record::isSameAs(const Record &other) const
{
    // Compares nodes, not contents: two equal but separate records differ, while two null handles
    // are the same.
    return m_fields == other.m_fields;
}

QJsonObject Record::toJson() const
{
    QJsonObject object;
    if (m_fields) {
        for (auto it = m_fields->cbegin(); it != m_fields->cend(); ++it)
            object.insert(it.key(), RecordValue::toJson(it.value()));
    }
    return object;
}

QVariantMap Record::toVariantMap() const
{
    QVariantMap map;
    if (m_fields) {
        for (auto it = m_fields->cbegin(); it != m_fields->cend(); ++it)
            map.insert(it.key(), RecordValue::toDisplay(it.value()));
    }
    return map;
}
