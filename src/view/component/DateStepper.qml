// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Wayfinch

// One column of the date stepper: up, the value, down.
ColumnLayout {
    id: column

    property string value
    property string upName
    property string downName
    // What a screen reader says for the two buttons.
    property string upLabel
    property string downLabel

    signal up()
    signal down()

    spacing: 2

    RoundButton {
        objectName: column.upName
        Accessible.name: column.upLabel
        Layout.alignment: Qt.AlignHCenter
        icon.source: "qrc:/qt/qml/Wayfinch/images/expand-less.svg"
        icon.color: Theme.primary
        icon.width: 28
        icon.height: 28
        flat: true
        onClicked: column.up()
    }
    Rectangle {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 76
        Layout.preferredHeight: 52
        radius: 10
        color: Theme.tint

        Label {
            anchors.centerIn: parent
            text: column.value
            font.pixelSize: 22
            font.weight: Font.DemiBold
            color: Theme.primaryDark
        }
    }
    RoundButton {
        objectName: column.downName
        Accessible.name: column.downLabel
        Layout.alignment: Qt.AlignHCenter
        icon.source: "qrc:/qt/qml/Wayfinch/images/expand-more.svg"
        icon.color: Theme.primary
        icon.width: 28
        icon.height: 28
        flat: true
        onClicked: column.down()
    }
}
