// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import Wayfinch

// One row of the date list.
ItemDelegate {
    id: row

    required property int index
    required property string tgl
    required property string priceLine
    required property string allocation
    required property bool chosen
    required property string actionLabel
    required property bool onRequest
    property BookingStep2ViewModel booking

    objectName: "row"
    Accessible.name: row.spokenName()
    width: ListView.view ? ListView.view.width : implicitWidth
    padding: Theme.spacing
    topPadding: 12
    bottomPadding: 12

    // Out of sight while the list keeps it for reuse, as a cart row.
    ListView.onPooled: row.visible = false
    ListView.onReused: row.visible = true

    function spokenName(): string {
        let spoken = row.tgl;
        if (row.chosen)
            spoken += ", " + (row.contentItem as BookingDateRendererComponent).chosenText;
        if (row.priceLine.length > 0)
            spoken += ", " + row.priceLine + " " + row.allocation;
        return spoken + ", " + row.actionLabel;
    }

    function tap() {
        const button = (row.contentItem as BookingDateRendererComponent).actionButton;
        const corner = button.mapToItem(null, 0, 0);
        row.booking.rowTapped(row.index, Qt.rect(corner.x, corner.y, button.width, button.height));
    }

    contentItem: BookingDateRendererComponent {
        tgl: row.tgl
        priceLine: row.priceLine
        allocation: row.allocation
        chosen: row.chosen
        actionLabel: row.actionLabel
        requestOnly: row.onRequest
        onTapped: row.tap()
    }
    onClicked: row.tap()

    // The cart item's own date, under edit.
    background: Rectangle {
        color: row.chosen ? Qt.alpha(Theme.primary, 0.10) : row.down ? Theme.pressed : "transparent"
        Rectangle {
            visible: row.chosen
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: 4
            color: Theme.primary
        }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: Theme.spacing
        height: 1
        color: Theme.divider
    }
}
