// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import Wayfinch

// The first screen of the Near me, Search, Cart and More tabs: a home button
// before anything the screen adds to the action bar.
Screen {
    id: view

    navigationItems: [
        ToolButton {
            objectName: "btnHome"
            icon.source: "qrc:/qt/qml/Wayfinch/images/home.svg"
            Accessible.name: qsTr("Home")
            icon.color: Theme.chromeInk
            onClicked: view.navigator.goHome()
        }
    ]
}
