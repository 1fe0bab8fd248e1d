// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QMap>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <memory>

class RecordList;

// A handle to one JSON-like object node. Copies share the node, so a record
// handed from screen to screen, into the cart or the wishlist stays the very
// same object: a field written through one handle is seen through all of them.
// deepCopy() is the only way to get an independent record.
//
// A default-constructed handle is null (no node). Writing to a null handle
// gives that handle a node of its own; there is nothing to share yet.
class Record
{
public:
    Record() = default;

    static Record create();
    static Record fromJson(const QJsonObject &object);
    static Record fromVariantMap(const QVariantMap &map);
    // A server answer that should be one object; anything else (another JSON
    // type, unparsable text) gives an empty record. A price is read through
    // AnswerShape instead, where no number is a failed request, not a zero.
    static Record fromJsonText(const QString &text);

    bool isNull() const;
    bool isEmpty() const;
    int size() const;
    QStringList keys() const;

    bool contains(const QString &key) const;
    // Invalid when the field was never written or holds JSON null.
    QVariant value(const QString &key) const;
    void setValue(const QString &key, const QVariant &value);
    void setValue(const QString &key, const Record &record);
    void setValue(const QString &key, const RecordList &list);
    void remove(const QString &key);

    QString text(const QString &key) const;
    // A digit text reads as the number it spells; 0 (and *ok false) when the
    // field holds no number.
    double number(const QString &key, bool *ok = nullptr) const;
    // The number rounded to the nearest int (halves away from zero), cut to
    // the range of an int: a count or position read from outside may be any
    // size. 0 when the field holds no number.
    int integer(const QString &key) const;
    // Whether the field holds a number, or digit text, equal to n ("1" == 1).
    bool numberEquals(const QString &key, double n) const;
    bool flag(const QString &key) const;
    Record record(const QString &key) const;
    RecordList list(const QString &key) const;
    QDateTime dateTime(const QString &key) const;

    Record deepCopy() const;
    bool isSameAs(const Record &other) const;

    QJsonObject toJson() const;
    // A deep copy as plain maps and lists, for QML to read.
    QVariantMap toVariantMap() const;

private:
    using Fields = QMap<QString, QVariant>;
    explicit Record(std::shared_ptr<Fields> fields);
    Fields &fields();

    std::shared_ptr<Fields> m_fields;
};

Q_DECLARE_METATYPE(Record)

// Every caller that reads list() needs the list type complete.
#include "vo/RecordList.h"
