// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Wayfinch

// One entry of the More screen, drawn as a settings row: the entry's icon,
// its caption, what it holds now or leads to, and a chevron. A tap goes to
// the entry's control, as on any of the app's fields.
ItemDelegate {
    id: entry

    property InputFieldSearch control
    property string caption
    property string detail
    // A short value beside the chevron ("USD"); none when empty.
    property string badge
    // The line that parts this entry from the one above it.
    property bool divided: true

    Layout.fillWidth: true
    implicitHeight: 68
    leftPadding: Theme.spacing
    rightPadding: 12
    onClicked: entry.control.tap()
    // A delegate takes no keyboard focus of its own; an entry is a button.
    focusPolicy: Qt.StrongFocus
    Accessible.name: entry.badge.length > 0 ? qsTr("%1, %2").arg(entry.caption).arg(entry.badge) : entry.caption
    Accessible.description: entry.detail

    Rectangle {
        visible: entry.divided
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: Theme.spacing + 40 + Theme.spacing
        height: 1
        color: Theme.divider
    }

    contentItem: RowLayout {
        spacing: Theme.spacing

        Rectangle {
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            radius: 20
            color: Qt.alpha(Theme.primary, 0.12)

            IconImage {
                objectName: "icon"
                anchors.centerIn: parent
                source: entry.control ? entry.control.iconSource : ""
                sourceSize.width: 22
                sourceSize.height: 22
                color: Theme.primary
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            Label {
                objectName: "lblCaption"
                Layout.fillWidth: true
                text: entry.caption
                font.pixelSize: 16
                font.weight: Font.Medium
                color: Theme.textPrimary
                elide: Text.ElideRight
            }
            Label {
                objectName: "lblDetail"
                Layout.fillWidth: true
                visible: text !== ""
                text: entry.detail
                font.pixelSize: 13
                color: Theme.textSecondary
                elide: Text.ElideRight
            }
        }
        Label {
            objectName: "lblBadge"
            visible: entry.badge !== ""
            text: entry.badge
            leftPadding: 10
            rightPadding: 10
            topPadding: 4
            bottomPadding: 4
            font.pixelSize: 13
            font.weight: Font.DemiBold
            color: Theme.primaryDark
            background: Rectangle {
                radius: height / 2
                color: Qt.alpha(Theme.primary, 0.1)
            }
        }
        IconImage {
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
            source: "qrc:/qt/qml/Wayfinch/images/chevron-right.svg"
            sourceSize.width: 20
            sourceSize.height: 20
            color: Theme.textSecondary
        }
    }
}
