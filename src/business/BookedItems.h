// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "vo/RecordList.h"

// Which cart items a checkout books. A checkout from the cart books the
// whole cart. Book now books only what it stored itself (the items marked
// directBooking): anything else in the cart was put there to be checked out
// later, and booking it with the direct one would charge it now and again
// when it is checked out. What a confirmed checkout takes out of the cart is
// exactly this.
namespace BookedItems {

// A list of its own, in cart order, holding the very records of the cart:
// all of them for a checkout of the whole cart, else those of book now.
RecordList of(const RecordList &cart, bool wholeCart);

} // namespace BookedItems
