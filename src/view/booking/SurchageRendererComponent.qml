// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Wayfinch

// The content of a surcharge row: its tick box and "descr( CODE price )". A
// compulsory surcharge's box cannot be unticked.
RowLayout {
    id: content

    property string text
    property bool selected
    property bool compulsory

    signal toggled(bool checked)

    spacing: 4

    CheckBox {
        id: chkSurcharge
        objectName: "chkSurcharge"
        Accessible.name: content.text
        checked: content.selected
        Material.accent: Theme.primary
        onClicked: {
            content.toggled(chkSurcharge.checked);
            // The model decides; the box shows what it kept.
            chkSurcharge.checked = Qt.binding(() => content.selected);
        }
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 0

        Label {
            objectName: "lblSurcharge"
            Layout.fillWidth: true
            text: content.text
            wrapMode: Text.WordWrap
            font.pixelSize: 15
            color: Theme.textPrimary
        }
        Label {
            Layout.fillWidth: true
            visible: content.compulsory
            text: qsTr("Included in every booking")
            font.pixelSize: 12
            color: Theme.textSecondary
        }
    }
}
