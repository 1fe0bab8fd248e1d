// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import Wayfinch

// The badge over a tab button: an 18 by 18 round mark holding a short text.
// A text too long for the round mark stretches it into a pill.
Item {
    id: display

    property alias textDisplay: textDisplay

    width: Math.max(18, textDisplay.implicitWidth + 8)
    height: 18

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Theme.badge
    }

    Label {
        id: textDisplay
        objectName: "badgeText"
        anchors.centerIn: parent
        color: Theme.badgeInk
        font.pixelSize: 12
        font.bold: true
    }
}
