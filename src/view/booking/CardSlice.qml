// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Layouts
import Wayfinch

// A slice of a card cut across, for a card whose rows are the rows of a list:
// the list makes only the rows in sight, and the slices stand together as one
// white block. The top slice carries the card's caption and its rounded top,
// the bottom slice its rounded bottom; the ones between only its sides.
Item {
    id: slice

    property bool opensCard: false
    property bool closesCard: false
    property string caption
    default property alias content: column.data

    readonly property real topPadding: slice.opensCard ? Theme.spacing : Theme.smallSpacing / 2
    readonly property real bottomPadding: slice.closesCard ? Theme.spacing : Theme.smallSpacing / 2

    implicitHeight: column.implicitHeight + slice.topPadding + slice.bottomPadding
    clip: true

    // One rounded block, pushed past the cut edges so that only the slice's
    // own corners show.
    Rectangle {
        x: Theme.spacing
        y: slice.opensCard ? 0 : -radius
        width: slice.width - 2 * Theme.spacing
        height: slice.height + (slice.opensCard ? 0 : radius) + (slice.closesCard ? 0 : radius)
        radius: Theme.cornerRadius
        color: Theme.surface
        border.color: Theme.divider
    }

    ColumnLayout {
        id: column
        x: 2 * Theme.spacing
        y: slice.topPadding
        width: slice.width - 4 * Theme.spacing
        spacing: Theme.smallSpacing

        CardCaption {
            Layout.fillWidth: true
            text: slice.caption
        }
    }
}
