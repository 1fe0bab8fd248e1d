// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Wayfinch

// The booking screens' header: the step's icon, the tour's name as rich text
// cut to its first two lines, which step this is, and what the booking
// holds so far.
Pane {
    id: header

    property string nama
    property string step
    // The date, party and price chosen so far; empty hides the line.
    property string recap
    property url iconSource

    padding: Theme.spacing
    background: Rectangle {
        color: Theme.surface
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: Theme.divider
        }
    }

    // In line with the cards of the page below, which keep to the page's
    // width inside their own margins.
    RowLayout {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(header.availableWidth, Theme.pageWidthIn(header.width) - 2 * Theme.spacing)
        spacing: 12

        Rectangle {
            Layout.preferredWidth: 44
            Layout.preferredHeight: 44
            Layout.alignment: Qt.AlignTop
            radius: 22
            color: Qt.alpha(Theme.primary, 0.12)

            IconImage {
                anchors.centerIn: parent
                source: header.iconSource
                sourceSize.width: 24
                sourceSize.height: 24
                color: Theme.primary
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            StyledName {
                objectName: "lblName"
                Layout.fillWidth: true
                name: header.nama
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font.pixelSize: 17
                font.weight: Font.DemiBold
                color: Theme.textPrimary
            }
            Label {
                Layout.fillWidth: true
                text: header.step
                font.pixelSize: 13
                color: Theme.textSecondary
            }
            Label {
                objectName: "lblRecap"
                Layout.fillWidth: true
                visible: text.length > 0
                text: header.recap
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: Theme.primaryDark
            }
        }
    }
}
