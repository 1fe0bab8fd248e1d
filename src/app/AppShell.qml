// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Wayfinch

// The five tabs and the tab bar: everything the traveller uses, built while
// the splash covers the window.
Page {
    id: shell

    required property Wayfinch app

    padding: 0
    Accessible.name: Qt.application.name

    StackLayout {
        id: tabs
        objectName: "tabs"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        // The banner takes its own room, so it never hides a screen's buttons.
        anchors.bottom: offlineBanner.visible ? offlineBanner.top : parent.bottom
        currentIndex: shell.app.selectedIndex

        TabStack { navigator: shell.app.vn0 }
        TabStack { navigator: shell.app.vn1 }
        TabStack { navigator: shell.app.vn2 }
        TabStack { navigator: shell.app.vn3 }
        TabStack { navigator: shell.app.vn4 }
    }

    // At the foot of the screens, just above the tab bar, while server
    // requests fail: no network, or a service not answering. The screens
    // give it room and stay usable.
    Label {
        id: offlineBanner
        objectName: "offlineBanner"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: shell.app.connectionStatus.shown
        padding: Theme.smallSpacing
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: shell.app.connectionStatus.message
        color: Theme.surface
        background: Rectangle {
            color: Theme.textPrimary
        }
    }

    footer: TabBar {
        id: tabBar
        objectName: "tabBar"
        currentIndex: shell.app.selectedIndex
        onCurrentIndexChanged: shell.app.selectedIndex = currentIndex
        Material.background: Theme.surface

        // Material's bar scrolls to keep the current tab away from its edges,
        // and the hidden News tab sits at the very edge: at start the bar was
        // moving, and a tap that meets a moving bar only stops it. All tabs
        // fit, so this bar never scrolls; only its indicator moves.
        contentItem: ListView {
            model: tabBar.contentModel
            currentIndex: tabBar.currentIndex
            spacing: tabBar.spacing
            orientation: ListView.Horizontal
            interactive: false
            highlightMoveDuration: 250
            highlightResizeDuration: 0
            highlightFollowsCurrentItem: true
            highlight: Item {
                z: 2
                Rectangle {
                    width: parent.width
                    height: 2
                    color: Theme.accent
                }
            }
        }

        // The News tab is reached through the home buttons only.
        BadgeButtonBarButton {
            objectName: "tab0"
            navigator: shell.app.vn0
            visible: false
            width: 0
        }
        BadgeButtonBarButton {
            objectName: "tab1"
            navigator: shell.app.vn1
            text: qsTr("Near me")
            icon.source: shell.app.nearIcon
        }
        BadgeButtonBarButton {
            objectName: "tab2"
            navigator: shell.app.vn2
            text: qsTr("Search")
            icon.source: shell.app.searchIcon
        }
        BadgeButtonBarButton {
            objectName: "tab3"
            navigator: shell.app.vn3
            text: qsTr("Cart")
            icon.source: shell.app.mycart
        }
        BadgeButtonBarButton {
            objectName: "tab4"
            navigator: shell.app.vn4
            text: qsTr("More")
            icon.source: shell.app.moreIcon
        }
    }
}
