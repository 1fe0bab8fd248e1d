// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// The yardstick: a window of the app's size and style with what any first
// screen has, a tab bar and a line of text.
ApplicationWindow {
    width: 400
    height: 760
    visible: true
    title: "bare"
    Material.theme: Material.Light

    Label {
        anchors.centerIn: parent
        text: "Hello"
        font.pixelSize: 16
    }

    footer: TabBar {
        TabButton { text: "Near me" }
        TabButton { text: "Search" }
        TabButton { text: "Cart" }
        TabButton { text: "More" }
    }
}
