// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "vo/RecordView.h"

// One entry of a pickup answer, or a place the traveller typed in.
class PickupOption : public RecordView
{
public:
    using RecordView::RecordView;

    QString pickup() const;
    void setPickup(const QString &value);
    QString status() const;
    // Sent as a number or as digit text; both spell the same status.
    bool statusIs(int value) const;
    void setStatus(const QString &value);
    QString pickuptime() const;
    void setPickuptime(const QString &value);
    QString idxHtl() const;
    void setIdxHtl(const QString &value);
    QString idxCity() const;
    QString meetingPoint() const;
    void setMeetingPoint(const QString &value);
};
