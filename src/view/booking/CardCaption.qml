// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import Wayfinch

// The caption at the head of a booking card.
Label {
    visible: text.length > 0
    font.pixelSize: 13
    font.weight: Font.DemiBold
    font.letterSpacing: 0.4
    font.capitalization: Font.AllUppercase
    color: Theme.textSecondary
}
