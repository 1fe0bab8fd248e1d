// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Wayfinch

// A centred picture and message for a screen with nothing to show yet.
ColumnLayout {
    id: state

    property url iconSource
    property string heading
    property string message

    spacing: Theme.smallSpacing

    Rectangle {
        Layout.alignment: Qt.AlignHCenter
        Layout.bottomMargin: Theme.smallSpacing
        width: 88
        height: 88
        radius: 44
        color: Qt.alpha(Theme.primary, 0.12)

        IconImage {
            anchors.centerIn: parent
            source: state.iconSource
            sourceSize.width: 44
            sourceSize.height: 44
            color: Theme.primary
        }
    }
    // The texts take the width the state is given and wrap within it.
    Label {
        Layout.fillWidth: true
        text: state.heading
        font.pixelSize: 20
        font.weight: Font.DemiBold
        color: Theme.textPrimary
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }
    Label {
        Layout.fillWidth: true
        text: state.message
        font.pixelSize: 14
        color: Theme.textSecondary
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }
}
