// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Wayfinch

// One read-only travellers row of the booking form: the group and its count.
RowLayout {
    id: row

    // A row of the travellers list: its group's label and count.
    required property string label
    required property int count

    objectName: "CountPassenger"
    spacing: Theme.smallSpacing

    Label {
        Layout.fillWidth: true
        text: row.label
        font.pixelSize: 15
        color: Theme.textPrimary
    }
    Label {
        objectName: "lblCount"
        text: row.count
        font.pixelSize: 15
        font.weight: Font.DemiBold
        color: Theme.textPrimary
    }
}
