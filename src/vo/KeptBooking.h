// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "vo/RecordList.h"
#include "vo/RecordView.h"

#include <QDateTime>
#include <QString>

// One booking confirmed on this device, kept in the stored traveller record
// so the traveller can reopen it without typing its reference: the reference
// and e-mail address it is found by, what was booked (each tour's name,
// date, travellers, pickup and its time, status and price), the total in
// its currency, and when it was confirmed. Nothing of the card is ever part
// of it.
class KeptBooking : public RecordView
{
public:
    using RecordView::RecordView;

    // One booked tour: its name and its date as the server wrote them, its
    // travellers as a line of text, the pickup place and time, the status the
    // server gave it (empty until a look-up tells one) and its price.
    struct Tour
    {
        QString name;
        QString date;
        QString travellers{};
        QString pickup{};
        QString pickupTime{};
        QString status{};
        double total = 0;
    };

    static KeptBooking make(const QString &reference, const QString &email, const QList<Tour> &tours,
                            double total, const QString &currency, const QDateTime &confirmed);

    QString reference() const;
    QString email() const;
    QList<Tour> tours() const;
    double total() const;
    QString currency() const;
    QDateTime confirmed() const;
    // When the tours' details were last had: the latest look-up that found
    // the booking, else the confirmation.
    QDateTime saved() const;

    // The tours as rows of the look-up's answer (nama, tgl, pax, pickup,
    // pickuptime, status, total, curr), so that one screen shows both.
    RecordList lookupRows() const;
    // Takes the tours' details from a look-up's answer rows, at the moment
    // at; an answer without rows (the booking was not found) changes nothing.
    // Only the fields above are taken, so nothing else the server names
    // (a guest, an address) is kept.
    bool takeLookup(const RecordList &rows, const QDateTime &at);
    // Whether it is found by the same reference and e-mail address as other
    // (the reference exactly, the address in any case, as the server finds it).
    bool findsSameAs(const KeptBooking &other) const;
};
