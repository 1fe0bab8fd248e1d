// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "vo/Record.h"

#include <QJsonArray>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>

// A handle to one shared JSON-like list node; copies share it, like Record.
// Elements are values of the kinds RecordValue describes, records included.
// A default-constructed handle is null; writing to it gives it its own node.
class RecordList
{
public:
    RecordList() = default;

    static RecordList create();
    static RecordList fromJson(const QJsonArray &array);
    static RecordList fromVariantList(const QVariantList &list);
    // A server answer that should be an array; anything else (another JSON
    // type, unparsable text) gives an empty list. For lists where "empty"
    // says something (no dates, no surcharges) that is too forgiving: the
    // booking steps read theirs through AnswerShape.
    static RecordList fromJsonText(const QString &text);

    bool isNull() const;
    bool isEmpty() const;
    int size() const;

    // Invalid (or a null record) when i is out of range.
    QVariant at(int i) const;
    Record recordAt(int i) const;
    // The position of this very record (identity, not equal content), or -1.
    int indexOf(const Record &record) const;

    void append(const QVariant &value);
    void append(const Record &record);
    // Positions out of range change nothing and answer false.
    bool insert(int i, const QVariant &value);
    bool insert(int i, const Record &record);
    bool removeAt(int i);
    bool replace(int i, const QVariant &value);
    bool replace(int i, const Record &record);
    void clear();

    RecordList deepCopy() const;
    bool isSameAs(const RecordList &other) const;

    QJsonArray toJson() const;
    // A deep copy as plain lists and maps, for QML to read.
    QVariantList toVariantList() const;

private:
    using Items = QList<QVariant>;
    explicit RecordList(std::shared_ptr<Items> items);
    Items &items();

    std::shared_ptr<Items> m_items;
};

Q_DECLARE_METATYPE(RecordList)
