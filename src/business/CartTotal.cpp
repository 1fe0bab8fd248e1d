// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "business/CartTotal.h"

#include "task/ServerApi.h"
#include "vo/CartItem.h"

// Adds up the items' totals and prepares the link for converting them. The sum stays decimal until
// it is read, so 0.1 and 0.2 make 0.3.
DecimalSum CartTotal::sum(const RecordList &cart)
{
    DecimalSum total;
    for (int i = 0; i < cart.size(); ++i)
        total.add(CartItem(cart.recordAt(i)).totalCount());
    return total;
}

double CartTotal::count(const RecordList &cart)
{
    // Turns to double only after the last addition, so rounding happens once and not per item.
    return sum(cart).value();
}

QString CartTotal::localCurrencyLink(const RecordList &cart, const QString &currencyCode, double total)
{
    const RecordList dates = CartItem(cart.recordAt(0)).avability();
    const QString link = AvailabilityDate(dates.recordAt(0)).linklocalcurr();
    if (link.isEmpty())
        return {};
    return ServerApi::localCurrencyLink(link, currencyCode, total);
}
