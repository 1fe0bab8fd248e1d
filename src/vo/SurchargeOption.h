// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "vo/RecordView.h"

// One entry of a surcharge answer, with the traveller's tick.
class SurchargeOption : public RecordView
{
public:
    using RecordView::RecordView;

    QString idxSurcharge() const;
    QString descr() const;
    double price() const;
    QString mandatory() const;
    bool enabled() const;
    void setEnabled(bool value);
    bool selected() const;
    void setSelected(bool value);
    // A compulsory surcharge is sent as the text "True".
    bool isMandatory() const;
};
