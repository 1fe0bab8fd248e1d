// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import Wayfinch

// One saved tour: a card holding the row's contents, shaded while pressed
// and when it is the selected row. A tap on the card opens the tour, as its
// book button does.
ItemDelegate {
    id: row

    required property int index
    required property string picture
    required property string nama
    required property string departs
    required property string price
    readonly property WishlistList list: ListView.view as WishlistList

    objectName: "row"
    width: ListView.view ? ListView.view.width : implicitWidth
    implicitHeight: Math.max(70, implicitContentHeight)
    leftPadding: Theme.spacing
    rightPadding: Theme.spacing
    topPadding: 0
    bottomPadding: 0
    hoverEnabled: false

    // A removed row waits in the list's pool until a new one is needed; it
    // is not drawn then, and must not be found or read out either.
    ListView.onPooled: row.visible = false
    ListView.onReused: row.visible = true

    onClicked: row.list.wishlist.booking(row.index)

    background: Item {
        Rectangle {
            anchors.fill: parent
            anchors.leftMargin: Theme.spacing
            anchors.rightMargin: Theme.spacing
            radius: Theme.cornerRadius
            color: Theme.surface
            border.width: 1
            border.color: row.ListView.isCurrentItem ? Qt.alpha(Theme.primary, 0.4) : Theme.divider

            // Pressed or selected: darker at the top, fading downwards.
            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                visible: row.down || row.ListView.isCurrentItem
                gradient: Gradient {
                    GradientStop { position: 0; color: Qt.alpha(Theme.shadow, 0.2) }
                    GradientStop { position: 1; color: Qt.alpha(Theme.shadow, 0.1) }
                }
            }
        }
    }

    contentItem: WishlistResultRendererComponent {
        picture: row.picture
        nama: row.nama
        departs: row.departs
        price: row.price
        onBooking: row.list.wishlist.booking(row.index)
        onDeletedData: row.list.wishlist.deletedData(row.index)
    }
}
