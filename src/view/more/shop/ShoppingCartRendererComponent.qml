// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Wayfinch

// What a cart row shows of its item: picture, name, travellers, date, price,
// pickup and the ticked surcharges, with the change and delete buttons.
ColumnLayout {
    id: component

    property string picture
    property string nama
    property string persons
    property string date
    property string price
    property string pickup
    // The ticked surcharges, one line each.
    property list<string> surcharges

    signal deleteCart
    signal editedCart

    spacing: 0

    RowLayout {
        Layout.fillWidth: true
        Layout.margins: 12
        spacing: 12

        Rectangle {
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: 88
            Layout.preferredHeight: 88
            radius: 8
            color: Theme.tint
            clip: true

            Image {
                anchors.fill: parent
                source: component.picture
                // The row's texts say what it shows.
                Accessible.ignored: true
                asynchronous: true
                fillMode: Image.PreserveAspectCrop
                sourceSize.width: 176
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: 3

            StyledName {
                id: lblName
                objectName: "lblName"
                Layout.fillWidth: true
                name: component.nama
                font.pixelSize: 15
                font.weight: Font.DemiBold
                color: Theme.textPrimary
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Label {
                objectName: "lblDate"
                Layout.fillWidth: true
                text: component.date
                font.pixelSize: 13
                color: Theme.textSecondary
            }
            Label {
                objectName: "lblPersons"
                Layout.fillWidth: true
                text: component.persons
                font.pixelSize: 13
                color: Theme.textSecondary
                wrapMode: Text.WordWrap
            }
            Label {
                objectName: "lblPrice"
                Layout.fillWidth: true
                text: component.price
                font.pixelSize: 16
                font.weight: Font.Bold
                color: Theme.primaryDark
            }
        }
    }

    ColumnLayout {
        Layout.fillWidth: true
        Layout.leftMargin: 12
        Layout.rightMargin: 12
        spacing: 2

        Label {
            objectName: "lblPickup"
            Layout.fillWidth: true
            text: component.pickup
            font.pixelSize: 13
            color: Theme.textPrimary
            wrapMode: Text.WordWrap
        }
        Repeater {
            model: component.surcharges

            delegate: Label {
                required property string modelData
                objectName: "lblSurcharge"
                Layout.fillWidth: true
                text: modelData
                font.pixelSize: 13
                color: Theme.textSecondary
                wrapMode: Text.WordWrap
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: 4
        Layout.rightMargin: 4
        spacing: 0

        Item {
            Layout.fillWidth: true
        }
        Button {
            objectName: "btnWishlist"
            flat: true
            //: Edits the cart item: its date, party and extras.
            text: qsTr("Change")
            icon.source: "qrc:/qt/qml/Wayfinch/images/rate-review.svg"
            icon.color: Theme.primary
            icon.width: 20
            icon.height: 20
            font.capitalization: Font.MixedCase
            Material.foreground: Theme.primary
            onClicked: component.editedCart()
        }
        Button {
            objectName: "btnDelete"
            flat: true
            text: qsTr("Remove")
            Accessible.name: qsTr("Remove from cart")
            icon.source: "qrc:/qt/qml/Wayfinch/images/delete.svg"
            icon.color: Theme.danger
            icon.width: 20
            icon.height: 20
            font.capitalization: Font.MixedCase
            Material.foreground: Theme.danger
            onClicked: component.deleteCart()
        }
    }
}
