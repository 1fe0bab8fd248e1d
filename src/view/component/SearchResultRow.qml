import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Wayfinch

// One row of a list of tours (the search results, the near-me list): the
// section label, or a tour card with its picture, name, departure place and
// price. Which of the two is decided by
// the data the row is given, every time, so a recycled row follows its entry.
// In the grid of a wide screen the card is a tile, its picture over its text.
Item {
    id: row

    required property var entry
    required property int index
    readonly property SearchResultList list: ListView.view as SearchResultList
    readonly property SearchResultGrid grid: GridView.view as SearchResultGrid

    // Set while the list keeps the row aside for reuse: its picture is let go,
    // so a load for a row long passed does not hold up what is on screen.
    property bool pooled: false

    objectName: "row"
    Accessible.role: renderer.isSearchLabel ? Accessible.Heading : Accessible.ListItem
    Accessible.name: renderer.isSearchLabel ? sectionLabel.Accessible.name
                                            : [renderer.nama.replace(/<[^>]*>/g, ""), renderer.departs,
                                               renderer.priceLine].filter(part => part.length > 0).join(", ")
    Accessible.focusable: !renderer.isSearchLabel
    Accessible.focused: row.ListView.isCurrentItem && row.list !== null && row.list.activeFocus
    Accessible.onPressAction: row.open()
    width: row.grid ? row.grid.cellWidth : ListView.view ? ListView.view.width : 0
    height: row.grid ? row.grid.cellHeight
                     : renderer.isSearchLabel ? sectionLabel.implicitHeight + 2 * Theme.smallSpacing
                                              : card.height + Theme.smallSpacing
    state: row.grid ? "tile" : ""

    states: State {
        name: "tile"
        PropertyChanges {
            target: card
            anchors.leftMargin: Theme.smallSpacing
            anchors.rightMargin: Theme.smallSpacing
            height: row.height - Theme.smallSpacing
        }
        PropertyChanges {
            target: picture
            width: card.width - 2 * 12
            height: Math.round(picture.width * 9 / 16)
        }
        // The server's picture is 400 wide; a tile shows it whole.
        PropertyChanges {
            target: pictureImage
            sourceSize.width: 400
        }
    }

    ListView.onPooled: row.pooled = true
    ListView.onReused: row.pooled = false
    GridView.onPooled: row.pooled = true
    GridView.onReused: row.pooled = false

    // The grid counts its tiles without the label rows; the list beneath does not.
    function open() {
        if (row.list)
            row.list.rowTapped(row.index);
        else if (row.grid)
            row.grid.rowTapped(row.grid.sourceRow(row.index));
    }

    SearchResultRenderer {
        id: renderer
        data: row.entry
        currencyCode: row.list ? row.list.currencyCode : row.grid ? row.grid.currencyCode : ""
    }

    MouseArea {
        id: tap
        anchors.fill: parent
        onClicked: row.open()
    }

    Item {
        anchors.fill: parent
        SectionHeading {
            id: sectionLabel
            visible: renderer.isSearchLabel
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.leftMargin: Theme.spacing
            anchors.rightMargin: Theme.spacing
            label: renderer.label
            count: row.list ? row.list.foundText : ""
        }

        Rectangle {
            id: card
            visible: !renderer.isSearchLabel
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.leftMargin: Theme.spacing
            anchors.rightMargin: Theme.spacing
            implicitHeight: Math.max(picture.height, texts.implicitHeight) + 2 * 12
            height: implicitHeight
            radius: Theme.cornerRadius
            color: tap.pressed ? Theme.pressed : Theme.surface
            border.color: Qt.alpha(Theme.textPrimary, 0.08)

            Rectangle {
                id: picture
                x: 12
                y: 12
                width: 112
                height: 84
                radius: 8
                color: Qt.alpha(Theme.primary, 0.08)
                clip: true

                Image {
                    id: pictureImage
                    objectName: "picx400"
                    // The row's name says what it shows.
                    Accessible.ignored: true
                    anchors.fill: parent
                    asynchronous: true
                    fillMode: Image.PreserveAspectCrop
                    sourceSize.width: 224
                    source: row.pooled ? "" : renderer.picture
                }
            }

            ColumnLayout {
                id: texts
                // A tile has its text under the picture.
                anchors.left: row.grid ? parent.left : picture.right
                anchors.right: parent.right
                anchors.top: row.grid ? picture.bottom : parent.top
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                anchors.topMargin: 10
                spacing: 4

                Label {
                    objectName: "lblName"
                    Layout.fillWidth: true
                    text: renderer.nama
                    textFormat: Text.StyledText
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                    color: Theme.textPrimary
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 4

                    IconImage {
                        Layout.preferredWidth: 14
                        Layout.preferredHeight: 14
                        source: "qrc:/qt/qml/Wayfinch/images/tab-nearme.svg"
                        sourceSize.width: 14
                        sourceSize.height: 14
                        color: Theme.textSecondary
                    }
                    Label {
                        objectName: "lblDeparts"
                        Layout.fillWidth: true
                        text: renderer.departs
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: 13
                        color: Theme.textSecondary
                    }
                }
                Label {
                    objectName: "lblPrice"
                    Layout.fillWidth: true
                    text: renderer.priceLine
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                    color: Theme.orange
                }
            }
        }

        // Where the keyboard is, while the list has it.
        Rectangle {
            anchors.fill: card
            visible: card.visible && row.ListView.isCurrentItem && row.list !== null && row.list.activeFocus
            radius: card.radius
            color: "transparent"
            border.width: 2
            border.color: Theme.primary
        }
    }
}
