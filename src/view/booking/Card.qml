// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Wayfinch

// A white rounded block of a booking form with its caption; what is put
// inside stands in one column under the caption.
Pane {
    id: card

    property string caption
    default property alias content: column.data

    padding: Theme.spacing
    Material.elevation: 1
    background: Rectangle {
        color: Theme.surface
        radius: Theme.cornerRadius
        border.color: Theme.divider
    }

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: Theme.smallSpacing

        CardCaption {
            Layout.fillWidth: true
            text: card.caption
        }
    }
}
