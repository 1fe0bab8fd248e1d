// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick

// The yardstick of the result list: a plain list of rows of the app's size,
// each with a picture decoded beforehand, drawn at half its size, and two
// lines of text.
Window {
    id: window

    required property int rows

    width: 400
    height: 760
    visible: true
    color: "#fafafa"

    ListView {
        objectName: "list"
        anchors.fill: parent
        model: window.rows

        delegate: Item {
            id: row

            required property int index

            width: ListView.view.width
            height: 116

            Image {
                x: 16
                y: 16
                width: 112
                height: 84
                asynchronous: true
                fillMode: Image.PreserveAspectCrop
                source: "image://bare/" + row.index
            }
            Text {
                x: 140
                y: 20
                width: row.width - 156
                text: "Tour number " + row.index + " through the rice terraces and the temples"
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font.pixelSize: 15
            }
            Text {
                x: 140
                y: 70
                text: "Price From : USD " + (20 + row.index % 80)
                font.pixelSize: 14
                color: "#e65100"
            }
        }
    }
}
