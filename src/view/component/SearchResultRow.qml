// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls.impl
import Wayfinch

// One row of a list of tours (the search results, the near-me list): the
// section label, or a tour card with its picture, name, departure place and
// price. Which of the two is decided by
// the data the row is given, every time, so a recycled row follows its entry.
// In the grid of a wide screen the card is a tile, its picture over its text.
//
// A fling makes and binds several rows a frame, so a row keeps to plain
// items placed by anchors: text items without controls or layouts around
// them, and no clip, since the picture crops itself to its frame and the
// placeholder behind it goes once the picture is there.
Item {
    id: row

    required property var entry
    required property int index
    readonly property SearchResultList list: ListView.view as SearchResultList
    readonly property SearchResultGrid grid: GridView.view as SearchResultGrid
    readonly property bool tile: row.grid !== null

    // Set while the list keeps the row aside for reuse: its picture is let go,
    // so a load for a row long passed does not hold up what is on screen.
    property bool pooled: false

    objectName: "row"
    Accessible.role: renderer.isSearchLabel ? Accessible.Heading : Accessible.ListItem
    Accessible.name: renderer.isSearchLabel ? sectionLabel.Accessible.name
                                            : [renderer.nama.replace(/<[^>]*>/g, ""), renderer.departs,
                                               renderer.priceLine].filter(part => part.length > 0).join(", ")
    Accessible.focusable: !renderer.isSearchLabel
    Accessible.focused: row.ListView.isCurrentItem && row.list !== null && row.list.activeFocus
    Accessible.onPressAction: row.open()
    width: row.grid ? row.grid.cellWidth : ListView.view ? ListView.view.width : 0
    height: row.grid ? row.grid.cellHeight
                     : renderer.isSearchLabel ? sectionLabel.implicitHeight + 2 * Theme.smallSpacing
                                              : card.height + Theme.smallSpacing

    ListView.onPooled: row.pooled = true
    ListView.onReused: row.pooled = false
    GridView.onPooled: row.pooled = true
    GridView.onReused: row.pooled = false

    // The grid counts its tiles without the label rows; the list beneath does not.
    function open() {
        if (row.list)
            row.list.rowTapped(row.index);
        else if (row.grid)
            row.grid.rowTapped(row.grid.sourceRow(row.index));
    }

    SearchResultRenderer {
        id: renderer
        data: row.entry
        currencyCode: row.list ? row.list.currencyCode : row.grid ? row.grid.currencyCode : ""
    }

    MouseArea {
        id: tap
        anchors.fill: parent
        onClicked: row.open()
    }

    SectionHeading {
        id: sectionLabel
        visible: renderer.isSearchLabel
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: Theme.spacing
        anchors.rightMargin: Theme.spacing
        label: renderer.label
        count: row.list ? row.list.foundText : ""
    }

    Rectangle {
        id: card

        // The text's column, beside the picture in a list and under it in a tile.
        readonly property int textLeft: row.tile ? 12 : picture.x + picture.width + 12
        readonly property int textTop: row.tile ? picture.y + picture.height + 10 : 10
        readonly property real textHeight: name.implicitHeight + 4 + departsLine.height + 4 + price.implicitHeight

        visible: !renderer.isSearchLabel
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: row.tile ? Theme.smallSpacing : Theme.spacing
        anchors.rightMargin: row.tile ? Theme.smallSpacing : Theme.spacing
        height: row.tile ? row.height - Theme.smallSpacing : Math.max(picture.height, card.textHeight) + 2 * 12
        radius: Theme.cornerRadius
        color: tap.pressed ? Theme.pressed : Theme.surface
        border.color: Qt.alpha(Theme.textPrimary, 0.08)

        // Stands in for the picture until it is there.
        Rectangle {
            id: picture
            x: 12
            y: 12
            width: row.tile ? card.width - 2 * 12 : 112
            height: row.tile ? Math.round(picture.width * 9 / 16) : 84
            radius: 8
            color: pictureImage.status === Image.Ready ? "transparent" : Qt.alpha(Theme.primary, 0.08)
        }
        Image {
            id: pictureImage
            objectName: "picx400"
            // The row's name says what it shows.
            Accessible.ignored: true
            x: picture.x
            y: picture.y
            width: picture.width
            height: picture.height
            asynchronous: true
            fillMode: Image.PreserveAspectCrop
            // The server's picture is 400 wide; a tile shows it whole.
            sourceSize.width: row.tile ? 400 : 224
            source: row.pooled ? "" : renderer.picture
        }

        Text {
            id: name
            objectName: "lblName"
            x: card.textLeft
            y: card.textTop
            width: card.width - card.textLeft - 12
            text: renderer.nama
            textFormat: Text.StyledText
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font.pixelSize: 15
            font.weight: Font.DemiBold
            color: Theme.textPrimary
        }
        Item {
            id: departsLine
            x: card.textLeft
            y: name.y + name.implicitHeight + 4
            width: name.width
            height: Math.max(14, departs.implicitHeight)

            IconImage {
                anchors.verticalCenter: parent.verticalCenter
                width: 14
                height: 14
                source: "qrc:/qt/qml/Wayfinch/images/tab-nearme.svg"
                sourceSize.width: 14
                sourceSize.height: 14
                color: Theme.textSecondary
            }
            Text {
                id: departs
                objectName: "lblDeparts"
                x: 14 + 4
                width: parent.width - x
                anchors.verticalCenter: parent.verticalCenter
                text: renderer.departs
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 13
                color: Theme.textSecondary
            }
        }
        Text {
            id: price
            objectName: "lblPrice"
            x: card.textLeft
            y: departsLine.y + departsLine.height + 4
            width: name.width
            text: renderer.priceLine
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: 14
            font.weight: Font.DemiBold
            color: Theme.orange
        }
    }

    // Where the keyboard is, while the list has it.
    Rectangle {
        anchors.fill: card
        visible: card.visible && row.ListView.isCurrentItem && row.list !== null && row.list.activeFocus
        radius: card.radius
        color: "transparent"
        border.width: 2
        border.color: Theme.primary
    }
}
