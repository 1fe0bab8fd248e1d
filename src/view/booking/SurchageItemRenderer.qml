// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Layouts
import Wayfinch

// One row of the surcharge list, a slice of the extras card.
CardSlice {
    id: row

    required property int index
    required property string text
    required property bool selected
    required property bool compulsory
    property BookingStep3ViewModel booking

    objectName: "row"

    SurchageRendererComponent {
        Layout.fillWidth: true
        text: row.text
        selected: row.selected
        compulsory: row.compulsory
        onToggled: checked => row.booking.changeCheckbox(row.index, checked)
    }
}
