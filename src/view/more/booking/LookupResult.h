// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "vo/RecordList.h"
#include "vo/KeptBooking.h"
#include "vo/RecordView.h"

#include <QString>

// What the booking look-up hands its result screen: the reference and the
// e-mail address it was asked with (`user`: `code`, `email`), and the
// entries of the server's answer as received (`data`; null when the answer
// was not a list). A booking kept on this device opens with its kept
// details as the entries and the kept record itself (`kept`), which the
// result screen brings up to date from a look-up of its own.
class LookupResult : public RecordView
{
public:
    using RecordView::RecordView;

    static LookupResult make(const QString &code, const QString &email, const RecordList &data);
    static LookupResult ofKept(const KeptBooking &kept);

    QString code() const;
    QString email() const;
    // Null when the answer was not a list.
    RecordList data() const;
    // The kept booking shown; null for a look-up typed in.
    Record kept() const;
};
