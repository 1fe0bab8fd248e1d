// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import Wayfinch

// The rows of a list picker; a row tap goes to the picker.
PickerListBase {
    delegate: PickerRow {}
}
