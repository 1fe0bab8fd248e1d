// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "vo/RecordView.h"
#include "vo/TravellerGroup.h"

// One entry of the pax data of a date.
class PassengerCategory : public RecordView
{
public:
    using RecordView::RecordView;

    QString aci() const;
    double minpax() const;
    double agefrom() const;
    double ageto() const;
    TravellerGroup traveler() const;
    void setTraveler(const TravellerGroup &value);
    int pax() const;
    void setPax(int value);
};
