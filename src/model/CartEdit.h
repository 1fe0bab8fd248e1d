// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "vo/Record.h"

class DataPerson;

// A cart item is changed on a deep copy that goes through the booking steps
// while the traveller may still change the cart elsewhere (a booking made on
// another tab, a checkout, a removal). The copy remembers the very stored
// record it was taken from, so that writing it back never lands on another
// item that has meanwhile moved to the copy's old position. Only the cart tab
// starts an edit, and its stack holds one at a time: a new edit replaces an
// abandoned one. The application model keeps the one of its application.
class CartEdit
{
public:
    enum class Outcome {
        Updated, // the copy now stands where its item stood
        Gone,    // the item is no longer in the cart: nothing was written
    };

    // The copy of the item at position index, under edit (index, editSearch),
    // remembered as the one edit under way; null when there is no such item.
    // The stored item is not touched.
    Record begin(const DataPerson *person, int index);

    // Writes the copy back in place of the item it was taken from, wherever that
    // item stands now (its index follows). A copy that was not begun here, or
    // whose item has gone from the cart, changes nothing.
    Outcome writeBack(DataPerson *person, const Record &copy);

private:
    Record m_copy;
    Record m_origin;
};
