// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import Wayfinch

// What a picker's rows read from their list: the picker their taps go to,
// and whether they stand on a dark backdrop. PickerList adds the rows.
ListView {
    id: list

    property ListPicker picker
    property bool lightText: false

    objectName: "list"
    clip: true
    reuseItems: true
    boundsBehavior: Flickable.StopAtBounds
    model: list.picker ? list.picker.rows : []
    // One tab stop for the whole list: the arrows walk its rows, Enter or
    // Space chooses one.
    activeFocusOnTab: true
    keyNavigationEnabled: true
    // The keyboard starts on the entry chosen before, else on the first.
    currentIndex: list.picker && list.picker.selectedIndex >= 0 ? list.picker.selectedIndex : 0
    Keys.onReturnPressed: if (list.picker && list.currentIndex >= 0) list.picker.choose(list.currentIndex)
    Keys.onEnterPressed: if (list.picker && list.currentIndex >= 0) list.picker.choose(list.currentIndex)
    Keys.onSpacePressed: if (list.picker && list.currentIndex >= 0) list.picker.choose(list.currentIndex)
    ScrollIndicator.vertical: ScrollIndicator {}
}
