// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Wayfinch

// A white card with a heading, holding one group of a form's fields.
Rectangle {
    id: card

    property string heading
    property string subheading
    property url iconSource
    default property alias fields: column.data

    implicitHeight: column.implicitHeight + 2 * Theme.spacing
    radius: Theme.cornerRadius
    color: Theme.surface
    border.width: 1
    border.color: Theme.divider

    ColumnLayout {
        id: column
        x: Theme.spacing
        y: Theme.spacing
        width: card.width - 2 * Theme.spacing
        spacing: Theme.smallSpacing

        RowLayout {
            Layout.fillWidth: true
            Layout.bottomMargin: 4
            spacing: 12
            visible: card.heading !== ""

            Rectangle {
                Layout.preferredWidth: 40
                Layout.preferredHeight: 40
                radius: 20
                color: Qt.alpha(Theme.primary, 0.12)

                IconImage {
                    anchors.centerIn: parent
                    source: card.iconSource
                    sourceSize.width: 22
                    sourceSize.height: 22
                    color: Theme.primary
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0

                Label {
                    Layout.fillWidth: true
                    text: card.heading
                    font.pixelSize: 17
                    font.weight: Font.DemiBold
                    color: Theme.textPrimary
                }
                Label {
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: card.subheading
                    font.pixelSize: 13
                    color: Theme.textSecondary
                    wrapMode: Text.WordWrap
                }
            }
        }
    }
}
