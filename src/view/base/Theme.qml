// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

pragma Singleton
import QtQuick

// The app's one palette and its sizes, so every screen looks alike. Every
// colour comes in a light and a dark value; `dark` is set by the window from
// the traveller's theme and the device's own preference. Each text colour
// keeps 4.5:1 against the backgrounds it is drawn on, in both themes (the
// palette test reads these values).
QtObject {
    property bool dark: false

    // A colour's "Ink" is the text and icons drawn on it.

    // The brand's teal: filled buttons and, as text, links and headings.
    readonly property color primary: dark ? "#80CBC4" : "#00796B"
    readonly property color primaryInk: dark ? "#00201C" : "#FFFFFF"
    // Emphasised text: names, totals and section titles.
    readonly property color primaryDark: dark ? "#B2DFDB" : "#004D40"
    // Controls' accent (check marks, focus lines) and dates that stand out.
    readonly property color accent: dark ? "#FFB74D" : "#B45309"
    // Prices and the orange call-to-action buttons.
    readonly property color orange: dark ? "#FFB74D" : "#B84D00"
    readonly property color orangeInk: dark ? "#2A1800" : "#FFFFFF"
    // The action bars.
    readonly property color chrome: dark ? "#1F3532" : "#00796B"
    readonly property color chromeInk: dark ? "#E6EEEC" : "#FFFFFF"

    readonly property color background: dark ? "#121A19" : "#F5F7F6"
    readonly property color surface: dark ? "#1C2624" : "#FFFFFF"
    // Every other row of a long list, and a surface being pressed.
    readonly property color surfaceAlt: dark ? "#212D2B" : "#FBFCFC"
    readonly property color pressed: dark ? "#263331" : "#F2F4F4"
    // The row the traveller has chosen.
    readonly property color selection: dark ? "#1E3B37" : "#E0F2F1"
    // A quiet teal wash behind fields and steppers.
    readonly property color tint: dark ? "#1A302D" : "#E3F2F0"
    readonly property color textPrimary: dark ? "#E6EEEC" : "#1D2B28"
    readonly property color textSecondary: dark ? "#A9B8B5" : "#5F6F6B"
    // Icons of controls that cannot be used now.
    readonly property color disabled: dark ? "#4F5E5B" : "#B8C4C1"
    // Hairlines between rows and around cards.
    readonly property color divider: dark ? "#2E3B39" : "#E3E8E7"
    // The frame of a text field; a step not yet reached.
    readonly property color outline: dark ? "#5A6B68" : "#C7D1CF"
    // Actions that take something away (removing a cart item).
    readonly property color danger: dark ? "#FF8A65" : "#BF360C"
    // The cart badge.
    readonly property color badge: "#BF360C"
    readonly property color badgeInk: "#FFFFFF"

    // What lies over pictures and behind pop-ups reads the same in both
    // themes: light text on a darkened photo, a dimmed screen under a pop-up.
    readonly property color photoInk: "#FFFFFF"
    // Shadows and dimming, at the opacity each use gives it.
    readonly property color shadow: "#000000"
    // Under the page dots, whose other dots are black at a quarter strength
    // in both themes: a light pill lets them show on the dark ground.
    readonly property color dotsBacking: dark ? Qt.rgba(0.9, 0.93, 0.92, 0.7) : "transparent"
    // The current page's dot, deep enough to stand out on that pill.
    readonly property color currentDot: dark ? "#00695C" : "#00796B"
    readonly property color photoShade: Qt.rgba(0, 0, 0, 0.45)
    readonly property color scrim: Qt.rgba(0, 0, 0, 0.5)
    // The photo gallery and the camera are dark rooms in both themes.
    readonly property color darkRoom: "#101414"
    // The full-screen picker drawn over the search form.
    readonly property color overlayPanel: Qt.rgba(0.04, 0.18, 0.16, 0.94)

    readonly property int spacing: 16
    readonly property int smallSpacing: 8
    readonly property int cornerRadius: 12
    readonly property int iconSize: 24
    // The least a finger needs to hit a control.
    readonly property int touchTarget: 48

    // Width classes. From `wideWidth` a screen has room for two columns of
    // cards and its gallery beside its text, from `widerWidth` for three
    // columns; forms and single lists keep to `readingWidth`, so that a field
    // or a line of text never runs across a whole tablet.
    readonly property int wideWidth: 600
    readonly property int widerWidth: 900
    readonly property int readingWidth: 640

    function columnsFor(width: real): int {
        return width >= widerWidth ? 3 : width >= wideWidth ? 2 : 1;
    }

    // The width of a centred column in `width`, with the usual margins.
    function readingWidthIn(width: real): real {
        return Math.max(0, Math.min(width - 2 * spacing, readingWidth));
    }

    // The width of a centred column whose rows keep their own margins.
    function pageWidthIn(width: real): real {
        return Math.min(width, readingWidth + 2 * spacing);
    }
}
