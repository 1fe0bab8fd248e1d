// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Wayfinch

// The server's confirmation of a booking, and the way out of the checkout.
Screen {
    id: view

    readonly property ConfirmationViewModel confirmation: view.viewModel as ConfirmationViewModel

    objectName: "ConfirmationView"
    title: qsTr("CONFIRMATION")

    background: Rectangle {
        color: Theme.background
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 2 * Theme.spacing
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: column
            x: (flick.width - width) / 2
            y: Theme.spacing * 2
            width: Theme.readingWidthIn(flick.width)
            spacing: Theme.spacing

            Rectangle {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 96
                Layout.preferredHeight: 96
                radius: 48
                color: Qt.alpha(Theme.primary, 0.12)

                IconImage {
                    anchors.centerIn: parent
                    source: "qrc:/qt/qml/Wayfinch/images/check-circle.svg"
                    sourceSize.width: 60
                    sourceSize.height: 60
                    color: Theme.primary
                }
            }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Thank you!")
                font.pixelSize: 22
                font.weight: Font.DemiBold
                color: Theme.textPrimary
            }
            FormCard {
                Layout.fillWidth: true

                Label {
                    id: txtConfirmation
                    objectName: "txtConfirmation"
                    Layout.fillWidth: true
                    text: view.confirmation ? view.confirmation.txtConfirmation : ""
                    textFormat: Text.PlainText
                    font.pixelSize: 15
                    lineHeight: 1.2
                    color: Theme.textPrimary
                    wrapMode: Text.Wrap
                }
            }
            FormCard {
                objectName: "bookedTours"
                Layout.fillWidth: true
                heading: qsTr("Your booking")
                iconSource: "qrc:/qt/qml/Wayfinch/images/booking-ref.svg"
                visible: tourRows.count > 0

                Repeater {
                    id: tourRows
                    model: view.confirmation ? view.confirmation.bookedTours : []

                    // A plain column: its wrapped lines give it its height
                    // once the card's layout has given it its width.
                    delegate: Column {
                        id: tourRow
                        required property var modelData
                        Layout.fillWidth: true
                        spacing: 2

                        StyledName {
                            width: tourRow.width
                            name: tourRow.modelData.name
                            font.pixelSize: 15
                            font.weight: Font.DemiBold
                            color: Theme.textPrimary
                            wrapMode: Text.Wrap
                        }
                        Label {
                            width: tourRow.width
                            text: tourRow.modelData.line
                            font.pixelSize: 13
                            color: Theme.textSecondary
                            wrapMode: Text.Wrap
                        }
                    }
                }
                Label {
                    objectName: "lblBookedTotal"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignRight
                    text: view.confirmation ? view.confirmation.bookedTotal : ""
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                    color: Theme.primary
                }
            }
            ButtonWithIconView {
                objectName: "btnAddToCalendar"
                Layout.fillWidth: true
                visible: view.confirmation ? view.confirmation.canAddToCalendar : false
                control: ButtonWithIcon {
                    text: qsTr("Add to calendar")
                    iconSource: "qrc:/qt/qml/Wayfinch/images/event.svg"
                    onClicked: view.confirmation.addToCalendar()
                }
            }
            ButtonWithIconView {
                objectName: "btnDone"
                Layout.fillWidth: true
                state: "blue"
                control: ButtonWithIcon {
                    text: qsTr("Done")
                    iconSource: "qrc:/qt/qml/Wayfinch/images/check.svg"
                    onClicked: view.confirmation.doneClick()
                }
            }
        }
    }
}
