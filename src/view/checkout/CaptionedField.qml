// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Layouts
import Wayfinch

// A text field with its caption above, which keeps naming the field once
// the field's own prompt has given way to what was typed.
ColumnLayout {
    id: captioned

    property alias caption: fieldCaption.text
    // The field's name, for tests and the inspector.
    property alias fieldName: field.objectName
    property alias control: field.control

    spacing: Theme.smallSpacing

    FieldCaption {
        id: fieldCaption
    }
    InputFieldSearchView {
        id: field
        Layout.fillWidth: true
        state: "noicon"
    }
}
