// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick

// The tour's photo strip; a tapped thumbnail is announced by its position.
ListView {
    signal thumbnailTapped(int index)

    orientation: ListView.Horizontal
    spacing: 8
    reuseItems: true
    boundsBehavior: Flickable.StopAtBounds
}
