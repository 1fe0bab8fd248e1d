// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Wayfinch

// Draws a ButtonWithIcon: a Material button with its icon before the text.
// States: "white" (default: light, outlined, primary text) and "blue"
// (filled with the primary colour, its ink, a larger icon).
Button {
    id: view

    property ButtonWithIcon control: ButtonWithIcon {}

    property color fillColor: Theme.surface
    property color inkColor: Theme.primary
    property int iconSize: 20

    text: view.control.text
    icon.source: view.control.iconSource
    icon.width: view.iconSize
    icon.height: view.iconSize
    icon.color: view.inkColor
    font.pixelSize: 15
    font.weight: Font.DemiBold
    font.capitalization: Font.MixedCase
    implicitHeight: 52
    // Never "highlighted": Material would then take the text colour from its
    // own idea of the primary colour and draw it dark on our teal.
    flat: false
    Material.background: view.fillColor
    Material.foreground: view.inkColor
    state: "white"

    states: [
        State {
            name: "white"
        },
        State {
            name: "blue"
            PropertyChanges {
                view.fillColor: Theme.primary
                view.inkColor: Theme.primaryInk
                view.iconSize: 22
            }
        }
    ]

    onClicked: view.control.tap()
}
