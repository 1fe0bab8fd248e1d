// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "business/BookedItems.h"

#include "vo/CartItem.h"

namespace BookedItems {

RecordList of(const RecordList &cart, bool wholeCart)
{
    RecordList items = RecordList::create();
    for (int i = 0; i < cart.size(); ++i) {
        const Record item = cart.recordAt(i);
        // With wholeCart false, marks of no, yes, no in the cart yield a list of just the second
        // item; with true, all three.
        if (wholeCart || CartItem(item).directBooking())
            items.append(item);
    }
    return items;
}

} // namespace BookedItems
