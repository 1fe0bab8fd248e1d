pragma ComponentBehavior: Bound
import QtQuick
import Wayfinch

// A list that scrolls one page at a time, with a dot per item under its
// pages and the current page's dot filled. The dots settle when the pages
// do: once the items are laid out and whenever a scroll comes to rest.
Item {
    id: paged

    // Dot `index` in the centre of its cell, filled when its page is the current one.
    component PageDot: Rectangle {
        required property int index
        property int cell
        property int currentPage

        objectName: index === currentPage ? "currentDot" : "dot"
        x: index * cell + cell / 2 - radius
        y: cell / 2 - radius
        width: cell / 2
        height: cell / 2
        radius: cell / 4
        color: index === currentPage ? Theme.primary : Qt.alpha(Theme.shadow, 0.25)
    }

    property alias model: pages.model
    property alias delegate: pages.delegate
    property alias count: pages.count
    property alias currentIndex: pages.currentIndex
    property alias pages: pages
    readonly property PageDots dots: PageDots {
        count: pages.count
        horizontal: true
        listWidth: paged.width
        listHeight: paged.height
    }
    // The dots' room under the pages.
    readonly property int dotsHeight: paged.dots.count > 1 ? 2 * paged.dots.cell : 0

    ListView {
        id: pages
        objectName: "pages"

        anchors.fill: parent
        anchors.bottomMargin: paged.dotsHeight
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        boundsBehavior: Flickable.StopAtBounds
        reuseItems: true
        clip: true

        function settle() {
            paged.dots.scrolled(pages.contentX - pages.originX, pages.width);
        }

        onMovementEnded: pages.settle()
        // A scroll the traveller did not make (to a row, say) ends where it lands.
        onContentXChanged: if (!pages.moving) pages.settle()
        onCountChanged: pages.settle()
        onWidthChanged: pages.settle()
        Component.onCompleted: pages.settle()
    }

    Item {
        id: dotRow
        objectName: "pageDots"

        x: paged.dots.originX
        y: paged.dots.originY
        width: paged.dots.count * paged.dots.cell
        height: paged.dots.cell
        visible: paged.dots.count > 1

        Repeater {
            model: paged.dots.count

            delegate: PageDot {
                cell: paged.dots.cell
                currentPage: paged.dots.currentPage
            }
        }
    }
}
