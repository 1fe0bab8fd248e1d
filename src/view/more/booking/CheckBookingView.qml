// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Wayfinch

// Finds a booking by its reference and the e-mail address given at booking.
// The bookings made on this device are listed above the form, one tap each.
Screen {
    id: view

    readonly property CheckBookingViewModel form: view.viewModel as CheckBookingViewModel

    // What the fields draw while the screen slides out after its view-model has gone.
    readonly property InputFieldSearch idleField: InputFieldSearch {}

    objectName: "CheckBookingView"
    title: qsTr("CHECK YOUR BOOKING")

    navigationItems: [
        ToolButton {
            objectName: "btnNavBack"
            icon.source: "qrc:/qt/qml/Wayfinch/images/arrow-back.svg"
            Accessible.name: qsTr("Back")
            icon.color: Theme.chromeInk
            onClicked: view.form.backClick()
        }
    ]

    background: Rectangle {
        color: Theme.background
    }

    Flickable {
        id: flick
        objectName: "form"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 2 * Theme.spacing
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator {}

        ColumnLayout {
            id: column
            x: (flick.width - width) / 2
            y: Theme.spacing
            width: Theme.readingWidthIn(flick.width)
            spacing: Theme.spacing

            ColumnLayout {
                objectName: "myBookings"
                Layout.fillWidth: true
                spacing: Theme.smallSpacing
                visible: bookings.count > 0

                Label {
                    Layout.fillWidth: true
                    text: qsTr("Your bookings on this device")
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                    color: Theme.textPrimary
                }
                Repeater {
                    id: bookings
                    model: view.form ? view.form.myBookings : null

                    delegate: KeptBookingRow {
                        Layout.fillWidth: true
                        onOpenBooking: row => view.form.openBooking(row)
                        onRemoveBooking: row => view.form.removeBooking(row)
                        onAddToCalendar: row => view.form.addToCalendar(row)
                    }
                }
            }

            FormCard {
                Layout.fillWidth: true
                heading: qsTr("Find a booking")
                subheading: qsTr("Enter the booking reference from your confirmation and the e-mail address you booked with.")
                iconSource: "qrc:/qt/qml/Wayfinch/images/search.svg"

                FieldCaption {
                    text: qsTr("Booking reference")
                }
                InputFieldSearchView {
                    objectName: "txtCode"
                    Layout.fillWidth: true
                    control: view.form ? view.form.txtCode : view.idleField
                }
                FieldCaption {
                    text: qsTr("E-mail address")
                }
                InputFieldSearchView {
                    objectName: "txtEmail"
                    Layout.fillWidth: true
                    control: view.form ? view.form.txtEmail : view.idleField
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 12

                ButtonWithIconView {
                    objectName: "btnReset"
                    Layout.preferredWidth: 1
                    Layout.fillWidth: true
                    control: ButtonWithIcon {
                        text: qsTr("Reset")
                        iconSource: "qrc:/qt/qml/Wayfinch/images/clear.svg"
                        onClicked: view.form.resetClick()
                    }
                }
                ButtonWithIconView {
                    objectName: "btnCheck"
                    Layout.preferredWidth: 2
                    Layout.fillWidth: true
                    state: "blue"
                    // Looks ready only when it would send; a tap otherwise does nothing.
                    opacity: view.form && view.form.canCheck ? 1 : 0.5
                    control: ButtonWithIcon {
                        text: qsTr("Check booking")
                        iconSource: "qrc:/qt/qml/Wayfinch/images/search.svg"
                        onClicked: view.form.checkClick()
                    }
                }
            }
        }
    }
}
