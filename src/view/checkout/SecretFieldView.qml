// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import Wayfinch

// Draws an InputFieldSearch that holds a card secret: the text is masked
// (the card number once the field is left, the security code always), and
// nothing of it is offered to the input method's memory.
Item {
    id: view

    property InputFieldSearch control: InputFieldSearch {}
    // TextInput.PasswordEchoOnEdit or TextInput.Password.
    property int echoMode: TextInput.Password
    // What a screen reader calls the field: its caption, which stands apart from it.
    property string accessibleName: view.control.prompt

    implicitWidth: 280
    implicitHeight: 52

    MouseArea {
        anchors.fill: parent
        onClicked: view.control.tap()
    }

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: Theme.surface
        border.width: txt.activeFocus ? 2 : 1
        border.color: txt.activeFocus ? Theme.primary : Theme.outline
    }

    TextField {
        id: txt
        objectName: "txt"

        anchors.left: parent.left
        anchors.right: btnDelete.visible ? btnDelete.left : parent.right
        anchors.rightMargin: btnDelete.visible ? 0 : 12
        anchors.verticalCenter: parent.verticalCenter
        height: parent.height

        text: view.control.text
        echoMode: view.echoMode
        Accessible.name: view.accessibleName
        placeholderText: view.control.prompt
        placeholderTextColor: Theme.textSecondary
        maximumLength: view.control.maxCharValue > 0 ? view.control.maxCharValue : 32767
        inputMethodHints: Qt.ImhDigitsOnly | Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
        EnterKey.type: Qt.EnterKeyNext
        color: Theme.textPrimary
        font.pixelSize: 16
        leftPadding: 14
        rightPadding: 4
        topPadding: 0
        bottomPadding: 0
        verticalAlignment: TextInput.AlignVCenter
        background: null

        onTextEdited: view.control.typed(text)
        onAccepted: view.control.returnPressed()
        onActiveFocusChanged: view.control.focusChanged(activeFocus)
    }

    Item {
        id: btnDelete
        objectName: "btnDelete"

        anchors.right: parent.right
        anchors.rightMargin: 4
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

    Connections {
        target: view.control

        function onFocusRequested() {
            txt.forceActiveFocus();
        }
    }
}
