// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Wayfinch

// The first booking step: the tour's dates month by month. It stays alive
// under the later steps, so coming back shows the month and list as left.
Screen {
    id: view

    readonly property BookingStep2ViewModel booking: view.viewModel as BookingStep2ViewModel

    objectName: "BookingStep2View"
    title: qsTr("BOOKING")
    state: view.booking ? view.booking.currentState : "normal"

    states: [
        State {
            name: "normal"
        },
        State {
            name: "updatedcart"
            PropertyChanges {
                btnContinue.visible: true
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
        step: qsTr("Step 1 of 3 · Choose a date")
        iconSource: "qrc:/qt/qml/Wayfinch/images/event.svg"
    }

    ColumnLayout {
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Theme.pageWidthIn(parent.width)
        spacing: 0

        // The month heading between the previous and next controls.
        Pane {
            Layout.fillWidth: true
            padding: 4
            background: Rectangle {
                color: Theme.surface
            }

            RowLayout {
                anchors.left: parent.left
                anchors.right: parent.right

                RoundButton {
                    objectName: "btnPrevMonth"
                    flat: true
                    enabled: view.booking ? view.booking.canGoBack : false
                    icon.source: "qrc:/qt/qml/Wayfinch/images/chevron-left.svg"
                    Accessible.name: qsTr("Previous month")
                    icon.color: enabled ? Theme.primary : Theme.disabled
                    onClicked: view.booking.prevMonthClick()
                }
                Label {
                    objectName: "dateLabel"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: view.booking ? view.booking.dateLabel : ""
                    font.pixelSize: 18
                    font.weight: Font.DemiBold
                    color: Theme.primaryDark
                }
                RoundButton {
                    objectName: "btnNextMonth"
                    flat: true
                    enabled: view.booking ? view.booking.canChangeMonth : false
                    icon.source: "qrc:/qt/qml/Wayfinch/images/chevron-right.svg"
                    Accessible.name: qsTr("Next month")
                    icon.color: enabled ? Theme.primary : Theme.disabled
                    onClicked: view.booking.nextMonthClick()
                }
            }
        }

        ListView {
            id: dateList
            objectName: "dateList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: Theme.smallSpacing
            clip: true
            visible: count > 0
            reuseItems: true
            model: view.booking ? view.booking.rows : []
            ScrollIndicator.vertical: ScrollIndicator {}

            delegate: BookingDateRenderer {
                booking: view.booking
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: dateList.count === 0

            EmptyState {
                objectName: "noData"
                anchors.centerIn: parent
                width: Math.min(parent.width - 4 * Theme.spacing, 420)
                iconSource: "qrc:/qt/qml/Wayfinch/images/date-range.svg"
                heading: qsTr("No dates this month")
                message: qsTr("Try the next month.")
            }
        }

        StyledButton {
            id: btnContinue
            objectName: "btnContinue"
            Layout.fillWidth: true
            Layout.margins: Theme.spacing
            visible: false
            text: qsTr("Continue with this date")
            onClicked: view.booking.continueClick()
        }
    }
}
