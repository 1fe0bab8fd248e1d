// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Wayfinch

// The request by e-mail: the tour and the date, three counters, send and
// cancel. Send hands the mail to the mail client and leaves the form open.
Item {
    id: view

    property FormEmailContent popUp

    Rectangle {
        anchors.fill: parent
        color: Theme.shadow
        opacity: 0.5
    }
    // The backdrop keeps taps away from the screen underneath.
    MouseArea {
        anchors.fill: parent
    }

    Pane {
        objectName: "formEmailContent"
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.spacing, 420)
        padding: Theme.spacing + 4
        Material.elevation: 8
        background: Rectangle {
            color: Theme.surface
            radius: Theme.cornerRadius + 4
        }

        ColumnLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: Theme.smallSpacing

            Label {
                Layout.fillWidth: true
                text: qsTr("Request this date")
                font.pixelSize: 20
                font.weight: Font.DemiBold
                color: Theme.textPrimary
            }
            Label {
                Layout.fillWidth: true
                text: qsTr("Send request opens your mail app with the request written, ready for you to send.")
                font.pixelSize: 14
                color: Theme.textSecondary
                wrapMode: Text.WordWrap
            }

            FieldCaption {
                text: qsTr("Tour")
            }
            StyledName {
                objectName: "txtName"
                Layout.fillWidth: true
                name: view.popUp ? view.popUp.txtName : ""
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font.pixelSize: 16
                color: Theme.textPrimary
            }
            FieldCaption {
                text: qsTr("Date")
            }
            Label {
                objectName: "txtTanggal"
                Layout.fillWidth: true
                text: view.popUp ? view.popUp.txtTanggal : ""
                font.pixelSize: 16
                color: Theme.textPrimary
            }

            FieldCaption {
                text: qsTr("Travellers")
            }
            PaxCounter {
                objectName: "adults"
                Layout.fillWidth: true
                caption: qsTr("Adults")
                count: view.popUp ? view.popUp.adults : 0
                lowest: 1
                onMinusClicked: view.popUp.minus("adults")
                onPlusClicked: view.popUp.plus("adults")
            }
            PaxCounter {
                objectName: "children"
                Layout.fillWidth: true
                caption: qsTr("Children")
                count: view.popUp ? view.popUp.children : 0
                onMinusClicked: view.popUp.minus("children")
                onPlusClicked: view.popUp.plus("children")
            }
            PaxCounter {
                objectName: "infants"
                Layout.fillWidth: true
                caption: qsTr("Infants")
                count: view.popUp ? view.popUp.infants : 0
                onMinusClicked: view.popUp.minus("infants")
                onPlusClicked: view.popUp.plus("infants")
            }

            // After the hand-off the request waits in the mail app, not here.
            Label {
                objectName: "lblHandOff"
                Layout.fillWidth: true
                visible: text.length > 0
                text: !view.popUp || view.popUp.handOff === "" ? ""
                      : view.popUp.handOff === "handed" ? qsTr("Your mail app has the request. Send it from there.")
                                                        : qsTr("No mail app could take the request. Call or write to the tour operator instead.")
                font.pixelSize: 14
                font.weight: Font.DemiBold
                color: view.popUp && view.popUp.handOff === "handed" ? Theme.primaryDark : Theme.orange
                wrapMode: Text.WordWrap
                Accessible.role: Accessible.AlertMessage
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: Theme.smallSpacing
                spacing: Theme.smallSpacing

                Button {
                    objectName: "btnCancel"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: view.popUp && view.popUp.handOff === "handed" ? qsTr("Close") : qsTr("Cancel")
                    flat: true
                    Material.foreground: Theme.primary
                    onClicked: view.popUp.cancel()
                }
                StyledButton {
                    objectName: "btnSend"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: qsTr("Send request")
                    icon.source: "qrc:/qt/qml/Wayfinch/images/send.svg"
                    icon.color: Theme.primaryInk
                    onClicked: view.popUp.send()
                }
            }
        }
    }
}
