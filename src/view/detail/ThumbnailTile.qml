// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import Wayfinch

// One thumbnail of the photo strip, through the shared image cache.
Rectangle {
    id: tile

    required property string modelData
    required property int index
    readonly property ThumbnailStrip strip: ListView.view as ThumbnailStrip

    objectName: "row"
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Photo %1, opens the gallery").arg(tile.index + 1)
    Accessible.onPressAction: if (tile.strip) tile.strip.thumbnailTapped(tile.index)
    width: 96
    height: 72
    radius: 8
    color: Qt.alpha(Theme.primary, 0.08)
    clip: true

    Image {
        anchors.fill: parent
        asynchronous: true
        fillMode: Image.PreserveAspectCrop
        sourceSize.width: 192
        source: tile.modelData
        Accessible.ignored: true
        opacity: tap.pressed ? 0.7 : 1
    }
    TapHandler {
        id: tap
        onTapped: if (tile.strip) tile.strip.thumbnailTapped(tile.index)
    }
}
