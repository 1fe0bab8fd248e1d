// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

class Navigator;

// Where a checkout began, as its own screens find it on their stack: the
// screen under the checkout's first one (the guest form, or a payment pushed
// alone). A checkout on the Cart tab and a direct booking on another tab
// each know their own start, which one application-wide flag, rewritten by
// whichever checkout started last, could not tell apart.
class CheckoutStart
{
public:
    // The checkout whose screen stands at index on that stack.
    static CheckoutStart of(const Navigator *navigator, int index);

    // The whole cart is being checked out.
    bool fromCart() const { return m_fromCart; }
    // A tour found near the device is being booked at once.
    bool foundNearMe() const { return m_foundNearMe; }

private:
    bool m_fromCart = false;
    bool m_foundNearMe = false;
};
