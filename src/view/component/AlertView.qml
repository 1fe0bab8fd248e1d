// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Wayfinch

// An alert: a card over a half-dark backdrop. Only its buttons close it.
Item {
    id: view

    property Alert popUp

    Rectangle {
        anchors.fill: parent
        color: Theme.shadow
        opacity: 0.5
    }
    // The backdrop keeps taps away from the screen underneath.
    MouseArea {
        anchors.fill: parent
    }

    Pane {
        id: card
        objectName: "alert"
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.spacing * 2, 360)
        padding: Theme.spacing + 4
        Material.elevation: 8
        background: Rectangle {
            color: Theme.surface
            radius: Theme.cornerRadius + 4
        }

        ColumnLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: Theme.spacing

            Label {
                objectName: "alertTitle"
                Layout.fillWidth: true
                visible: text.length > 0
                text: view.popUp ? view.popUp.title : ""
                font.pixelSize: 20
                font.weight: Font.DemiBold
                color: Theme.textPrimary
                wrapMode: Text.WordWrap
            }
            Label {
                objectName: "alertText"
                Layout.fillWidth: true
                visible: text.length > 0
                text: view.popUp ? view.popUp.text : ""
                font.pixelSize: 15
                color: Theme.textSecondary
                wrapMode: Text.WordWrap
            }
            Label {
                objectName: "alertDetail"
                Layout.fillWidth: true
                visible: text.length > 0
                text: view.popUp ? view.popUp.detail : ""
                font.pixelSize: 16
                font.weight: Font.DemiBold
                color: Theme.textPrimary
                wrapMode: Text.WordWrap
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: Theme.smallSpacing
                spacing: Theme.smallSpacing

                // Takes what the buttons leave, so a lone button sits at the right.
                Item {
                    Layout.fillWidth: true
                }

                Repeater {
                    model: view.popUp ? view.popUp.buttons : []

                    delegate: StyledButton {
                        required property var modelData

                        objectName: modelData.name
                        text: modelData.label
                    }

                    onItemAdded: (index, item) => {
                        const button = item as StyledButton;
                        const flag = view.popUp.buttons[index].flag;
                        button.styleName = view.popUp.buttonStyleName;
                        // Half the card, whatever the row holds: sizing from the row
                        // itself would feed back into the row's own width.
                        button.Layout.preferredWidth = Qt.binding(() => (card.availableWidth - Theme.smallSpacing) / 2);
                        button.clicked.connect(() => view.popUp.press(flag));
                    }
                }
            }
        }
    }
}
