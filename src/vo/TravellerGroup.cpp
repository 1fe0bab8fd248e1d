// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "vo/TravellerGroup.h"

// Reads and writes one traveller category in the shared record by key, so an edit made through
// this view reaches whoever holds the same record.
QString TravellerGroup::code() const
{
    return m_record.text(QStringLiteral("code"));
}

void TravellerGroup::setCode(const QString &value)
{
    m_record.setValue(QStringLiteral("code"), value);
}

QString TravellerGroup::label() const
{
    return m_record.text(QStringLiteral("label"));
}

void TravellerGroup::setLabel(const QString &value)
{
    m_record.setValue(QStringLiteral("label"), value);
}

int TravellerGroup::count() const
{
    return m_record.integer(QStringLiteral("count"));
}

// Stores the number alone: the "age" list is a separate entry, so a caller changing one must
// update the other itself.
void TravellerGroup::setCount(int value)
{
    m_record.setValue(QStringLiteral("count"), value);
}

RecordList TravellerGroup::age() const
{
    return m_record.list(QStringLiteral("age"));
}

void TravellerGroup::setAge(const RecordList &value)
{
    m_record.setValue(QStringLiteral("age"), value);
}
