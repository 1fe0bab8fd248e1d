// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Wayfinch

// One news tile: an opaque white card with the item's picture, text and date,
// scrollable when the text is longer than the tile.
Item {
    id: row

    // The news item, a record handle the tile reads in C++.
    required property var entry

    // The tile can be drawn as the traveller should first see it: its
    // picture is there, failed, or there is none.
    readonly property bool pictureSettled: content.img === "" || img.status === Image.Ready
                                           || img.status === Image.Error

    objectName: "row"
    implicitHeight: Math.max(70, card.implicitHeight)

    NewsRendererComponent {
        id: content
        data: row.entry
    }

    Pane {
        id: card
        anchors.fill: parent
        anchors.margins: Theme.spacing
        anchors.bottomMargin: Theme.smallSpacing
        padding: 0
        background: Rectangle {
            color: Theme.surface
            radius: Theme.cornerRadius
            border.color: Qt.alpha(Theme.textPrimary, 0.08)
        }

        Flickable {
            id: scroller
            anchors.fill: parent
            contentWidth: width
            contentHeight: column.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            flickableDirection: Flickable.VerticalFlick
            clip: true
            ScrollIndicator.vertical: ScrollIndicator {}

            ColumnLayout {
                id: column
                width: scroller.width
                spacing: Theme.smallSpacing

                Rectangle {
                    Layout.fillWidth: true
                    Layout.margins: Theme.smallSpacing
                    Layout.bottomMargin: 0
                    Layout.preferredHeight: Math.round(width * 400 / 620)
                    radius: Theme.cornerRadius
                    color: Qt.alpha(Theme.primary, 0.08)
                    clip: true

                    Image {
                        id: img
                        objectName: "img"
                        // The row's texts say what it shows.
                        Accessible.ignored: true
                        anchors.fill: parent
                        asynchronous: true
                        fillMode: Image.PreserveAspectCrop
                        sourceSize.width: 620
                        source: content.img
                    }
                    BusyIndicator {
                        anchors.centerIn: parent
                        // Not under the splash, which stays until the first picture is in.
                        running: img.status === Image.Loading && StartupState.contentShown
                        visible: running
                    }
                }
                Label {
                    id: txtDate
                    objectName: "txtDate"
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.spacing
                    Layout.rightMargin: Theme.spacing
                    Layout.topMargin: Theme.smallSpacing
                    text: content.txtDate
                    textFormat: Text.PlainText
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                    font.letterSpacing: 0.5
                    color: Theme.accent
                }
                Label {
                    id: txtText
                    objectName: "txtText"
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.spacing
                    Layout.rightMargin: Theme.spacing
                    Layout.bottomMargin: Theme.spacing
                    text: content.txtText
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    font.pixelSize: 16
                    lineHeight: 1.2
                    color: Theme.textPrimary
                }
            }
        }
    }
}
