// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "vo/TourSummary.h"

// Reads one tour entry from the shared record by key at each call: price comes out as a number,
// country as a nested record and the rest as text, with nothing cached in the view.
QString TourSummary::idxExcur() const
{
    return m_record.text(QStringLiteral("idx_excur"));
}

QString TourSummary::idxSub() const
{
    return m_record.text(QStringLiteral("idx_sub"));
}

QString TourSummary::nama() const
{
    return m_record.text(QStringLiteral("nama"));
}

QString TourSummary::state() const
{
    return m_record.text(QStringLiteral("state"));
}

double TourSummary::price() const
{
    return m_record.number(QStringLiteral("price"));
}

QString TourSummary::picx400() const
{
    return m_record.text(QStringLiteral("picx400"));
}

QString TourSummary::linkpic() const
{
    return m_record.text(QStringLiteral("linkpic"));
}

QString TourSummary::linkdetail() const
{
    return m_record.text(QStringLiteral("linkdetail"));
}

QString TourSummary::intl() const
{
    return m_record.text(QStringLiteral("intl"));
}

Record TourSummary::country() const
{
    return m_record.record(QStringLiteral("country"));
}

// Writes into the shared record, so other views over the same record get the new country from
// their next country() call.
void TourSummary::setCountry(const Record &value)
{
    m_record.setValue(QStringLiteral("country"), value);
}
