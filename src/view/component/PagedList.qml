// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

pragma ComponentBehavior: Bound
import QtQuick
import Wayfinch

// A list that scrolls one page at a time, with a dot per item beside its
// pages and the current page's dot filled. It pages horizontally while its
// horizontal scroll policy is always on and its vertical one is not, else
// vertically. The dots settle when the pages do: once the items are laid out
// and whenever a scroll comes to rest.
Item {
    id: paged

    property alias model: pages.model
    property alias delegate: pages.delegate
    property alias count: pages.count
    property alias currentIndex: pages.currentIndex
    property alias currentItem: pages.currentItem
    property alias pages: pages
    property alias horizontalScrollPolicy: pageDots.horizontalScrollPolicy
    property alias verticalScrollPolicy: pageDots.verticalScrollPolicy
    // The current page's dot; every other one is black at a quarter strength.
    property color selectionColor: Theme.currentDot
    readonly property PageDots dots: PageDots {
        id: pageDots
        count: pages.count
        listWidth: paged.width
        listHeight: paged.height
    }
    // The dots' room beside the pages, across the paging direction.
    readonly property int dotsRoom: paged.dots.count > 0 ? 2 * paged.dots.cell : 0

    ListView {
        id: pages
        objectName: "pages"

        anchors.fill: parent
        anchors.bottomMargin: paged.dots.horizontal ? paged.dotsRoom : 0
        anchors.rightMargin: paged.dots.horizontal ? 0 : paged.dotsRoom
        orientation: paged.dots.horizontal ? ListView.Horizontal : ListView.Vertical
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        boundsBehavior: Flickable.StopAtBounds
        reuseItems: true
        clip: true

        function settle() {
            if (paged.dots.horizontal)
                paged.dots.scrolled(pages.contentX - pages.originX, pages.width);
            else
                paged.dots.scrolled(pages.contentY - pages.originY, pages.height);
        }

        onMovementEnded: pages.settle()
        // A scroll the traveller did not make (to a row, say) ends where it lands.
        onContentXChanged: if (!pages.moving) pages.settle()
        onContentYChanged: if (!pages.moving) pages.settle()
        // Items laid out anew: more of them, another size, another direction.
        onContentWidthChanged: pages.settle()
        onContentHeightChanged: pages.settle()
        onWidthChanged: pages.settle()
        onHeightChanged: pages.settle()
        onOrientationChanged: pages.settle()
        // Items arriving after the list is made leave no current page: the first one is.
        onCountChanged: {
            if (pages.currentIndex < 0 && pages.count > 0)
                pages.currentIndex = 0;
            pages.settle();
        }
        Component.onCompleted: pages.settle()
    }

    Item {
        id: dotLayer
        objectName: "pageDots"
        anchors.fill: parent
        visible: paged.dots.count > 0
        // What the dots show, for a traveller who hears the screen.
        Accessible.role: Accessible.StaticText
        Accessible.name: qsTr("Page %1 of %2").arg(paged.dots.currentPage + 1).arg(paged.dots.count)

        Rectangle {
            readonly property rect first: paged.dots.dotRects.length > 0 ? paged.dots.dotRects[0] : Qt.rect(0, 0, 0, 0)
            readonly property rect last: paged.dots.dotRects.length > 0
                                         ? paged.dots.dotRects[paged.dots.dotRects.length - 1] : Qt.rect(0, 0, 0, 0)

            x: first.x - paged.dots.radius
            y: first.y - paged.dots.radius
            width: last.x + last.width - first.x + 2 * paged.dots.radius
            height: last.y + last.height - first.y + 2 * paged.dots.radius
            radius: Math.min(width, height) / 2
            color: Theme.dotsBacking
        }

        Repeater {
            model: paged.dots.dotRects

            delegate: Rectangle {
                required property int index
                required property rect modelData

                objectName: index === paged.dots.currentPage ? "currentDot" : "dot"
                x: modelData.x
                y: modelData.y
                width: modelData.width
                height: modelData.height
                radius: paged.dots.radius
                color: index === paged.dots.currentPage ? paged.selectionColor : Qt.alpha(Theme.shadow, 0.25)
            }
        }
    }
}
