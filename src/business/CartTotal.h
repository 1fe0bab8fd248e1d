// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "vo/DecimalSum.h"
#include "vo/RecordList.h"

#include <QString>

// The cart's arithmetic for the cart screen.
class CartTotal
{
public:
    // The sum of every item's totalCount, added as decimals; a digit text
    // counts as its number (150 and "250.5" make 400.5).
    static DecimalSum sum(const RecordList &cart);
    static double count(const RecordList &cart);

    // The conversion of `total` into the agency's local currency: the
    // linklocalcurr of the first availability entry of the first cart item,
    // with the display currency's code after "&curr=" and the total after
    // "&price=". A null string when there is nothing to convert with: an
    // empty cart, a first item without availability entries, or a link
    // lacking either key; the screen then sends nothing.
    static QString localCurrencyLink(const RecordList &cart, const QString &currencyCode, double total);
};
