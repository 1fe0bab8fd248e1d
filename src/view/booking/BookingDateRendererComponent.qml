// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Controls.Material
import QtQuick.Layouts
import Wayfinch

// The content of a date row: the date as the server wrote it, the price, and
// the action button ("Book", or "Req" for a date on request), whose tap counts
// as a tap on the row.
RowLayout {
    id: content

    property string tgl
    property string priceLine
    // "per person" or "per group", after the price.
    property string allocation
    // The booking's own date, under edit.
    property bool chosen
    //: Marks the cart item's own date in the date list.
    readonly property string chosenText: qsTr("Your date")
    property string actionLabel
    property bool requestOnly
    readonly property alias actionButton: btnAction

    signal tapped()

    spacing: 12

    Rectangle {
        Layout.preferredWidth: 40
        Layout.preferredHeight: 40
        radius: 20
        color: content.requestOnly ? Qt.alpha(Theme.accent, 0.14) : Qt.alpha(Theme.primary, 0.12)

        IconImage {
            anchors.centerIn: parent
            source: "qrc:/qt/qml/Wayfinch/images/event.svg"
            sourceSize.width: 22
            sourceSize.height: 22
            color: content.requestOnly ? Theme.orange : Theme.primary
        }
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.smallSpacing

            Label {
                objectName: "lblDate"
                text: content.tgl
                font.pixelSize: 16
                font.weight: Font.DemiBold
                color: Theme.textPrimary
            }
            Label {
                objectName: "lblChosen"
                visible: content.chosen
                text: content.chosenText
                font.pixelSize: 12
                font.weight: Font.DemiBold
                color: Theme.primaryInk
                leftPadding: 8
                rightPadding: 8
                topPadding: 2
                bottomPadding: 2
                background: Rectangle {
                    radius: height / 2
                    color: Theme.primary
                }
            }
            Item {
                Layout.fillWidth: true
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 6

            Label {
                objectName: "lblPrice"
                text: content.priceLine
                font.pixelSize: 14
                color: Theme.textSecondary
            }
            Label {
                objectName: "lblAllocation"
                Layout.fillWidth: true
                visible: content.priceLine.length > 0
                text: content.allocation
                font.pixelSize: 13
                color: Theme.textSecondary
                elide: Text.ElideRight
            }
        }
    }
    StyledButton {
        id: btnAction
        objectName: "btnAction"
        Layout.preferredWidth: 88
        text: content.actionLabel
        styleName: content.requestOnly ? "btnOrange" : ""
        onClicked: content.tapped()
    }
}
