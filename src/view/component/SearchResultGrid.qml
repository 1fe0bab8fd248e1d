// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import Wayfinch

// A list of tours on a wide screen: the tours as cards in two or three
// columns, the section label above them. It shows the very list the narrow
// screen shows, and tells taps by that list's rows.
GridView {
    id: grid

    // The list of tours, label rows included.
    property alias source: cells.sourceModel
    // The display currency shown before every price.
    property string currencyCode
    // How many tours were found, beside the section label; empty for none.
    property string foundText
    readonly property int columns: Theme.columnsFor(width)
    // Less than one screen of tiles is left below the view, as the list
    // tells it: the next page is asked for before the grid reaches its end.
    readonly property bool nearEnd: contentHeight > 0
                                    && originY + contentHeight + bottomMargin - (contentY + height) <= height
    // The section label of the tours, shown above them.
    readonly property string label: cells.label

    signal rowTapped(int index)

    model: TourCellModel {
        id: cells
    }
    leftMargin: Theme.smallSpacing
    rightMargin: Theme.smallSpacing
    cellWidth: Math.floor((width - leftMargin - rightMargin) / columns)
    // A picture of 16:9 over the name, departure place and price.
    cellHeight: Math.round((cellWidth - 2 * Theme.smallSpacing - 24) * 9 / 16) + 128
    reuseItems: true
    // The keyboard walks the tiles with the arrows and opens one with Enter.
    activeFocusOnTab: true
    keyNavigationEnabled: true
    Keys.onReturnPressed: rowTapped(sourceRow(currentIndex))
    Keys.onEnterPressed: rowTapped(sourceRow(currentIndex))
    Keys.onSpacePressed: rowTapped(sourceRow(currentIndex))
    cacheBuffer: 800
    ScrollIndicator.vertical: ScrollIndicator {}

    header: Item {
        id: head

        readonly property SearchResultGrid view: GridView.view as SearchResultGrid

        width: head.view ? head.view.width - head.view.leftMargin - head.view.rightMargin : 0
        height: head.view && head.view.label !== "" ? sectionLabel.implicitHeight + 2 * Theme.smallSpacing : 0

        SectionHeading {
            id: sectionLabel
            visible: sectionLabel.label !== ""
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.leftMargin: Theme.smallSpacing
            anchors.rightMargin: Theme.smallSpacing
            label: head.view ? head.view.label : ""
            count: head.view ? head.view.foundText : ""
        }
    }

    function sourceRow(row: int): int {
        return cells.sourceRow(row);
    }
}
