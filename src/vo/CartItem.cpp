// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "vo/CartItem.h"

// Gives typed access to one cart record: plain values are read and written by key, while nested
// records are wrapped in views such as TourDetail or PriceQuote on the way out and unwrapped with
// record() on the way in. The class adds no fields, so all state lives in the record. The keys
// avability and surchage are spelled that way in both reader and writer; changing one alone would
// make the stored value unreachable.
RecordList CartItem::img() const
{
    return m_record.list(QStringLiteral("img"));
}

void CartItem::setImg(const RecordList &value)
{
    m_record.setValue(QStringLiteral("img"), value);
}

TourDetail CartItem::data() const
{
    return TourDetail(m_record.record(QStringLiteral("data")));
}

// What is stored is the record behind the view, not the view itself, because data() reads the key
// back with record() and wraps it again. The other setters that take a view do the same.
void CartItem::setData(const TourDetail &value)
{
    m_record.setValue(QStringLiteral("data"), value.record());
}

// The idxExcur of this summary is what identifies a tour in the wishlist: DataPerson compares it
// to detect duplicates and to find the entries to remove.
TourSummary CartItem::result() const
{
    return TourSummary(m_record.record(QStringLiteral("result")));
}

void CartItem::setResult(const TourSummary &value)
{
    m_record.setValue(QStringLiteral("result"), value.record());
}

bool CartItem::isNearme() const
{
    return m_record.flag(QStringLiteral("isNearme"));
}

void CartItem::setIsNearme(bool value)
{
    m_record.setValue(QStringLiteral("isNearme"), value);
}

RecordList CartItem::avability() const
{
    return m_record.list(QStringLiteral("avability"));
}

void CartItem::setAvability(const RecordList &value)
{
    m_record.setValue(QStringLiteral("avability"), value);
}

AvailabilityDate CartItem::date() const
{
    return AvailabilityDate(m_record.record(QStringLiteral("date")));
}

void CartItem::setDate(const AvailabilityDate &value)
{
    m_record.setValue(QStringLiteral("date"), value.record());
}

RecordList CartItem::pax() const
{
    return m_record.list(QStringLiteral("pax"));
}

void CartItem::setPax(const RecordList &value)
{
    m_record.setValue(QStringLiteral("pax"), value);
}

RecordList CartItem::travelers() const
{
    return m_record.list(QStringLiteral("travelers"));
}

void CartItem::setTravelers(const RecordList &value)
{
    m_record.setValue(QStringLiteral("travelers"), value);
}

RecordList CartItem::surchage() const
{
    return m_record.list(QStringLiteral("surchage"));
}

void CartItem::setSurchage(const RecordList &value)
{
    m_record.setValue(QStringLiteral("surchage"), value);
}

PriceQuote CartItem::price() const
{
    return PriceQuote(m_record.record(QStringLiteral("price")));
}

void CartItem::setPrice(const PriceQuote &value)
{
    m_record.setValue(QStringLiteral("price"), value.record());
}

PickupOption CartItem::selectedPickup() const
{
    return PickupOption(m_record.record(QStringLiteral("selectedPickup")));
}

void CartItem::setSelectedPickup(const PickupOption &value)
{
    m_record.setValue(QStringLiteral("selectedPickup"), value.record());
}

QString CartItem::note() const
{
    return m_record.text(QStringLiteral("note"));
}

void CartItem::setNote(const QString &value)
{
    m_record.setValue(QStringLiteral("note"), value);
}

double CartItem::totalCount() const
{
    return m_record.number(QStringLiteral("totalCount"));
}

void CartItem::setTotalCount(double value)
{
    m_record.setValue(QStringLiteral("totalCount"), value);
}

// DataPerson::removeDirectBookings() drops the cart items for which this is true.
bool CartItem::directBooking() const
{
    return m_record.flag(QStringLiteral("directBooking"));
}

void CartItem::setDirectBooking(bool value)
{
    m_record.setValue(QStringLiteral("directBooking"), value);
}

int CartItem::index() const
{
    return m_record.integer(QStringLiteral("index"));
}

void CartItem::setIndex(int value)
{
    m_record.setValue(QStringLiteral("index"), value);
}

bool CartItem::editSearch() const
{
    return m_record.flag(QStringLiteral("editSearch"));
}

void CartItem::setEditSearch(bool value)
{
    // Writing false would leave the key in the record, so the two cases need different calls: one
    // sets the key, the other takes it out.
    if (value)
        m_record.setValue(QStringLiteral("editSearch"), true);
    else
        m_record.remove(QStringLiteral("editSearch"));
}
