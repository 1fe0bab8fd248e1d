// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/checkout/CheckoutStart.h"

#include "view/base/Navigator.h"
#include "view/base/ScreenNames.h"
#include "vo/CartItem.h"

namespace {
bool isCheckoutScreen(const QString &screen)
{
    return screen == ScreenNames::BookingFormView || screen == ScreenNames::PaymentView
        || screen == ScreenNames::ConfirmationView;
}
}

CheckoutStart CheckoutStart::of(const Navigator *navigator, int index)
{
    CheckoutStart start;
    if (!navigator)
        return start;
    int below = index;
    while (below >= 0 && isCheckoutScreen(navigator->screenAt(below)))
        --below;
    if (below < 0)
        return start;
    start.m_fromCart = navigator->screenAt(below) == ScreenNames::ShoppingCartView;
    // A booking made at once is the record its last step was handed.
    start.m_foundNearMe = !start.m_fromCart && CartItem(navigator->dataAt(below).value<Record>()).isNearme();
    return start;
}
