// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Wayfinch

// Draws a RenderAgeDropDown: "Child 1" and its tap-to-choose age field.
RowLayout {
    id: view

    // A row of the pickers list; null once the picker has gone.
    required property RenderAgeDropDown control
    property string caption
    // What the field draws while the screen slides out after its picker has gone.
    readonly property InputFieldSearch idleField: InputFieldSearch {}

    objectName: view.control ? view.control.objectName : ""
    spacing: 12

    Label {
        Layout.preferredWidth: 72
        text: view.caption + " " + (view.control ? view.control.number : "")
        font.pixelSize: 15
        color: Theme.textPrimary
    }
    InputFieldSearchView {
        objectName: "btnAge"
        Layout.fillWidth: true
        control: view.control ? view.control.btnAge : view.idleField
    }
}
