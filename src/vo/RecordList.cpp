// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "vo/RecordList.h"

#include "vo/RecordValue.h"

#include <QJsonDocument>

// Implements a shared list node behind a copyable handle, the counterpart of Record. Elements are
// normalized by RecordValue as they enter, so readers meet only the kinds it can convert. Reads
// treat a null handle as an empty list, and append and insert create the node through items() when
// needed. Changes are made in the node itself, so every handle that shares it sees them and
// positions found earlier may shift.
RecordList::RecordList(std::shared_ptr<Items> items)
    : m_items(std::move(items))
{
}

RecordList RecordList::create()
{
    return RecordList(std::make_shared<Items>());
}

RecordList RecordList::fromJson(const QJsonArray &array)
{
    RecordList list = create();
    list.m_items->reserve(array.size());
    for (const QJsonValue &element : array)
        list.m_items->append(RecordValue::fromJson(element));
    return list;
}

RecordList RecordList::fromVariantList(const QVariantList &variants)
{
    RecordList list = create();
    list.m_items->reserve(variants.size());
    // Normalizing turns nested maps and lists into new Record and RecordList nodes, while handles
    // already in the input stay shared.
    for (const QVariant &element : variants)
        list.m_items->append(RecordValue::normalized(element));
    return list;
}

RecordList RecordList::fromJsonText(const QString &text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    return document.isArray() ? fromJson(document.array()) : create();
}

RecordList::Items &RecordList::items()
{
    if (!m_items)
        m_items = std::make_shared<Items>();
    return *m_items;
}

bool RecordList::isNull() const
{
    return !m_items;
}

bool RecordList::isEmpty() const
{
    return !m_items || m_items->isEmpty();
}

int RecordList::size() const
{
    return m_items ? int(m_items->size()) : 0;
}

QVariant RecordList::at(int i) const
{
    // A null list has size 0, so the range check also keeps m_items from being dereferenced when
    // there is no node.
    return i >= 0 && i < size() ? m_items->at(i) : QVariant();
}

Record RecordList::recordAt(int i) const
{
    return at(i).value<Record>();
}

int RecordList::indexOf(const Record &record) const
{
    // recordAt() gives a null record for elements that are not records, and two null handles count
    // as the same, so a null argument would otherwise match the first text or number.
    if (record.isNull())
        return -1;
    for (int i = 0; i < size(); ++i) {
        if (recordAt(i).isSameAs(record))
            return i;
    }
    return -1;
}

void RecordList::append(const QVariant &value)
{
    items().append(RecordValue::normalized(value));
}

void RecordList::append(const Record &record)
{
    // Needs no normalizing: the handle itself is the stored kind, and the list shares the record
    // with the caller.
    items().append(QVariant::fromValue(record));
}

bool RecordList::insert(int i, const QVariant &value)
{
    // i equal to size() is allowed and appends. On a null list only 0 passes, and items() then
    // creates the node.
    if (i < 0 || i > size())
        return false;
    items().insert(i, RecordValue::normalized(value));
    return true;
}

bool RecordList::insert(int i, const Record &record)
{
    // The wrapped handle passes through normalized() unchanged, so the record is still shared, not
    // copied.
    return insert(i, QVariant::fromValue(record));
}

bool RecordList::removeAt(int i)
{
    // Past this check the list has at least one element, so m_items can't be null.
    if (i < 0 || i >= size())
        return false;
    m_items->removeAt(i);
    return true;
}

bool RecordList::replace(int i, const QVariant &value)
{
    if (i < 0 || i >= size())
        return false;
    m_items->replace(i, RecordValue::normalized(value));
    return true;
}

bool RecordList::replace(int i, const Record &record)
{
    return replace(i, QVariant::fromValue(record));
}

void RecordList::clear()
{
    // Empties the shared node, so other handles to it become empty too; assigning a new RecordList
    // would detach only this handle.
    if (m_items)
        m_items->clear();
}

RecordList RecordList::deepCopy() const
{
    // A null list copies to a null list, keeping it distinct from an empty one.
    if (!m_items)
        return {};
    RecordList copy = create();
    copy.m_items->reserve(m_items->size());
    // The shared_ptr gives a non-const list even in a const method; as_const keeps the loop from
    // detaching, and so copying, the QList.
    for (const QVariant &element : std::as_const(*m_items))
        copy.m_items->append(RecordValue::deepCopy(element));
    return copy;
}

bool RecordList::isSameAs(const RecordList &other) const
{
    return m_items == other.m_items;
}

QJsonArray RecordList::toJson() const
{
    QJsonArray array;
    if (m_items) {
        for (const QVariant &element : std::as_const(*m_items))
            array.append(RecordValue::toJson(element));
    }
    return array;
}

QVariantList RecordList::toVariantList() const
{
    QVariantList list;
    if (m_items) {
        list.reserve(m_items->size());
        for (const QVariant &element : std::as_const(*m_items))
            list.append(RecordValue::toDisplay(element));
    }
    return list;
}
