// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "vo/RecordList.h"
#include "vo/RecordView.h"

#include <QDateTime>
#include <QString>

// What one checkout drew to write its booking record: its identifiers, the
// booking number's random digits and the moment it was written. Kept in the
// stored traveller record until that checkout is confirmed or its cart
// changes, so that a retry after an answer that never came sends the very
// same booking: the server then knows it as one it has, and nothing is
// booked twice.
class PendingCheckout : public RecordView
{
public:
    using RecordView::RecordView;

    static PendingCheckout make(const QString &cartDigest, const QString &bookingNumber,
                                const QStringList &identifiers, const QString &digits, const QDateTime &written);
    // A digest of the cart as it stands, to tell it from any other cart.
    static QString digestOf(const RecordList &cart);

    // Whether it was written for exactly this cart.
    bool isFor(const QString &cartDigest) const;
    QString bookingNumber() const;
    QStringList identifiers() const;
    QString digits() const;
    QDateTime written() const;
};
