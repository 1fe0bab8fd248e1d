// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/component/DateRangeChoice.h"

// Presents a record as a labelled date range with a time index. create() fills a new record under
// four field names, and the accessors read m_record by the same names on each call, so a name has
// to change in both places. Only the label has a setter here; the dates and the index are set in
// create().
DateRangeChoice::DateRangeChoice(const Record &record)
    : RecordView(record)
{
}

DateRangeChoice DateRangeChoice::create(const QString &label, const QDateTime &dateStart, const QDateTime &dateEnd,
                                        int timeIndex)
{
    Record record = Record::create();
    record.setValue(QStringLiteral("label"), label);
    record.setValue(QStringLiteral("dateStart"), dateStart);
    record.setValue(QStringLiteral("dateEnd"), dateEnd);
    record.setValue(QStringLiteral("timeIndex"), timeIndex);
    return DateRangeChoice(record);
}

QString DateRangeChoice::label() const
{
    return m_record.text(QStringLiteral("label"));
}

void DateRangeChoice::setLabel(const QString &label)
{
    m_record.setValue(QStringLiteral("label"), label);
}

QDateTime DateRangeChoice::dateStart() const
{
    return m_record.dateTime(QStringLiteral("dateStart"));
}

QDateTime DateRangeChoice::dateEnd() const
{
    return m_record.dateTime(QStringLiteral("dateEnd"));
}

int DateRangeChoice::timeIndex() const
{
    // The record's number is narrowed to int here.
    return int(m_record.number(QStringLiteral("timeIndex")));
}
