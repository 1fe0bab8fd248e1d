// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Wayfinch

// One way to reach the agency: what it is, the value itself as text that
// can be selected and copied, and the button that hands it to the device.
Rectangle {
    id: card

    property url iconSource
    property string caption
    property string value
    property string valueName
    property string actionText
    property string actionName
    property url actionIcon

    signal action

    implicitHeight: content.implicitHeight + 2 * Theme.spacing
    radius: Theme.cornerRadius
    color: Theme.surface
    border.width: 1
    border.color: Theme.divider

    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.margins: Theme.spacing
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            Rectangle {
                Layout.preferredWidth: 36
                Layout.preferredHeight: 36
                radius: 18
                color: Qt.alpha(Theme.primary, 0.12)

                IconImage {
                    anchors.centerIn: parent
                    source: card.iconSource
                    sourceSize.width: 20
                    sourceSize.height: 20
                    color: Theme.primary
                }
            }
            Label {
                Layout.fillWidth: true
                text: card.caption
                font.pixelSize: 13
                font.weight: Font.DemiBold
                font.letterSpacing: 0.4
                color: Theme.textSecondary
            }
        }
        // Selectable, so the traveller can copy it into another app.
        TextEdit {
            id: valueText
            objectName: card.valueName
            Layout.fillWidth: true
            text: card.value
            readOnly: true
            selectByMouse: true
            selectByKeyboard: true
            wrapMode: TextEdit.WrapAtWordBoundaryOrAnywhere
            font.pixelSize: 17
            font.weight: Font.DemiBold
            color: Theme.textPrimary
            selectionColor: Qt.alpha(Theme.primary, 0.3)
            selectedTextColor: Theme.textPrimary
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.smallSpacing

            ButtonWithIconView {
                objectName: card.actionName
                Layout.fillWidth: true
                enabled: card.value !== ""
                state: "blue"
                control: ButtonWithIcon {
                    text: card.actionText
                    iconSource: card.actionIcon
                    onClicked: card.action()
                }
            }
            ButtonWithIconView {
                id: btnCopy
                objectName: "btnCopy"
                enabled: card.value !== ""
                ToolTip.timeout: 1500
                control: ButtonWithIcon {
                    text: qsTr("Copy")
                    iconSource: "qrc:/qt/qml/Wayfinch/images/content-copy.svg"
                    onClicked: {
                        valueText.selectAll();
                        valueText.copy();
                        valueText.deselect();
                        btnCopy.ToolTip.show(qsTr("Copied"));
                    }
                }
            }
        }
    }
}
