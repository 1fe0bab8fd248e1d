#pragma once

#include "vo/RecordList.h"

#include <QString>

// Which cart items a checkout books. A checkout from the cart books the
// whole cart. Book now books only what it stored itself (the items marked
// directBooking): anything else in the cart was put there to be checked out
// later, and booking it with the direct one would charge it now and again
// when it is checked out. What a confirmed checkout takes out of the cart is
// exactly this.
namespace BookedItems {

// A list of its own, in cart order, holding the very records of the cart.
RecordList of(const RecordList &cart, const QString &historyBooking);

} // namespace BookedItems
