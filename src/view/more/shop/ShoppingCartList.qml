// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import Wayfinch

// The cart's list: its rows reach the cart through it, as the result rows
// reach theirs, since a delegate cannot see the screen's ids.
ListView {
    property ShoppingCartViewModel cart
}
