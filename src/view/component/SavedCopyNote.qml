// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Wayfinch

// Says that what the screen shows is a copy kept on this device (by default:
// from an earlier visit, the booking service not answering); hidden for a
// fresh answer.
Label {
    // When the copy was saved; an invalid date (a fresh answer) hides the note.
    property date savedAt
    // What it says, %1 standing for the moment.
    property string wording: qsTr("Saved copy from %1 — prices may have changed")

    objectName: "savedCopyNote"
    visible: !isNaN(savedAt.getTime())
    // Takes no room when hidden, also where it is anchored rather than laid out.
    height: visible ? implicitHeight : 0
    Layout.fillWidth: true
    Layout.margins: Theme.smallSpacing
    wrapMode: Text.WordWrap
    horizontalAlignment: Text.AlignHCenter
    font.pixelSize: 13
    color: Theme.textSecondary
    text: visible ? wording.arg(savedAt.toLocaleString(Qt.locale(), Locale.ShortFormat)) : ""
}
