// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "vo/RecordView.h"

// A price answer for a date and party.
class PriceQuote : public RecordView
{
public:
    using RecordView::RecordView;

    double gtSell() const;
};
