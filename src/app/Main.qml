import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Wayfinch

ApplicationWindow {
    id: window

    required property Wayfinch app

    width: 400
    height: 760
    visible: true
    title: qsTr("Wayfinch")

    Material.theme: Material.Light
    Material.primary: Theme.primary
    Material.accent: Theme.accent
    Material.background: Theme.background

    ScreenCatalog {
        id: screens
    }

    StackLayout {
        id: tabs
        objectName: "tabs"
        anchors.fill: parent
        currentIndex: window.app.selectedIndex

        TabStack { app: window.app; catalog: screens; navigator: window.app.vn0 }
        TabStack { app: window.app; catalog: screens; navigator: window.app.vn1 }
        TabStack { app: window.app; catalog: screens; navigator: window.app.vn2 }
        TabStack { app: window.app; catalog: screens; navigator: window.app.vn3 }
        TabStack { app: window.app; catalog: screens; navigator: window.app.vn4 }
    }

    footer: TabBar {
        id: tabBar
        objectName: "tabBar"
        currentIndex: window.app.selectedIndex
        onCurrentIndexChanged: window.app.selectedIndex = currentIndex
        Material.background: Theme.surface

        // The News tab is reached through the home buttons only.
        TabButton {
            objectName: "tab0"
            visible: false
            width: 0
        }
        BadgeTabButton {
            objectName: "tab1"
            text: qsTr("Near me")
            icon.source: window.app.nearIcon
        }
        BadgeTabButton {
            objectName: "tab2"
            text: qsTr("Search")
            icon.source: window.app.searchIcon
        }
        BadgeTabButton {
            objectName: "tab3"
            text: qsTr("Cart")
            icon.source: window.app.mycart
            badgeText: window.app.vn3.badgeText
        }
        BadgeTabButton {
            objectName: "tab4"
            text: qsTr("More")
            icon.source: window.app.moreIcon
        }
    }

    PopUpLayer {
        parent: window.contentItem.parent
        manager: window.app.popUpManager
    }

    SplashOverlay {
        parent: window.contentItem.parent
        source: window.app.splashImage
    }
}
