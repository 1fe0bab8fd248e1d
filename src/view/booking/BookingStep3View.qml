// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Wayfinch

// The booking form: the party, the surcharges and the running total, the
// pickup, a meeting point where the pickup asks for one, and a note; then
// book now or add to cart (update while a cart item is edited).
Screen {
    id: view

    readonly property BookingStep3ViewModel booking: view.viewModel as BookingStep3ViewModel

    // What the fields draw while the screen slides out after its view-model
    // has gone (update and close pop it together with the steps under it).
    readonly property InputFieldSearch idleField: InputFieldSearch {}
    readonly property TextAreaSearch idleArea: TextAreaSearch {}

    objectName: "BookingStep3View"
    title: qsTr("BOOKING FORM")
    state: view.booking ? view.booking.currentState : "normal"

    states: [
        State {
            name: "normal"
        },
        State {
            name: "updatedcart"
            PropertyChanges {
                storeActions.visible: false
                btnUpdate.visible: true
            }
        }
    ]

    navigationItems: [
        NavButton {
            objectName: "btnNavBack"
            icon.source: "qrc:/qt/qml/Wayfinch/images/arrow-back.svg"
            Accessible.name: qsTr("Back")
            onClicked: view.booking.backClick()
        }
    ]
    actionItems: [
        NavButton {
            objectName: "btnNavAction"
            icon.source: "qrc:/qt/qml/Wayfinch/images/header-cancel.svg"
            Accessible.name: qsTr("Cancel booking")
            onClicked: view.booking.closeClick()
        }
    ]

    background: Rectangle {
        color: Theme.background
    }

    // A band across the whole screen, its text in line with the cards.
    BookingHeader {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        nama: view.booking ? view.booking.nama : ""
        recap: view.booking ? view.booking.recap : ""
        step: qsTr("Step 3 of 3 · Pickup and extras")
        iconSource: "qrc:/qt/qml/Wayfinch/images/place.svg"
    }

    ColumnLayout {
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Theme.pageWidthIn(parent.width)
        spacing: 0

        BookingFormList {
            Layout.fillWidth: true
            Layout.fillHeight: true
            booking: view.booking
            idleField: view.idleField
            idleArea: view.idleArea
        }

        RowLayout {
            id: storeActions
            Layout.fillWidth: true
            Layout.margins: Theme.spacing
            spacing: Theme.smallSpacing

            StyledButton {
                objectName: "btnAddToCart"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                enabled: view.booking ? view.booking.disabledButton : false
                text: qsTr("Add to cart")
                icon.source: "qrc:/qt/qml/Wayfinch/images/cart-add.svg"
                icon.color: Theme.primaryInk
                onClicked: view.booking.addToCartClick()
            }
            StyledButton {
                objectName: "btnBookNow"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                enabled: view.booking ? view.booking.disabledButton : false
                styleName: "btnOrange"
                text: qsTr("Book now")
                onClicked: view.booking.bookNowClick()
            }
        }
        StyledButton {
            id: btnUpdate
            objectName: "btnUpdate"
            Layout.fillWidth: true
            Layout.margins: Theme.spacing
            visible: false
            text: qsTr("Update cart item")
            onClicked: view.booking.updateClick()
        }
    }
}
