// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Wayfinch

// One tour: its picture, name, photos, description and pickup, with the
// wishlist and book buttons always at hand at the bottom.
Screen {
    id: view

    readonly property SearchDetailViewModel detail: view.viewModel as SearchDetailViewModel

    objectName: "SearchDetailView"
    title: qsTr("TOUR DETAIL")

    navigationItems: [
        ToolButton {
            objectName: "btnNavBack"
            icon.source: "qrc:/qt/qml/Wayfinch/images/arrow-back.svg"
            Accessible.name: qsTr("Back")
            icon.color: Theme.chromeInk
            onClicked: view.detail.backClick()
        }
    ]
    actionItems: [
        ToolButton {
            objectName: "btnNavAction"
            icon.source: "qrc:/qt/qml/Wayfinch/images/header-search.svg"
            Accessible.name: qsTr("New search")
            icon.color: Theme.chromeInk
            onClicked: view.detail.searchClick()
        }
    ]

    Flickable {
        id: page
        objectName: "detailScroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + Theme.spacing
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollIndicator.vertical: ScrollIndicator {}

        // A wide screen puts the pictures beside the text.
        GridLayout {
            id: column

            readonly property bool wide: page.width >= Theme.wideWidth

            width: page.width
            columns: wide ? 2 : 1
            columnSpacing: 0
            rowSpacing: 0

            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: column.wide ? Math.min(Math.round(page.width * 0.45), 560) : page.width
                Layout.topMargin: column.wide ? Theme.spacing : 0
                Layout.leftMargin: column.wide ? Theme.spacing : 0
                spacing: 0

                Rectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: Math.round(width * 260 / 400)
                    radius: column.wide ? Theme.cornerRadius : 0
                    color: Qt.alpha(Theme.primary, 0.08)
                    clip: true

                    Image {
                        id: img
                        objectName: "img"
                        Accessible.role: Accessible.Graphic
                        Accessible.name: qsTr("Photo of the tour")
                        anchors.fill: parent
                        asynchronous: true
                        fillMode: Image.PreserveAspectCrop
                        sourceSize.width: 400
                        source: view.detail ? view.detail.img : ""
                    }
                }

                ThumbnailStrip {
                    id: listImage
                    objectName: "listImage"
                    visible: count > 0
                    Layout.fillWidth: true
                    Layout.preferredHeight: 72
                    Layout.topMargin: Theme.smallSpacing
                    Layout.bottomMargin: Theme.smallSpacing
                    // Beside the text, the strip keeps to its column.
                    clip: column.wide
                    leftMargin: column.wide ? 0 : Theme.spacing
                    rightMargin: column.wide ? 0 : Theme.spacing
                    model: view.detail ? view.detail.thumbnails : []
                    delegate: ThumbnailTile {}

                    onThumbnailTapped: (index) => view.detail.listImageChange(index)
                }
            }

            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                Layout.fillWidth: true
                Layout.maximumWidth: column.wide ? Theme.readingWidth + 2 * Theme.spacing : page.width
                spacing: 0

                SavedCopyNote {
                    savedAt: view.detail ? view.detail.savedCopyFrom : new Date(NaN)
                }

                StyledName {
                    id: lblName
                    objectName: "lblName"
                    Layout.fillWidth: true
                    Layout.margins: Theme.spacing
                    Layout.bottomMargin: Theme.smallSpacing
                    name: view.detail ? view.detail.lblName : ""
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    font.pixelSize: 21
                    font.weight: Font.DemiBold
                    color: Theme.textPrimary
                }

                Label {
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.spacing
                    Layout.rightMargin: Theme.spacing
                    Layout.topMargin: Theme.smallSpacing
                    text: qsTr("About this tour")
                    font.pixelSize: 16
                    font.weight: Font.DemiBold
                    color: Theme.primaryDark
                }
                Label {
                    id: txtAreaMessage
                    objectName: "txtAreaMessage"
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.spacing
                    Layout.rightMargin: Theme.spacing
                    text: view.detail ? view.detail.txtAreaMessage : ""
                    textFormat: Text.StyledText
                    wrapMode: Text.WordWrap
                    font.pixelSize: 15
                    lineHeight: 1.15
                    color: Theme.textPrimary
                }

                Label {
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.spacing
                    Layout.rightMargin: Theme.spacing
                    Layout.topMargin: Theme.spacing
                    text: qsTr("Pickup")
                    font.pixelSize: 16
                    font.weight: Font.DemiBold
                    color: Theme.primaryDark
                }
                Label {
                    id: txtPickup
                    objectName: "txtPickup"
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.spacing
                    Layout.rightMargin: Theme.spacing
                    text: view.detail ? view.detail.txtPickup : ""
                    textFormat: Text.StyledText
                    wrapMode: Text.WordWrap
                    font.pixelSize: 15
                    lineHeight: 1.15
                    color: Theme.textPrimary
                }
            }
        }
    }

    footer: ToolBar {
        Material.background: Theme.surface
        Material.elevation: 6

        RowLayout {
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: Theme.readingWidthIn(parent.width)
            spacing: Theme.smallSpacing

            ButtonWithIconView {
                id: btnWishlist
                objectName: "btnWishlist"
                Layout.preferredWidth: 1
                Layout.fillWidth: true
                // Saved, the heart is filled and the button says so; a tap
                // then tells that the tour is there already.
                Accessible.name: view.detail && view.detail.inWishlist ? qsTr("Saved in the wishlist") : qsTr("Save to the wishlist")
                control: ButtonWithIcon {
                    text: view.detail && view.detail.inWishlist ? qsTr("Saved") : qsTr("Wishlist")
                    iconSource: view.detail && view.detail.inWishlist ? "qrc:/qt/qml/Wayfinch/images/wishlist.svg"
                                                                      : "qrc:/qt/qml/Wayfinch/images/wishlist-add.svg"
                    onClicked: view.detail.btnWishlistClick()
                }
            }
            ButtonWithIconView {
                id: btnBook
                objectName: "btnBook"
                Layout.preferredWidth: 1
                Layout.fillWidth: true
                state: "blue"
                control: ButtonWithIcon {
                    //: Starts booking the tour: opens its dates.
                    text: qsTr("Book")
                    iconSource: "qrc:/qt/qml/Wayfinch/images/book-tour.svg"
                    onClicked: view.detail.btnBookClick()
                }
            }
        }
    }
}
