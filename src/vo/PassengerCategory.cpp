// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "vo/PassengerCategory.h"

// Gives typed access to keyed fields of m_record and holds no copies of its own, so a getter reads
// what the record holds at that moment.
QString PassengerCategory::aci() const
{
    return m_record.text(QStringLiteral("ACI"));
}

double PassengerCategory::minpax() const
{
    // Reads 0 when the field is absent, so a missing minimum can't be told from 0.
    return m_record.number(QStringLiteral("minpax"));
}

double PassengerCategory::agefrom() const
{
    return m_record.number(QStringLiteral("agefrom"));
}

double PassengerCategory::ageto() const
{
    return m_record.number(QStringLiteral("ageto"));
}

TravellerGroup PassengerCategory::traveler() const
{
    return TravellerGroup(m_record.record(QStringLiteral("traveler")));
}

void PassengerCategory::setTraveler(const TravellerGroup &value)
{
    m_record.setValue(QStringLiteral("traveler"), value.record());
}

int PassengerCategory::pax() const
{
    // integer() rounds, so a stored 2.6 reads as 3.
    return m_record.integer(QStringLiteral("pax"));
}

void PassengerCategory::setPax(int value)
{
    m_record.setValue(QStringLiteral("pax"), value);
}
