// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "business/CartSenderSource.h"
#include "vo/RecordList.h"

#include <QStringList>

class DataPerson;

// Hands the booking record what the traveller's pending checkout of the same
// items drew before, in the same order, so that writing it again gives the
// same booking number and identifiers; what was not drawn before (everything,
// for a new checkout) comes fresh from the device. keep() then stores what
// this writing used in the traveller's record.
class RepeatableCartSenderSource : public CartSenderSource
{
public:
    // items: what the checkout books. Another tour put into the cart
    // meanwhile does not make a retry of a direct booking a new booking.
    RepeatableCartSenderSource(DataPerson *person, const RecordList &items, CartSenderSource *fresh);

    // Whether this writing repeats an earlier one of the same cart.
    bool repeats() const;

    QString uniqueIdentifier() override;
    int randomDigit() override;
    QDateTime now() override;

    // Stores what was used, for the items as the writing left them.
    void keep(const QString &bookingNumber);

private:
    DataPerson *m_person;
    RecordList m_items;
    CartSenderSource *m_fresh;
    bool m_repeats = false;
    QStringList m_identifiers;
    QString m_digits;
    QDateTime m_written;
    qsizetype m_nextIdentifier = 0;
    qsizetype m_nextDigit = 0;
};
