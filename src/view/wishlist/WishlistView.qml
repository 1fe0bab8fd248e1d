// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import Wayfinch

// The tours the traveller saved. The view-model lists them afresh whenever
// the screen is shown.
Screen {
    id: view

    readonly property WishlistViewModel wishlist: view.viewModel as WishlistViewModel

    objectName: "WishlistView"
    title: qsTr("WISHLIST")
    state: view.wishlist ? view.wishlist.currentState : "no_data"

    navigationItems: [
        ToolButton {
            objectName: "btnNavBack"
            icon.source: "qrc:/qt/qml/Wayfinch/images/arrow-back.svg"
            Accessible.name: qsTr("Back")
            icon.color: Theme.chromeInk
            onClicked: view.wishlist.backClick()
        }
    ]

    background: Rectangle {
        color: Theme.background
    }

    states: [
        State {
            name: "default"
        },
        State {
            name: "no_data"
            PropertyChanges { list.visible: false }
            PropertyChanges { noData.visible: true }
        }
    ]

    WishlistList {
        id: list
        objectName: "list"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Theme.pageWidthIn(parent.width)
        topMargin: Theme.spacing
        bottomMargin: Theme.spacing
        spacing: Theme.smallSpacing + 4
        clip: true
        model: view.wishlist ? view.wishlist.listData : null
        currentIndex: view.wishlist ? view.wishlist.selectedIndex : -1
        wishlist: view.wishlist

        delegate: WishlistResultRenderer {}
    }

    EmptyState {
        id: noData
        objectName: "noData"
        visible: false
        anchors.centerIn: parent
        width: Math.min(parent.width - 4 * Theme.spacing, 420)
        iconSource: "qrc:/qt/qml/Wayfinch/images/wishlist.svg"
        heading: qsTr("Tours you save will appear here")
        message: qsTr("Tap Wishlist on a tour you like to keep it for later.")
    }
}
