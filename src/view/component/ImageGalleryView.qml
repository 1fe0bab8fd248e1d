// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Wayfinch

// The photo gallery over the whole window: the tour's photos as tiles on a
// dark backdrop, one column on a phone and more as the window widens.
Item {
    id: view

    property ImageGallery popUp

    Rectangle {
        anchors.fill: parent
        color: Qt.alpha(Theme.darkRoom, 0.94)
    }
    // Nothing under the gallery takes taps while it is open.
    MouseArea {
        anchors.fill: parent
    }

    ColumnLayout {
        objectName: "imageGallery"
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 56
            Layout.leftMargin: Theme.spacing
            Layout.rightMargin: 4
            spacing: Theme.smallSpacing

            Label {
                objectName: "galleryTitle"
                Layout.fillWidth: true
                text: view.popUp && view.popUp.title.length > 0 ? view.popUp.title
                                                                : qsTr("Photos (%1)").arg(pagedList.count)
                color: Theme.photoInk
                font.pixelSize: 17
                font.weight: Font.DemiBold
                elide: Text.ElideRight
            }
            ToolButton {
                objectName: "btnCancel"
                icon.source: "qrc:/qt/qml/Wayfinch/images/gallery-close.svg"
                Accessible.name: qsTr("Close")
                icon.color: Theme.photoInk
                onClicked: view.popUp.cancel()
            }
        }

        GridView {
            id: pagedList

            readonly property int columns: Math.max(1, Math.floor(width / 360))

            objectName: "pagedList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            leftMargin: Theme.smallSpacing
            rightMargin: Theme.smallSpacing
            cellWidth: (width - leftMargin - rightMargin) / columns
            cellHeight: Math.round(cellWidth * 400 / 620)
            reuseItems: true
            cacheBuffer: 600
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: view.popUp ? view.popUp.pictures : []
            ScrollIndicator.vertical: ScrollIndicator {}

            delegate: Item {
                id: tile

                required property string modelData
                required property int index

                objectName: "row"
                Accessible.role: Accessible.Graphic
                Accessible.name: qsTr("Photo %1 of %2").arg(tile.index + 1).arg((GridView.view as GridView).count)
                width: (GridView.view as GridView).cellWidth
                height: (GridView.view as GridView).cellHeight

                Rectangle {
                    anchors.fill: parent
                    anchors.margins: 4
                    radius: 6
                    color: Qt.alpha(Theme.photoInk, 0.13)
                    clip: true

                    Image {
                        id: photo
                        Accessible.ignored: true
                        anchors.fill: parent
                        asynchronous: true
                        fillMode: Image.PreserveAspectCrop
                        sourceSize.width: 620
                        source: tile.modelData
                    }
                    BusyIndicator {
                        anchors.centerIn: parent
                        running: photo.status === Image.Loading
                        visible: running
                        Material.accent: Theme.photoInk
                    }
                }
            }
        }
    }
}
