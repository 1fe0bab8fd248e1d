// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Wayfinch

// Where the traveller is in the checkout: guest, then payment.
RowLayout {
    id: header

    property int step: 1

    spacing: Theme.smallSpacing

    Repeater {
        model: [
            { label: qsTr("Guest"), number: 1, reached: header.step > 0, current: header.step === 1 },
            { label: qsTr("Payment"), number: 2, reached: header.step > 1, current: header.step === 2 },
            { label: qsTr("Done"), number: 3, reached: header.step > 2, current: header.step === 3 }
        ]

        delegate: RowLayout {
            id: stepItem

            required property var modelData
            readonly property bool reached: stepItem.modelData.reached

            Layout.fillWidth: true
            spacing: 6

            Rectangle {
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                radius: 12
                color: stepItem.reached ? Theme.primary : Theme.outline

                Label {
                    anchors.centerIn: parent
                    text: String(stepItem.modelData.number)
                    font.pixelSize: 12
                    font.weight: Font.Bold
                    color: stepItem.reached ? Theme.primaryInk : Theme.textPrimary
                }
            }
            Label {
                Layout.fillWidth: true
                text: stepItem.modelData.label
                font.pixelSize: 13
                font.weight: stepItem.modelData.current ? Font.DemiBold : Font.Normal
                color: stepItem.reached ? Theme.textPrimary : Theme.textSecondary
                elide: Text.ElideRight
            }
        }
    }
}
