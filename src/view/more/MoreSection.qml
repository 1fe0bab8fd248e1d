// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Wayfinch

// A titled group of More entries on one card.
ColumnLayout {
    id: section

    property string heading
    default property alias entries: card.data

    Layout.fillWidth: true
    spacing: Theme.smallSpacing

    Label {
        Layout.fillWidth: true
        Layout.leftMargin: 4
        text: section.heading
        font.pixelSize: 13
        font.weight: Font.DemiBold
        font.letterSpacing: 0.4
        color: Theme.textSecondary
    }
    Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: card.implicitHeight
        radius: Theme.cornerRadius
        color: Theme.surface
        border.width: 1
        border.color: Theme.divider
        clip: true

        ColumnLayout {
            id: card
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: 0
        }
    }
}
