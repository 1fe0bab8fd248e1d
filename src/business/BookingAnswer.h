// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "vo/Record.h"

#include <QString>

// Reads the server's answer to a booking. Only a JSON array whose first
// element is an object with a message (`msg`, a text that is not blank) is
// a confirmed booking; any other answer — an error object, an empty array,
// a page of HTML, nothing — is a submission that failed, so the cart must
// stay as it was instead of being emptied for an empty confirmation.
class BookingAnswer
{
public:
    // The confirmation record (element 0), or a null record when the answer
    // confirms nothing.
    static Record confirmation(const QString &answer);
    static bool isConfirmed(const QString &answer);
};
