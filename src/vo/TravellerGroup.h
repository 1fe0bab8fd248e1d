// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "vo/RecordView.h"

// One entry of a booking's travellers: a passenger category and its persons.
class TravellerGroup : public RecordView
{
public:
    using RecordView::RecordView;

    QString code() const;
    void setCode(const QString &value);
    QString label() const;
    void setLabel(const QString &value);
    int count() const;
    void setCount(int value);
    RecordList age() const;
    void setAge(const RecordList &value);
};
