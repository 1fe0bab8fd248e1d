/*
 * Adds up the cart and builds the link for converting an amount, leaving the request to the
 * caller.
 */
#include "business/CartTotal.h"

#include "task/ServerApi.h"
#include "vo/CartItem.h"

double CartTotal::count(const RecordList &cart)
{
    double total = 0;
    for (int i = 0; i < cart.size(); ++i)
        total += CartItem(cart.recordAt(i)).totalCount();
    return total;
}

QString CartTotal::localCurrencyLink(const RecordList &cart, const QString &currencyCode, double total)
{
    // Sizes are not checked here; an empty cart or list has to surface as an empty link below.
    const RecordList dates = CartItem(cart.recordAt(0)).avability();
    const QString link = AvailabilityDate(dates.recordAt(0)).linklocalcurr();
    if (link.isEmpty())
        return {};
    return ServerApi::localCurrencyLink(link, currencyCode, total);
}
