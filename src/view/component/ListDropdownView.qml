// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Wayfinch

// Draws a ListDropdown: a card over a dimmed backdrop with its title, the
// search field and select button of the search mode, the rows, and the
// back and cancel buttons.
FocusScope {
    id: view

    property ListDropdown popUp
    readonly property bool searchMode: view.popUp !== null && view.popUp.mode === "withsearch"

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
        objectName: "listDropdown"
        // A focus scope of its own: the keyboard goes on to its list.
        focus: true
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.spacing, 440)
        height: Math.min(parent.height - 6 * Theme.spacing, implicitHeight)
        padding: 0
        Material.elevation: 8
        background: Rectangle {
            color: Theme.surface
            radius: Theme.cornerRadius + 4
        }

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            Label {
                objectName: "lblTitle"
                Layout.fillWidth: true
                Layout.leftMargin: 20
                Layout.rightMargin: 20
                Layout.topMargin: 18
                Layout.bottomMargin: 6
                visible: text.length > 0
                text: view.popUp ? view.popUp.title : ""
                font.pixelSize: 20
                font.weight: Font.DemiBold
                color: Theme.textPrimary
                elide: Text.ElideRight
            }

            // The search mode's field and select button.
            RowLayout {
                Layout.fillWidth: true
                Layout.margins: Theme.spacing
                Layout.bottomMargin: Theme.smallSpacing
                visible: view.searchMode
                spacing: Theme.smallSpacing

                InputFieldSearchView {
                    objectName: "txtEmail"
                    Layout.fillWidth: true
                    state: "noicon"
                    control: view.popUp.txtEmail
                }
                StyledButton {
                    objectName: "btnSelect"
                    text: qsTr("Select")
                    Layout.preferredHeight: 52
                    onClicked: view.popUp.select()
                }
            }

            PickerList {
                id: list
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredHeight: Math.max(contentHeight, 52)
                Layout.topMargin: view.popUp && view.popUp.title.length > 0 ? 0 : Theme.smallSpacing
                picker: view.popUp
                // Opened from the keyboard, the arrows and Enter work at once.
                focus: !view.searchMode

                Label {
                    anchors.centerIn: parent
                    visible: list.count === 0
                    text: qsTr("Nothing to choose from")
                    font.pixelSize: 15
                    color: Theme.textSecondary
                }
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.margins: Theme.smallSpacing
                Layout.leftMargin: Theme.spacing
                Layout.rightMargin: Theme.spacing
                spacing: Theme.smallSpacing

                Item {
                    Layout.fillWidth: true
                }
                Button {
                    objectName: "btnBack"
                    visible: view.popUp !== null && view.popUp.mode === "twobutton"
                    text: qsTr("Back")
                    flat: true
                    icon.source: "qrc:/qt/qml/Wayfinch/images/arrow-back.svg"
                    icon.color: Theme.primary
                    Material.foreground: Theme.primary
                    font.capitalization: Font.MixedCase
                    font.pixelSize: 15
                    onClicked: view.popUp.back()
                }
                Button {
                    objectName: "btnCancel"
                    text: qsTr("Cancel")
                    flat: true
                    Material.foreground: Theme.primary
                    font.capitalization: Font.MixedCase
                    font.pixelSize: 15
                    onClicked: view.popUp.cancel()
                }
            }
        }
    }
}
