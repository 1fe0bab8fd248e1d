// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "vo/RecordView.h"
#include <QDateTime>

// One entry of an availability answer.
class AvailabilityDate : public RecordView
{
public:
    using RecordView::RecordView;

    QString tgl() const;
    QString status() const;
    // Sent as a number or as digit text; both spell the same status.
    bool statusIs(int value) const;
    double price() const;
    QString typeAllocation() const;
    QString linkmaxpax() const;
    QString linkpricepax() const;
    QString linklocalcurr() const;
    QString phone() const;
    QString email() const;
    QDateTime tanggal() const;
    void setTanggal(const QDateTime &value);
};
