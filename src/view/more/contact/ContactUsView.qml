// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Wayfinch

// How to reach the agency: its telephone and e-mail, shown for reading and
// copying, and handed to the dialler or the mail client at a tap.
Screen {
    id: view

    readonly property ContactUsViewModel contact: view.viewModel as ContactUsViewModel

    objectName: "ContactUsView"
    title: qsTr("CONTACT US")

    navigationItems: [
        ToolButton {
            objectName: "btnNavBack"
            icon.source: "qrc:/qt/qml/Wayfinch/images/arrow-back.svg"
            Accessible.name: qsTr("Back")
            icon.color: Theme.chromeInk
            onClicked: view.contact.backClick()
        }
    ]

    background: Rectangle {
        color: Theme.background
    }

    Flickable {
        id: page
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 2 * Theme.spacing
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator {}

        ColumnLayout {
            id: column
            x: (page.width - width) / 2
            y: Theme.spacing
            width: Theme.readingWidthIn(page.width)
            spacing: Theme.spacing

            ColumnLayout {
                Layout.fillWidth: true
                Layout.topMargin: Theme.smallSpacing
                Layout.bottomMargin: Theme.smallSpacing
                spacing: Theme.smallSpacing

                Rectangle {
                    Layout.alignment: Qt.AlignHCenter
                    width: 72
                    height: 72
                    radius: 36
                    color: Qt.alpha(Theme.primary, 0.12)

                    IconImage {
                        anchors.centerIn: parent
                        source: "qrc:/qt/qml/Wayfinch/images/contact.svg"
                        sourceSize.width: 36
                        sourceSize.height: 36
                        color: Theme.primary
                    }
                }
                Label {
                    Layout.fillWidth: true
                    text: qsTr("We're here to help")
                    font.pixelSize: 20
                    font.weight: Font.DemiBold
                    color: Theme.textPrimary
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                }
                Label {
                    Layout.fillWidth: true
                    text: qsTr("Questions about a tour, a pickup or a booking? Our travel team is happy to help.")
                    font.pixelSize: 14
                    color: Theme.textSecondary
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                }
            }

            ContactCard {
                Layout.fillWidth: true
                iconSource: "qrc:/qt/qml/Wayfinch/images/phone.svg"
                caption: qsTr("Telephone")
                value: view.contact ? view.contact.phone : ""
                valueName: "lblPhone"
                actionText: qsTr("Call")
                actionName: "btnCall"
                actionIcon: "qrc:/qt/qml/Wayfinch/images/phone.svg"
                onAction: view.contact.callClick()
            }
            ContactCard {
                Layout.fillWidth: true
                iconSource: "qrc:/qt/qml/Wayfinch/images/mail.svg"
                caption: qsTr("E-mail")
                value: view.contact ? view.contact.email : ""
                valueName: "lblEmail"
                actionText: qsTr("Write an e-mail")
                actionName: "btnEmail"
                actionIcon: "qrc:/qt/qml/Wayfinch/images/mail.svg"
                onAction: view.contact.emailClick()
            }
            Label {
                objectName: "lblVersion"
                Layout.fillWidth: true
                Layout.topMargin: Theme.smallSpacing
                text: qsTr("Wayfinch %1").arg(view.contact ? view.contact.version : "")
                font.pixelSize: 12
                color: Theme.textSecondary
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
