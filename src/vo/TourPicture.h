// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "vo/RecordView.h"

// One entry of a tour's picture list.
class TourPicture : public RecordView
{
public:
    using RecordView::RecordView;

    QString picTn() const;
    QString picView620() const;
};
