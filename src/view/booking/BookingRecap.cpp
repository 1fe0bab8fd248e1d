// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/booking/BookingRecap.h"

#include "view/booking/PaxCaption.h"
#include "view/component/PriceText.h"
#include "vo/TravellerGroup.h"

#include <QCoreApplication>
#include <QStringList>

namespace BookingRecap {

QString allocation(const AvailabilityDate &date)
{
    return date.typeAllocation() == u"PP" ? QCoreApplication::translate("BookingRecap", "per person")
                                           //: A price charged once for the whole party.
                                           : QCoreApplication::translate("BookingRecap", "per group");
}

QString unitPrice(const AvailabilityDate &date, const QString &currencyCode)
{
    //: A date's price and what it is charged for: "IDR 920,000 per group".
    return QCoreApplication::translate("BookingRecap", "%1 %2", "price")
        .arg(PriceText::withCurrency(currencyCode, date.price()), allocation(date));
}

QString party(const RecordList &travelers)
{
    QStringList groups;
    for (int i = 0; i < travelers.size(); ++i) {
        const TravellerGroup group(travelers.recordAt(i));
        if (group.count() > 0)
            //: One travelling group in a booking's recap: "Adults 2".
            groups << QCoreApplication::translate("BookingRecap", "%1 %2", "group")
                          .arg(PaxCaption::shown(group.code(), group.label()))
                          .arg(group.count());
    }
    return groups.join(QStringLiteral(", "));
}

QString line(const CartItem &item, const QString &currencyCode, Party shown)
{
    const AvailabilityDate date = item.date();
    if (date.isNull() || date.tgl().isEmpty())
        return QString();
    QStringList parts{date.tgl()};
    const QString people = shown == Party::Shown ? party(item.travelers()) : QString();
    if (!people.isEmpty())
        parts << people;
    parts << unitPrice(date, currencyCode);
    return parts.join(QStringLiteral(" · "));
}

} // namespace BookingRecap
