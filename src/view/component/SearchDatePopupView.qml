// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Wayfinch

// Draws a SearchDatePopup: the preset, start and end fields and the select
// button. It has no cancel button; the back key closes it.
Item {
    id: view

    property SearchDatePopup popUp

    Rectangle {
        anchors.fill: parent
        color: Theme.shadow
        opacity: 0.5
    }
    MouseArea {
        anchors.fill: parent
    }

    Pane {
        objectName: "searchDatePopup"
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.spacing, 400)
        padding: Theme.spacing + 4
        Material.elevation: 8
        background: Rectangle {
            color: Theme.surface
            radius: Theme.cornerRadius + 4
        }

        ColumnLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: Theme.smallSpacing

            Label {
                Layout.fillWidth: true
                Layout.bottomMargin: Theme.smallSpacing
                text: qsTr("Travel dates")
                font.pixelSize: 20
                font.weight: Font.DemiBold
                color: Theme.textPrimary
            }

            FieldCaption {
                text: qsTr("How long")
            }
            InputFieldSearchView {
                objectName: "cmbTime"
                Layout.fillWidth: true
                state: "blue"
                control: view.popUp.cmbTime
            }
            FieldCaption {
                text: qsTr("From")
            }
            InputFieldSearchView {
                objectName: "cmbDateStart"
                Layout.fillWidth: true
                control: view.popUp.cmbDateStart
            }
            FieldCaption {
                text: qsTr("To")
            }
            InputFieldSearchView {
                objectName: "cmbDateEnd"
                Layout.fillWidth: true
                control: view.popUp.cmbDateEnd
            }

            StyledButton {
                objectName: "btnSelect"
                Layout.fillWidth: true
                Layout.topMargin: Theme.spacing
                Layout.preferredHeight: 52
                text: qsTr("Select")
                icon.source: "qrc:/qt/qml/Wayfinch/images/check.svg"
                icon.color: Theme.primaryInk
                onClicked: view.popUp.selectClick()
            }
        }
    }
}
