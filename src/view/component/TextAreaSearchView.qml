// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Wayfinch

// Draws a TextAreaSearch: an outlined multi-line area (`txtAreaMessage`).
// States: "noicon" (default), "white", "blue": the outline and margins only.
// With maximumLines set it grows with its text from minimumLines up to
// maximumLines, then scrolls; otherwise it takes the height it is given.
Item {
    id: view

    property TextAreaSearch control: TextAreaSearch {}

    property color outlineColor: Theme.outline
    property color frameColor: Theme.surface
    property int margin: 4
    property int minimumLines: 1
    property int maximumLines: 0

    implicitWidth: 280
    implicitHeight: maximumLines > 0 ? grownHeight() : 120
    state: "noicon"

    states: [
        State {
            name: "noicon"
        },
        State {
            name: "white"
            PropertyChanges {
                view.margin: 8
            }
        },
        State {
            name: "blue"
            PropertyChanges {
                view.outlineColor: Qt.alpha(Theme.primary, 0.45)
                view.frameColor: Theme.tint
                view.margin: 8
            }
        }
    ]

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: view.frameColor
        border.width: txtAreaMessage.activeFocus ? 2 : 1
        border.color: txtAreaMessage.activeFocus ? Theme.primary : view.outlineColor
    }

    MouseArea {
        anchors.fill: parent
        onClicked: view.control.tap()
    }

    // The text's own height, held between the least and the most lines. A
    // line is as high as the area lays its lines out, which the font's
    // metrics only come near.
    function grownHeight(): real {
        const padding = txtAreaMessage.topPadding + txtAreaMessage.bottomPadding;
        const line = txtAreaMessage.contentHeight / Math.max(1, txtAreaMessage.lineCount);
        const least = Math.max(1, view.minimumLines) * line + padding;
        const most = Math.max(view.minimumLines, view.maximumLines) * line + padding;
        return Math.ceil(Math.min(Math.max(txtAreaMessage.implicitHeight, least), most)) + 2 * view.margin;
    }

    ScrollView {
        id: scroller
        anchors.fill: parent
        anchors.margins: view.margin

        TextArea {
            id: txtAreaMessage
            objectName: "txtAreaMessage"

            enabled: view.control.isEditable
            text: view.control.text
            placeholderText: view.control.prompt
            Accessible.name: view.control.prompt
            // Tab moves on, as in every other field, instead of typing a tab.
            Keys.onTabPressed: txtAreaMessage.nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
            Keys.onBacktabPressed: txtAreaMessage.nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
            placeholderTextColor: Theme.textSecondary
            color: Theme.textPrimary
            font.pixelSize: 15
            wrapMode: TextArea.Wrap
            background: null

            onTextChanged: if (text !== view.control.text) view.control.typed(text)

            TapHandler {
                onTapped: view.control.tap()
            }
        }
    }
}
