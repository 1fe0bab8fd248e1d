// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Controls.Material
import Wayfinch

// Draws an InputFieldSearch: an outlined one-line field with its delete
// button and, after the text, its icon. A tap anywhere on it reaches the
// field's tap(); typing, return and focus go to the field as they happen.
// States: "white" (default), "blue" (tinted, larger icon), "noicon".
Item {
    id: view

    property InputFieldSearch control: InputFieldSearch {}

    property color frameColor: Theme.surface
    property color outlineColor: Theme.outline
    property color iconColor: Theme.primary
    property int iconSize: 22
    property bool iconShown: true

    implicitWidth: 280
    implicitHeight: 52
    state: "white"

    // A tap-to-choose field is a button to the keyboard and to a screen
    // reader: Tab reaches it, Space or Enter opens its choice. A typed-in
    // field leaves both to its inner TextField.
    activeFocusOnTab: !view.control.isEditable
    Accessible.role: view.control.isEditable ? Accessible.NoRole : Accessible.ComboBox
    Accessible.name: view.accessibleName()
    Accessible.ignored: view.control.isEditable
    Accessible.onPressAction: view.control.tap()
    Keys.onSpacePressed: view.control.tap()
    Keys.onReturnPressed: view.control.tap()
    Keys.onEnterPressed: view.control.tap()

    states: [
        State {
            name: "white"
        },
        State {
            name: "blue"
            PropertyChanges {
                view.frameColor: Theme.tint
                view.outlineColor: Qt.alpha(Theme.primary, 0.35)
                view.iconColor: Theme.primaryDark
                view.iconSize: 26
            }
        },
        State {
            name: "noicon"
            PropertyChanges {
                view.iconShown: false
            }
        }
    ]

    // Taps on the frame and the icon; the inner field and the delete button
    // report their own.
    MouseArea {
        anchors.fill: parent
        onClicked: view.control.tap()
    }

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: view.frameColor
        border.width: txt.activeFocus || view.activeFocus ? 2 : 1
        border.color: txt.activeFocus || view.activeFocus ? Theme.primary : view.outlineColor
    }

    TextField {
        id: txt
        objectName: "txt"

        anchors.left: parent.left
        anchors.right: btnDelete.visible ? btnDelete.left : (icon.visible ? icon.left : parent.right)
        anchors.rightMargin: btnDelete.visible || icon.visible ? 0 : 12
        anchors.verticalCenter: parent.verticalCenter
        height: parent.height

        // A tap-to-choose field takes no input at all, so its taps land on
        // the frame beneath.
        enabled: view.control.isEditable
        text: view.control.text
        placeholderText: view.control.prompt
        Accessible.name: view.accessibleName()
        placeholderTextColor: Theme.textSecondary
        maximumLength: view.control.maxCharValue > 0 ? view.control.maxCharValue : 32767
        inputMethodHints: view.keyboardHints(view.control.keyBoardType)
        EnterKey.type: view.enterKeyType(view.control.returnKeyLabel)
        color: view.control.isEditable || view.control.hasSelection ? Theme.textPrimary : Theme.textSecondary
        font.pixelSize: 16
        leftPadding: 14
        rightPadding: 4
        topPadding: 0
        bottomPadding: 0
        verticalAlignment: TextInput.AlignVCenter
        selectByMouse: true
        background: null

        // What the traveller typed last, to tell it from a text set from
        // elsewhere (a chosen pickup), which is read from its start rather
        // than scrolled to its end as though just typed.
        property string typedText

        onTextEdited: {
            txt.typedText = text;
            view.control.typed(text);
        }
        onTextChanged: if (txt.text !== txt.typedText) txt.cursorPosition = 0
        onActiveFocusChanged: view.control.focusChanged(activeFocus)
        onAccepted: view.control.returnPressed()

        TapHandler {
            onTapped: view.control.tap()
        }
    }

    Item {
        id: btnDelete
        objectName: "btnDelete"

        anchors.right: icon.visible ? icon.left : parent.right
        anchors.rightMargin: icon.visible ? 0 : 4
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 40
        visible: view.control.deleteVisible
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Clear")
        Accessible.onPressAction: view.control.deleteTapped()

        IconImage {
            anchors.centerIn: parent
            source: "qrc:/qt/qml/Wayfinch/images/clear.svg"
            sourceSize.width: 20
            sourceSize.height: 20
            color: Theme.textSecondary
        }
        MouseArea {
            anchors.fill: parent
            onClicked: view.control.deleteTapped()
        }
    }

    IconImage {
        id: icon
        objectName: "icon"

        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        visible: view.iconShown && String(view.control.iconSource) !== ""
        source: view.control.iconSource
        sourceSize.width: view.iconSize
        sourceSize.height: view.iconSize
        color: view.iconColor
    }

    Connections {
        target: view.control

        function onFocusRequested() {
            txt.forceActiveFocus();
        }
    }

    // What it asks for, and what it holds once that differs.
    function accessibleName(): string {
        const prompt = view.control.prompt;
        const text = view.control.text;
        if (text.length === 0 || text === prompt)
            return prompt;
        return prompt.length > 0 ? qsTr("%1: %2").arg(prompt).arg(text) : text;
    }

    function keyboardHints(kind: string): int {
        switch (kind) {
        case "number": return Qt.ImhDigitsOnly;
        case "decimal": return Qt.ImhFormattedNumbersOnly;
        case "phone": return Qt.ImhDialableCharactersOnly;
        case "email": return Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase;
        case "url": return Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase;
        }
        return Qt.ImhNone;
    }

    function enterKeyType(label: string): int {
        switch (label) {
        case "done": return Qt.EnterKeyDone;
        case "go": return Qt.EnterKeyGo;
        case "next": return Qt.EnterKeyNext;
        case "search": return Qt.EnterKeySearch;
        case "send": return Qt.EnterKeySend;
        }
        return Qt.EnterKeyDefault;
    }
}
