// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Controls.Material
import QtQuick.Layouts
import Wayfinch

// One row of a list picker: the entry's text and an arrow at the row's end.
ItemDelegate {
    id: row

    required property int index
    required property string modelData
    readonly property PickerListBase list: row.ListView.view as PickerListBase
    // Light text on the translucent picker.
    readonly property bool lightText: row.list !== null && row.list.lightText

    objectName: "row"
    Accessible.name: row.modelData.replace(/<[^>]*>/g, "")
    width: ListView.view ? ListView.view.width : implicitWidth
    implicitHeight: 52
    highlighted: row.list !== null && (row.list.activeFocus ? row.ListView.isCurrentItem
                                       : row.list.picker !== null && row.list.picker.selectedIndex === row.index)
    // The list is the tab stop; its rows are walked with the arrows.
    focusPolicy: Qt.NoFocus
    leftPadding: 20
    rightPadding: 12

    onClicked: {
        if (row.list && row.list.picker)
            row.list.picker.choose(row.index);
    }

    contentItem: RowLayout {
        spacing: 8

        Label {
            objectName: "rowLabel"
            Layout.fillWidth: true
            text: row.modelData
            font.pixelSize: row.lightText ? 18 : 16
            color: row.lightText ? Theme.photoInk : Theme.textPrimary
            elide: Text.ElideRight
            textFormat: Text.StyledText
        }
        IconImage {
            source: "qrc:/qt/qml/Wayfinch/images/chevron-right.svg"
            sourceSize.width: 22
            sourceSize.height: 22
            color: row.lightText ? Qt.alpha(Theme.photoInk, 0.8) : Theme.textSecondary
        }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 20
        anchors.bottom: parent.bottom
        height: 1
        color: row.lightText ? Qt.alpha(Theme.photoInk, 0.15) : Theme.divider
    }
}
