// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Wayfinch

// A counter row: caption (and a hint under it), minus, the count and plus.
// The row only forwards the presses; whoever owns the count decides. Minus
// is drawn as plus is, dimmed at the lowest count, where its press is
// refused (and may say why).
RowLayout {
    id: counter

    property string caption
    property string hint
    property int count
    // The count below which minus does not go.
    property int lowest: 0

    signal minusClicked()
    signal plusClicked()

    spacing: Theme.smallSpacing

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 0

        Label {
            Layout.fillWidth: true
            text: counter.caption
            font.pixelSize: 16
            font.weight: Font.DemiBold
            color: Theme.textPrimary
            elide: Text.ElideRight
        }
        Label {
            Layout.fillWidth: true
            visible: text.length > 0
            text: counter.hint
            font.pixelSize: 13
            color: Theme.textSecondary
            // A longer translation takes a second line rather than being cut.
            wrapMode: Text.WordWrap
        }
    }
    RoundButton {
        objectName: "btnMinus"
        Accessible.name: qsTr("%1: one fewer").arg(counter.caption)
        Material.background: Theme.primary
        Material.elevation: 0
        opacity: counter.count > counter.lowest ? 1 : 0.38
        icon.source: "qrc:/qt/qml/Wayfinch/images/remove.svg"
        icon.color: Theme.primaryInk
        onClicked: counter.minusClicked()
    }
    Label {
        objectName: "lblCount"
        Layout.preferredWidth: 36
        horizontalAlignment: Text.AlignHCenter
        text: counter.count
        font.pixelSize: 20
        font.weight: Font.DemiBold
        color: Theme.textPrimary
    }
    RoundButton {
        objectName: "btnPlus"
        Accessible.name: qsTr("%1: one more").arg(counter.caption)
        Material.background: Theme.primary
        Material.elevation: 0
        icon.source: "qrc:/qt/qml/Wayfinch/images/add.svg"
        icon.color: Theme.primaryInk
        onClicked: counter.plusClicked()
    }
}
