// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "vo/RecordView.h"

// One age choice; label and data both hold the age in years as digits.
class AgeOption : public RecordView
{
public:
    using RecordView::RecordView;

    QString label() const;
    void setLabel(const QString &value);
    QString data() const;
    void setData(const QString &value);
};
