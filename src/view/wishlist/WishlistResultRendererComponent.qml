// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Wayfinch

// What a wishlist row shows of its tour: picture, name, departure place and
// price, with its book and remove buttons.
ColumnLayout {
    id: component

    property string picture
    property string nama
    property string departs
    property string price

    signal booking
    signal deletedData

    spacing: 0

    RowLayout {
        Layout.fillWidth: true
        Layout.margins: 12
        Layout.bottomMargin: 4
        spacing: 12

        Rectangle {
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: 96
            Layout.preferredHeight: 80
            radius: 8
            color: Qt.alpha(Theme.primary, 0.08)
            clip: true

            Image {
                objectName: "img"
                anchors.fill: parent
                source: component.picture
                // The row's texts say what it shows.
                Accessible.ignored: true
                asynchronous: true
                fillMode: Image.PreserveAspectCrop
                sourceSize.width: 192
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: 4

            StyledName {
                objectName: "lblName"
                Layout.fillWidth: true
                name: component.nama
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font.pixelSize: 15
                font.weight: Font.DemiBold
                color: Theme.textPrimary
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 4

                IconImage {
                    Layout.preferredWidth: 14
                    Layout.preferredHeight: 14
                    source: "qrc:/qt/qml/Wayfinch/images/place.svg"
                    sourceSize.width: 14
                    sourceSize.height: 14
                    color: Theme.textSecondary
                }
                Label {
                    objectName: "lblState"
                    Layout.fillWidth: true
                    text: component.departs
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: 13
                    color: Theme.textSecondary
                }
            }
            Label {
                objectName: "lblPrice"
                Layout.fillWidth: true
                text: component.price
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 14
                font.weight: Font.DemiBold
                color: Theme.orange
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: 12
        Layout.rightMargin: 12
        Layout.bottomMargin: 10
        spacing: Theme.smallSpacing

        Item {
            Layout.fillWidth: true
        }
        ButtonWithIconView {
            objectName: "btnDelete"
            implicitHeight: 44
            control: ButtonWithIcon {
                text: qsTr("Remove")
                iconSource: "qrc:/qt/qml/Wayfinch/images/delete.svg"
                onClicked: component.deletedData()
            }
        }
        ButtonWithIconView {
            objectName: "btnBook"
            implicitHeight: 44
            state: "blue"
            control: ButtonWithIcon {
                text: qsTr("Book")
                iconSource: "qrc:/qt/qml/Wayfinch/images/book-tour.svg"
                onClicked: component.booking()
            }
        }
    }
}
