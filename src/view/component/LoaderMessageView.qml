// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Wayfinch

// The busy indicator: a small card over a lightly dimmed, input-blocking backdrop.
Item {
    id: view

    property LoaderMessage popUp

    Rectangle {
        anchors.fill: parent
        color: Theme.shadow
        opacity: 0.3
    }
    MouseArea {
        anchors.fill: parent
    }

    Pane {
        objectName: "busyIndicator"
        anchors.centerIn: parent
        padding: Theme.spacing
        Material.elevation: 6
        background: Rectangle {
            color: Theme.surface
            radius: Theme.cornerRadius
        }

        RowLayout {
            spacing: Theme.spacing

            BusyIndicator {
                running: true
                Layout.preferredWidth: 40
                Layout.preferredHeight: 40
            }
            Label {
                objectName: "loadingText"
                text: view.popUp ? view.popUp.loadingText : ""
                font.pixelSize: 15
                color: Theme.textPrimary
                Layout.rightMargin: Theme.smallSpacing
            }
        }
    }
}
