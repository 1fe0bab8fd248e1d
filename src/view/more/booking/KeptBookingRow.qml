// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Wayfinch

// One booking kept on this device: its reference, what was booked, the total
// and when, with buttons that add it to the calendar and forget it here. A tap
// on the row opens it.
ItemDelegate {
    id: row

    required property int index
    required property string reference
    required property string email
    required property list<string> lines
    required property string total
    required property string confirmed

    signal openBooking(int row)
    signal removeBooking(int row)
    signal addToCalendar(int row)

    objectName: "row"
    padding: 12
    rightPadding: 4

    background: Rectangle {
        radius: Theme.cornerRadius
        color: row.pressed ? Qt.alpha(Theme.primary, 0.06) : Theme.surface
        // The drawn card replaces the style's focus highlight, so it shows
        // where the keyboard is itself.
        border.width: row.visualFocus ? 2 : 1
        border.color: row.visualFocus ? Theme.primary : Theme.divider
    }

    onClicked: row.openBooking(row.index)
    // A delegate takes no keyboard focus of its own; this row is a button.
    focusPolicy: Qt.StrongFocus
    Accessible.name: qsTr("Booking %1").arg(row.reference)

    contentItem: RowLayout {
        spacing: 12

        Rectangle {
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            radius: 20
            color: Qt.alpha(Theme.primary, 0.12)

            IconImage {
                anchors.centerIn: parent
                source: "qrc:/qt/qml/Wayfinch/images/booking-ref.svg"
                sourceSize.width: 22
                sourceSize.height: 22
                color: Theme.primary
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.smallSpacing

                Label {
                    objectName: "lblReference"
                    Layout.fillWidth: true
                    text: row.reference
                    textFormat: Text.PlainText
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                    color: Theme.textPrimary
                    elide: Text.ElideRight
                }
                Label {
                    objectName: "lblTotal"
                    text: row.total
                    font.pixelSize: 15
                    font.weight: Font.Bold
                    color: Theme.primaryDark
                }
            }
            Repeater {
                model: row.lines

                delegate: Label {
                    required property string modelData
                    objectName: "lblTour"
                    Layout.fillWidth: true
                    text: modelData
                    textFormat: Text.PlainText
                    font.pixelSize: 13
                    color: Theme.textPrimary
                    elide: Text.ElideRight
                }
            }
            Label {
                objectName: "lblConfirmed"
                Layout.fillWidth: true
                visible: row.confirmed !== ""
                text: qsTr("Booked %1").arg(row.confirmed)
                font.pixelSize: 12
                color: Theme.textSecondary
                elide: Text.ElideRight
            }
        }
        ToolButton {
            objectName: "btnAddToCalendar"
            Layout.alignment: Qt.AlignTop
            icon.source: "qrc:/qt/qml/Wayfinch/images/event.svg"
            Accessible.name: qsTr("Add to calendar")
            icon.color: Theme.textSecondary
            onClicked: row.addToCalendar(row.index)
        }
        ToolButton {
            objectName: "btnRemove"
            Layout.alignment: Qt.AlignTop
            icon.source: "qrc:/qt/qml/Wayfinch/images/delete.svg"
            Accessible.name: qsTr("Remove booking")
            icon.color: Theme.textSecondary
            onClicked: row.removeBooking(row.index)
        }
    }
}
