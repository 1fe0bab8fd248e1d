// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "vo/RecordView.h"

#include <QDateTime>
#include <QString>

// The travel period the date-range pop-up hands back: a record, so a field
// shows its `label` like any other choice.
class DateRangeChoice : public RecordView
{
public:
    explicit DateRangeChoice(const Record &record = Record());
    static DateRangeChoice create(const QString &label, const QDateTime &dateStart, const QDateTime &dateEnd,
                                  int timeIndex);

    QString label() const;
    void setLabel(const QString &label);
    QDateTime dateStart() const;
    QDateTime dateEnd() const;
    // The `id` of the preset the pop-up showed, 0 when it showed none.
    int timeIndex() const;
};
