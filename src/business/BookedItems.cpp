#include "business/BookedItems.h"

#include "model/ModelLocator.h"
#include "vo/CartItem.h"

namespace BookedItems {

RecordList of(const RecordList &cart, const QString &historyBooking)
{
    const bool wholeCart = historyBooking == ModelLocator::FROM_CART;
    RecordList items = RecordList::create();
    for (int i = 0; i < cart.size(); ++i) {
        const Record item = cart.recordAt(i);
        if (wholeCart || CartItem(item).directBooking())
            items.append(item);
    }
    return items;
}

} // namespace BookedItems
