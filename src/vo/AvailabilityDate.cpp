// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "vo/AvailabilityDate.h"

// Each getter asks the underlying record for one key when called, and the class adds no fields of
// its own, so nothing here can go stale against the record. tgl and tanggal are separate keys: the
// first is handed out as text, the second as a QDateTime, and setTanggal() writes only the second.
QString AvailabilityDate::tgl() const
{
    return m_record.text(QStringLiteral("tgl"));
}

QString AvailabilityDate::status() const
{
    return m_record.text(QStringLiteral("status"));
}

// The comparison is left to the record's numberEquals() instead of comparing status() text, so
// callers need not know which form was sent.
bool AvailabilityDate::statusIs(int value) const
{
    return m_record.numberEquals(QStringLiteral("status"), value);
}

double AvailabilityDate::price() const
{
    return m_record.number(QStringLiteral("price"));
}

QString AvailabilityDate::typeAllocation() const
{
    return m_record.text(QStringLiteral("type_allocation"));
}

QString AvailabilityDate::linkmaxpax() const
{
    return m_record.text(QStringLiteral("linkmaxpax"));
}

QString AvailabilityDate::linkpricepax() const
{
    return m_record.text(QStringLiteral("linkpricepax"));
}

QString AvailabilityDate::linklocalcurr() const
{
    return m_record.text(QStringLiteral("linklocalcurr"));
}

QString AvailabilityDate::phone() const
{
    return m_record.text(QStringLiteral("phone"));
}

QString AvailabilityDate::email() const
{
    return m_record.text(QStringLiteral("email"));
}

QDateTime AvailabilityDate::tanggal() const
{
    return m_record.dateTime(QStringLiteral("tanggal"));
}

void AvailabilityDate::setTanggal(const QDateTime &value)
{
    m_record.setValue(QStringLiteral("tanggal"), value);
}
