// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Wayfinch

// One entry of the look-up's answer: an opaque white card at least 70 high
// whose labels follow the entry, scrollable when they are taller than it.
Item {
    id: row

    // The lookup entry, a record handle the component reads in C++.
    required property var entry

    objectName: "row"
    implicitHeight: Math.max(70, column.implicitHeight + 2 * Theme.spacing)

    ConfirmationBookingRendererComponent {
        id: content
        data: row.entry
    }

    Rectangle {
        id: card
        anchors.fill: parent
        anchors.margins: Theme.spacing
        anchors.bottomMargin: Theme.smallSpacing
        radius: Theme.cornerRadius
        color: Theme.surface
        border.color: Qt.alpha(Theme.textPrimary, 0.08)

        Flickable {
            id: scroller
            anchors.fill: parent
            contentWidth: width
            contentHeight: column.implicitHeight + 2 * Theme.spacing
            boundsBehavior: Flickable.StopAtBounds
            flickableDirection: Flickable.VerticalFlick
            clip: true
            ScrollIndicator.vertical: ScrollIndicator {}

            ColumnLayout {
                id: column
                x: Theme.spacing
                y: Theme.spacing
                width: scroller.width - 2 * Theme.spacing
                spacing: 12

                Label {
                    id: lblStatus
                    objectName: "lblStatus"
                    Layout.alignment: Qt.AlignLeft
                    visible: text !== ""
                    text: content.lblStatus
                    textFormat: Text.PlainText
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                    font.letterSpacing: 0.6
                    font.capitalization: Font.AllUppercase
                    color: content.confirmed ? Theme.primaryDark : Theme.orange
                    leftPadding: 10
                    rightPadding: 10
                    topPadding: 4
                    bottomPadding: 4
                    background: Rectangle {
                        radius: height / 2
                        color: content.confirmed ? Qt.alpha(Theme.primary, 0.12) : Qt.alpha(Theme.orange, 0.14)
                    }
                }
                StyledName {
                    id: lblTour
                    objectName: "lblTour"
                    Layout.fillWidth: true
                    name: content.lblTour
                    font.pixelSize: 19
                    font.weight: Font.DemiBold
                    color: Theme.textPrimary
                    wrapMode: Text.WordWrap
                }
                Rectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 1
                    color: Theme.divider
                }

                component Fact: RowLayout {
                    id: fact

                    property url iconSource
                    property string caption
                    property string value
                    property alias valueObjectName: valueLabel.objectName

                    Layout.fillWidth: true
                    spacing: 12
                    visible: fact.value !== ""

                    IconImage {
                        Layout.alignment: Qt.AlignTop
                        source: fact.iconSource
                        sourceSize.width: 20
                        sourceSize.height: 20
                        color: Theme.primary
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 1

                        Label {
                            Layout.fillWidth: true
                            text: fact.caption
                            font.pixelSize: 12
                            font.weight: Font.DemiBold
                            font.letterSpacing: 0.4
                            color: Theme.textSecondary
                        }
                        Label {
                            id: valueLabel
                            Layout.fillWidth: true
                            text: fact.value
                            textFormat: Text.PlainText
                            font.pixelSize: 15
                            color: Theme.textPrimary
                            wrapMode: Text.WordWrap
                        }
                    }
                }

                Fact {
                    iconSource: "qrc:/qt/qml/Wayfinch/images/event.svg"
                    caption: qsTr("Date")
                    value: content.lblDate
                    valueObjectName: "lblDate"
                }
                Fact {
                    iconSource: "qrc:/qt/qml/Wayfinch/images/group.svg"
                    caption: qsTr("Travellers")
                    value: content.lblPax
                    valueObjectName: "lblPax"
                }
                Fact {
                    iconSource: "qrc:/qt/qml/Wayfinch/images/place.svg"
                    caption: qsTr("Pickup")
                    value: content.lblPickup
                    valueObjectName: "lblPickup"
                }
                Fact {
                    iconSource: "qrc:/qt/qml/Wayfinch/images/payment.svg"
                    caption: qsTr("Total")
                    value: content.lblTotal
                    valueObjectName: "lblTotal"
                }
            }
        }
    }
}
