// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import Wayfinch

// An action-bar button of the booking screens, in the bar's ink.
ToolButton {
    icon.color: Theme.chromeInk
}
