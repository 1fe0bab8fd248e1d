// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls

// A list of tours (the search results, the near-me list): what its rows
// need from the screen, and their taps.
ListView {
    // The display currency shown before every price.
    property string currencyCode
    // How many tours were found, beside the section label; empty for none.
    property string foundText

    // Less than one screen of rows is left below the view: the next page is
    // asked for now, so that it is there before the list reaches its end.
    readonly property bool nearEnd: contentHeight > 0
                                    && originY + contentHeight + bottomMargin - (contentY + height) <= height

    signal rowTapped(int index)

    reuseItems: true
    // The keyboard walks the rows with the arrows and opens one with Enter.
    activeFocusOnTab: true
    keyNavigationEnabled: true
    Keys.onReturnPressed: rowTapped(currentIndex)
    Keys.onEnterPressed: rowTapped(currentIndex)
    Keys.onSpacePressed: rowTapped(currentIndex)
    cacheBuffer: 800
    ScrollIndicator.vertical: ScrollIndicator {}
}
