// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Wayfinch

// Draws a DateComponent: the date as a heading, a stepper column for each
// date part (no day column in month-year mode), OK and Cancel.
Item {
    id: view

    property DateComponent popUp

    Rectangle {
        anchors.fill: parent
        color: Theme.shadow
        opacity: 0.5
    }
    MouseArea {
        anchors.fill: parent
    }

    Pane {
        objectName: "dateComponent"
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.spacing, 360)
        padding: Theme.spacing + 4
        Material.elevation: 8
        background: Rectangle {
            color: Theme.surface
            radius: Theme.cornerRadius + 4
        }

        ColumnLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: Theme.spacing

            Label {
                objectName: "lblDate"
                Layout.fillWidth: true
                text: view.popUp ? view.popUp.dateString : ""
                font.pixelSize: 20
                font.weight: Font.DemiBold
                color: Theme.textPrimary
                horizontalAlignment: Text.AlignHCenter
            }

            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: Theme.spacing

                DateStepper {
                    visible: view.popUp !== null && view.popUp.mode !== "monthyear"
                    value: view.popUp ? view.popUp.day : ""
                    upName: "btnDayUp"
                    downName: "btnDayDown"
                    upLabel: qsTr("Next day")
                    downLabel: qsTr("Previous day")
                    onUp: view.popUp.dayUp()
                    onDown: view.popUp.dayDown()
                }
                DateStepper {
                    value: view.popUp ? view.popUp.strMoth : ""
                    upName: "btnMonthUp"
                    downName: "btnMonthDown"
                    upLabel: qsTr("Next month")
                    downLabel: qsTr("Previous month")
                    onUp: view.popUp.monthUp()
                    onDown: view.popUp.monthDown()
                }
                DateStepper {
                    value: view.popUp ? view.popUp.year : ""
                    upName: "btnYearUp"
                    downName: "btnYearDown"
                    upLabel: qsTr("Next year")
                    downLabel: qsTr("Previous year")
                    onUp: view.popUp.yearUp()
                    onDown: view.popUp.yearDown()
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.smallSpacing

                Item {
                    Layout.fillWidth: true
                }
                Button {
                    objectName: "btnCancel"
                    text: qsTr("Cancel")
                    flat: true
                    Material.foreground: Theme.primary
                    font.capitalization: Font.MixedCase
                    font.pixelSize: 15
                    onClicked: view.popUp.cancel()
                }
                StyledButton {
                    objectName: "btnOk"
                    text: qsTr("OK")
                    Layout.preferredWidth: 96
                    onClicked: view.popUp.ok()
                }
            }
        }
    }
}
