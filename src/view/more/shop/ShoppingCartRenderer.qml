// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import Wayfinch

// One cart row: a card holding the row's contents, with the list's selection
// and alternating row colours as its background.
ItemDelegate {
    id: row

    required property int index
    required property string picture
    required property string nama
    required property string persons
    required property string date
    required property string price
    required property string pickup
    required property list<string> surcharges
    property ShoppingCartViewModel cart

    objectName: "row"
    Accessible.name: row.spokenName()
    width: ListView.view ? ListView.view.width : implicitWidth
    implicitHeight: implicitContentHeight
    leftPadding: Theme.spacing - 4
    rightPadding: Theme.spacing - 4
    topPadding: 0
    bottomPadding: 0
    hoverEnabled: false
    down: false

    // The tour's name as its words, no tags, then what the row shows of it.
    function spokenName(): string {
        let spoken = InlineStyle.plain(row.nama);
        for (const part of [row.date, row.persons, row.price]) {
            if (part.length > 0)
                spoken += (spoken.length > 0 ? ", " : "") + part;
        }
        return spoken;
    }

    // A removed row waits in the list's pool until a new one is needed; it
    // is not drawn then, and must not be found or read out either.
    ListView.onPooled: row.visible = false
    ListView.onReused: row.visible = true

    background: Item {
        Rectangle {
            anchors.fill: parent
            anchors.leftMargin: Theme.spacing - 4
            anchors.rightMargin: Theme.spacing - 4
            radius: Theme.cornerRadius
            color: row.ListView.isCurrentItem ? Theme.selection : (row.index % 2 === 0 ? Theme.surface : Theme.surfaceAlt)
            border.width: 1
            border.color: row.ListView.isCurrentItem ? Qt.alpha(Theme.primary, 0.4) : Theme.divider
        }
    }

    contentItem: ShoppingCartRendererComponent {
        picture: row.picture
        nama: row.nama
        persons: row.persons
        date: row.date
        price: row.price
        pickup: row.pickup
        surcharges: row.surcharges
        onDeleteCart: row.cart.deleteCart(row.index)
        onEditedCart: row.cart.editedCart(row.index)
    }
}
