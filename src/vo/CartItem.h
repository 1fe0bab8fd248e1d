// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "vo/AvailabilityDate.h"
#include "vo/PickupOption.h"
#include "vo/PriceQuote.h"
#include "vo/RecordView.h"
#include "vo/TourDetail.h"
#include "vo/TourSummary.h"

// One booking of one tour, as it travels from the list screen through the booking
// steps into the cart. The fields are added in stages; each stage keeps the earlier ones.
class CartItem : public RecordView
{
public:
    using RecordView::RecordView;

    RecordList img() const;
    void setImg(const RecordList &value);
    TourDetail data() const;
    void setData(const TourDetail &value);
    TourSummary result() const;
    void setResult(const TourSummary &value);
    bool isNearme() const;
    void setIsNearme(bool value);
    RecordList avability() const;
    void setAvability(const RecordList &value);
    AvailabilityDate date() const;
    void setDate(const AvailabilityDate &value);
    RecordList pax() const;
    void setPax(const RecordList &value);
    RecordList travelers() const;
    void setTravelers(const RecordList &value);
    RecordList surchage() const;
    void setSurchage(const RecordList &value);
    PriceQuote price() const;
    void setPrice(const PriceQuote &value);
    PickupOption selectedPickup() const;
    void setSelectedPickup(const PickupOption &value);
    QString note() const;
    void setNote(const QString &value);
    double totalCount() const;
    void setTotalCount(double value);
    bool directBooking() const;
    void setDirectBooking(bool value);
    int index() const;
    void setIndex(int value);
    bool editSearch() const;
    // The field is true or absent: clearing removes it.
    void setEditSearch(bool value);
};
