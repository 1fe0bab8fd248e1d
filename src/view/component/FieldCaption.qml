// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Wayfinch

// The small caption over a form field.
Label {
    Layout.fillWidth: true
    Layout.topMargin: 4
    font.pixelSize: 13
    font.weight: Font.DemiBold
    font.letterSpacing: 0.4
    color: Theme.textSecondary
}
