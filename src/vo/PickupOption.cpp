// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "vo/PickupOption.h"

// Maps typed calls onto keyed fields of m_record, keeping no state of its own, so a setter's
// effect shows in the next getter call. Absent fields read as empty text.
QString PickupOption::pickup() const
{
    return m_record.text(QStringLiteral("pickup"));
}

void PickupOption::setPickup(const QString &value)
{
    m_record.setValue(QStringLiteral("pickup"), value);
}

QString PickupOption::status() const
{
    return m_record.text(QStringLiteral("status"));
}

bool PickupOption::statusIs(int value) const
{
    // Compares as numbers, so 1, "1" and " 1 " all match 1. An absent or non-numeric status
    // matches nothing, not even 0.
    return m_record.numberEquals(QStringLiteral("status"), value);
}

void PickupOption::setStatus(const QString &value)
{
    // Stored as text; statusIs(1) still matches after "1" is set here.
    m_record.setValue(QStringLiteral("status"), value);
}

QString PickupOption::pickuptime() const
{
    return m_record.text(QStringLiteral("pickuptime"));
}

void PickupOption::setPickuptime(const QString &value)
{
    m_record.setValue(QStringLiteral("pickuptime"), value);
}

QString PickupOption::idxHtl() const
{
    // The key's underscore spelling must stay the same here and in setIdxHtl().
    return m_record.text(QStringLiteral("idx_htl"));
}

void PickupOption::setIdxHtl(const QString &value)
{
    m_record.setValue(QStringLiteral("idx_htl"), value);
}

QString PickupOption::idxCity() const
{
    return m_record.text(QStringLiteral("idx_city"));
}

QString PickupOption::meetingPoint() const
{
    return m_record.text(QStringLiteral("meetingPoint"));
}

void PickupOption::setMeetingPoint(const QString &value)
{
    m_record.setValue(QStringLiteral("meetingPoint"), value);
}
