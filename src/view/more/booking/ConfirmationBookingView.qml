// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Wayfinch

// What the look-up found, one page an entry with a dot each, and the resend
// of the voucher. An answer with no entries says so; the resend stays.
Screen {
    id: view

    readonly property ConfirmationBookingViewModel result: view.viewModel as ConfirmationBookingViewModel

    objectName: "ConfirmationBookingView"
    title: qsTr("CONFIRMATION")

    navigationItems: [
        ToolButton {
            objectName: "btnNavBack"
            icon.source: "qrc:/qt/qml/Wayfinch/images/arrow-back.svg"
            Accessible.name: qsTr("Back")
            icon.color: Theme.chromeInk
            onClicked: view.result.backClick()
        }
    ]

    actionItems: [
        ToolButton {
            objectName: "btnRefresh"
            visible: view.result ? view.result.isKept : false
            icon.source: "qrc:/qt/qml/Wayfinch/images/refresh.svg"
            Accessible.name: qsTr("Refresh")
            icon.color: Theme.chromeInk
            onClicked: view.result.refresh()
        }
    ]

    background: Rectangle {
        color: Theme.background
    }

    ColumnLayout {
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Theme.pageWidthIn(parent.width)
        spacing: 0

        RowLayout {
            objectName: "lookupHeader"
            Layout.fillWidth: true
            Layout.leftMargin: Theme.spacing
            Layout.rightMargin: Theme.spacing
            Layout.topMargin: Theme.spacing
            spacing: 12

            Rectangle {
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
                spacing: 0

                Label {
                    objectName: "lblCode"
                    Layout.fillWidth: true
                    text: view.result ? view.result.code : ""
                    textFormat: Text.PlainText
                    font.pixelSize: 17
                    font.weight: Font.DemiBold
                    color: Theme.textPrimary
                    elide: Text.ElideRight
                }
                Label {
                    objectName: "lblEmail"
                    Layout.fillWidth: true
                    text: view.result ? view.result.email : ""
                    textFormat: Text.PlainText
                    font.pixelSize: 13
                    color: Theme.textSecondary
                    elide: Text.ElideRight
                }
            }
            Label {
                objectName: "lblCount"
                visible: pagedList.count > 1
                text: qsTr("%1 of %2").arg(pagedList.currentIndex + 1).arg(pagedList.count)
                font.pixelSize: 13
                color: Theme.textSecondary
            }
        }

        SavedCopyNote {
            savedAt: view.result ? view.result.savedAt : new Date(NaN)
            wording: qsTr("Saved %1")
        }

        PagedList {
            id: pagedList
            objectName: "pagedList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: pagedList.count > 0
            model: view.result ? view.result.dataList : null

            delegate: ConfirmationBookingRenderer {
                width: ListView.view.width
                height: ListView.view.height
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: pagedList.count === 0

            FormCard {
                objectName: "noBooking"
                anchors.centerIn: parent
                width: Theme.readingWidthIn(parent.width)

                EmptyState {
                    Layout.fillWidth: true
                    Layout.topMargin: Theme.smallSpacing
                    Layout.bottomMargin: Theme.smallSpacing
                    iconSource: "qrc:/qt/qml/Wayfinch/images/search.svg"
                    heading: view.result ? view.result.notFound : ""
                    message: qsTr("Check the reference on your confirmation and the e-mail address you booked with.")
                }
            }
        }

        ButtonWithIconView {
            objectName: "btnResend"
            Layout.fillWidth: true
            Layout.margins: Theme.spacing
            Layout.topMargin: Theme.smallSpacing
            state: "blue"
            control: ButtonWithIcon {
                text: qsTr("Send the voucher again")
                iconSource: "qrc:/qt/qml/Wayfinch/images/send.svg"
                onClicked: view.result.resendClick()
            }
        }
    }
}
