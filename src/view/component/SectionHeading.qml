// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Layouts
import Wayfinch

// The heading over a list of tours: the searched place, and how many tours
// the search found when that is known. Plain texts, as the rows it stands
// among are drawn light.
RowLayout {
    id: heading

    property string label
    // "23 tours"; empty shows the label alone.
    property string count

    spacing: Theme.smallSpacing
    Accessible.role: Accessible.Heading
    Accessible.name: heading.count.length > 0 ? heading.label + ", " + heading.count : heading.label

    Text {
        objectName: "lblSection"
        Layout.fillWidth: true
        text: heading.label
        textFormat: Text.PlainText
        maximumLineCount: 1
        elide: Text.ElideRight
        font.pixelSize: 14
        font.weight: Font.DemiBold
        font.letterSpacing: 0.3
        color: Theme.primaryDark
    }
    Text {
        objectName: "lblFound"
        visible: heading.count.length > 0
        text: heading.count
        textFormat: Text.PlainText
        font.pixelSize: 13
        color: Theme.textSecondary
    }
}
