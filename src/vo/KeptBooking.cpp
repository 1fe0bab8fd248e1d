// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "vo/KeptBooking.h"

using namespace Qt::StringLiterals;

namespace {
// Builds, reads and refreshes the record of a confirmed booking. tourRecord() and tourOf() convert
// between a Tour and its record and are the one path for tours in both directions, so stored
// tours, look-up rows and answers share the same keys. The status and total keys follow that
// pattern too, total being used both for a tour's price and for the whole booking.
const QString kReference = u"ref"_s;
const QString kEmail = u"email"_s;
const QString kTours = u"tours"_s;
const QString kTourName = u"nama"_s;
const QString kTourDate = u"tgl"_s;
const QString kTravellers = u"pax"_s;
const QString kPickup = u"pickup"_s;
const QString kPickupTime = u"pickuptime"_s;
const QString kStatus = u"status"_s;
const QString kTotal = u"total"_s;
const QString kCurrency = u"curr"_s;
const QString kConfirmed = u"confirmed"_s;
const QString kSaved = u"saved"_s;

// What is not known (a status before any look-up, all but the name and date
// of a booking kept by an earlier build) is left out rather than shown empty.
Record tourRecord(const KeptBooking::Tour &tour)
{
    Record entry = Record::create();
    entry.setValue(kTourName, tour.name);
    entry.setValue(kTourDate, tour.date);
    for (const auto &[key, value] : {std::pair{kTravellers, tour.travellers}, std::pair{kPickup, tour.pickup},
                                     std::pair{kPickupTime, tour.pickupTime}, std::pair{kStatus, tour.status}}) {
        if (!value.isEmpty())
            entry.setValue(key, value);
    }
    // A price of 0 counts as not known and is left out, like the empty texts above.
    if (tour.total != 0)
        entry.setValue(kTotal, tour.total);
    return entry;
}

KeptBooking::Tour tourOf(const Record &entry)
{
    // The values must follow the order of the fields in Tour: the first six are all strings, so
    // two swapped ones would still compile.
    return {entry.text(kTourName),   entry.text(kTourDate), entry.text(kTravellers), entry.text(kPickup),
            entry.text(kPickupTime), entry.text(kStatus),   entry.number(kTotal)};
}
}

// Tours keep the order they are given in. The saved key is not written here, so saved() answers
// with the confirmation time until a look-up succeeds.
KeptBooking KeptBooking::make(const QString &reference, const QString &email, const QList<Tour> &tours,
                              double total, const QString &currency, const QDateTime &confirmed)
{
    RecordList booked = RecordList::create();
    for (const Tour &tour : tours)
        booked.append(tourRecord(tour));
    Record record = Record::create();
    record.setValue(kReference, reference);
    record.setValue(kEmail, email);
    record.setValue(kTours, booked);
    record.setValue(kTotal, total);
    record.setValue(kCurrency, currency);
    record.setValue(kConfirmed, confirmed);
    return KeptBooking(record);
}

QString KeptBooking::reference() const
{
    return m_record.text(kReference);
}

QString KeptBooking::email() const
{
    return m_record.text(kEmail);
}

QList<KeptBooking::Tour> KeptBooking::tours() const
{
    QList<Tour> tours;
    const RecordList booked = m_record.list(kTours);
    // A booking kept by an earlier build has only a name and a date.
    for (int i = 0; i < booked.size(); ++i)
        tours.append(tourOf(booked.recordAt(i)));
    return tours;
}

double KeptBooking::total() const
{
    return m_record.number(kTotal);
}

QString KeptBooking::currency() const
{
    return m_record.text(kCurrency);
}

QDateTime KeptBooking::confirmed() const
{
    return m_record.dateTime(kConfirmed);
}

QDateTime KeptBooking::saved() const
{
    const QDateTime saved = m_record.dateTime(kSaved);
    // The key is missing until takeLookup() has stored a time, and the invalid date read then
    // leads to the confirmation time.
    return saved.isValid() ? saved : confirmed();
}

RecordList KeptBooking::lookupRows() const
{
    RecordList rows = RecordList::create();
    for (const Tour &tour : tours()) {
        // Each row is a new record, so adding the currency to it leaves the stored tours as they
        // are. The currency is kept once per booking but expected on every row.
        Record row = tourRecord(tour);
        row.setValue(kCurrency, currency());
        rows.append(row);
    }
    return rows;
}

bool KeptBooking::takeLookup(const RecordList &rows, const QDateTime &at)
{
    // The new list is built completely before the booking is touched, so an answer that is empty
    // or holds only null rows leaves the old tours and time in place.
    RecordList booked = RecordList::create();
    for (int i = 0; i < rows.size(); ++i) {
        const Record row = rows.recordAt(i);
        // Passing the row through a Tour and back is what filters it: keys that Tour has no field
        // for do not survive.
        if (!row.isNull())
            booked.append(tourRecord(tourOf(row)));
    }
    if (booked.isEmpty())
        return false;
    // Replaces all the tours instead of merging them, so a detail the answer omits is gone
    // afterwards. The booking's own total, currency and confirmation time stay.
    m_record.setValue(kTours, booked);
    m_record.setValue(kSaved, at);
    return true;
}

bool KeptBooking::findsSameAs(const KeptBooking &other) const
{
    // Null bookings match nothing, not even each other; without these checks two of them could
    // compare equal on their empty fields.
    return !isNull() && !other.isNull() && reference() == other.reference()
        && email().compare(other.email(), Qt::CaseInsensitive) == 0;
}
