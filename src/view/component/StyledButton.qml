// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Controls.Material
import Wayfinch

// A button that takes one of the app's named styles.
Button {
    id: button

    // "btnOrange": filled orange; anything else: the app's primary colour.
    property string styleName

    // Filled by its own skin rather than "highlighted": Material would take
    // the text colour from its own idea of the primary colour and draw it
    // dark on our teal, and grey out a disabled one.
    font.pixelSize: 15
    font.capitalization: Font.MixedCase
    font.weight: Font.DemiBold
    topInset: 0
    bottomInset: 0
    Material.foreground: styleName === "btnOrange" ? Theme.orangeInk : Theme.primaryInk
    icon.color: button.Material.foreground

    // The label keeps its ink in every state; only the skin's strength changes.
    contentItem: IconLabel {
        spacing: button.spacing
        mirrored: button.mirrored
        display: button.display
        icon: button.icon
        text: button.text
        font: button.font
        color: button.Material.foreground
    }

    background: SolidButtonSkin {
        button: button
        fill: button.styleName === "btnOrange" ? Theme.orange : Theme.primary
    }
}
