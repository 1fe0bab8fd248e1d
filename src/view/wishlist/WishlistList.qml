// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import Wayfinch

// The wishlist's rows reach the screen through their list, since a
// delegate cannot see the screen's ids.
ListView {
    property WishlistViewModel wishlist

    reuseItems: true
    ScrollIndicator.vertical: ScrollIndicator {}
}
