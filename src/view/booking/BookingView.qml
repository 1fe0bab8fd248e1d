// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Wayfinch

// The second booking step: the party and the ages of its children and
// infants. It stays alive under the booking form, counters and ages as left.
Screen {
    id: view

    readonly property BookingViewModel booking: view.viewModel as BookingViewModel

    objectName: "BookingView"
    title: qsTr("BOOKING")
    state: view.booking ? view.booking.currentState : "normal"

    states: [
        State {
            name: "normal"
        },
        State {
            name: "updatedcart"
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
        step: qsTr("Step 2 of 3 · Who is travelling")
        iconSource: "qrc:/qt/qml/Wayfinch/images/group.svg"
    }

    ColumnLayout {
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Theme.pageWidthIn(parent.width)
        spacing: 0

        TravellersList {
            Layout.fillWidth: true
            Layout.fillHeight: true
            booking: view.booking
        }

        StyledButton {
            objectName: "btnNext"
            Layout.fillWidth: true
            Layout.margins: Theme.spacing
            text: qsTr("See price and extras")
            icon.source: "qrc:/qt/qml/Wayfinch/images/chevron-right.svg"
            icon.color: Theme.primaryInk
            onClicked: view.booking.nextClick()
        }
    }
}
