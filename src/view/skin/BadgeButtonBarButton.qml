// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Wayfinch

// A tab button that can carry a badge. Its navigator is the tab's: when that
// navigator has a badgeText, the badge follows it. The first button of the
// bar takes the first-tab skin, every later one the last-tab skin, and the
// skin places the badge for the device's density class.
TabButton {
    id: button

    property QtObject navigator
    readonly property alias badgeText: badge.badgeText
    readonly property alias badgeDisplay: badgeDisplay

    display: AbstractButton.TextUnderIcon
    //: A tab's name for screen readers with the count on its badge: "Cart, 2 items".
    Accessible.name: !badge.shown ? button.text
                     : qsTr("%1, %n item(s)", "", Number(badge.text)).arg(button.text)
    font.pixelSize: 12
    font.capitalization: Font.MixedCase
    icon.width: Theme.iconSize
    icon.height: Theme.iconSize
    icon.color: checked ? Theme.primary : Theme.textSecondary
    Material.foreground: checked ? Theme.primary : Theme.textSecondary

    // Where the keyboard is: a clear ring round the button, as Material's own
    // faint focus tint is hard to see on the bar.
    Rectangle {
        objectName: "focusRing"
        anchors.fill: parent
        anchors.margins: 3
        visible: button.visualFocus
        radius: Theme.cornerRadius
        color: Qt.alpha(Theme.primary, 0.08)
        border.width: 2
        border.color: Theme.primary
    }

    TabBadge {
        id: badge
        navigator: button.navigator
        skin: button.TabBar.index === 0 ? TabBadge.FirstTabSkin : TabBadge.LastTabSkin
        buttonWidth: button.width
        runtimeDensity: DeviceScreen.runtimeDensity
    }

    BadgeDisplay {
        id: badgeDisplay
        objectName: "badge"
        visible: badge.shown
        x: badge.position.x
        y: badge.position.y
        textDisplay.text: badge.text
    }
}
