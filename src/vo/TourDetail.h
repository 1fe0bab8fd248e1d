// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "vo/RecordView.h"

// The first element of a tour detail answer.
class TourDetail : public RecordView
{
public:
    using RecordView::RecordView;

    QString nama() const;
    QString desc() const;
    QString pickup() const;
    QString pic() const;
    QString linkAvailability() const;
    QString linksave() const;
};
