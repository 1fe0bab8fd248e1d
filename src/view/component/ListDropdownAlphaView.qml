// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Wayfinch

// Draws a ListDropdownAlpha: light rows straight on a translucent, dark
// backdrop, and a cancel button.
FocusScope {
    id: view

    property ListDropdownAlpha popUp

    Rectangle {
        anchors.fill: parent
        color: Theme.overlayPanel
    }
    MouseArea {
        anchors.fill: parent
    }

    // The rows stand on a solid panel of the backdrop's tone, so that their
    // text never runs over the words of the screen beneath.
    Rectangle {
        anchors.fill: column
        anchors.margins: -Theme.smallSpacing
        radius: Theme.cornerRadius + 4
        color: Qt.alpha(Theme.overlayPanel, 1)
    }

    ColumnLayout {
        id: column
        objectName: "listDropdownAlpha"
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.spacing, 440)
        height: Math.min(parent.height - 6 * Theme.spacing, implicitHeight)
        spacing: Theme.smallSpacing

        Label {
            objectName: "lblTitle"
            Layout.fillWidth: true
            Layout.leftMargin: 20
            visible: text.length > 0
            text: view.popUp ? view.popUp.title : ""
            font.pixelSize: 20
            font.weight: Font.DemiBold
            color: Theme.photoInk
        }

        PickerList {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: contentHeight
            lightText: true
            picker: view.popUp
            // Opened from the keyboard, the arrows and Enter work at once.
            focus: true
        }

        Button {
            objectName: "btnCancel"
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Cancel")
            flat: true
            Material.foreground: Theme.photoInk
            font.capitalization: Font.MixedCase
            font.pixelSize: 15
            onClicked: view.popUp.cancel()
        }
    }
}
