// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Wayfinch

// The cart: its items, their total, that total in the agency's own currency,
// and the checkout. The view-model lists the cart afresh whenever the screen
// is shown.
ViewBase {
    id: view

    objectName: "ShoppingCartView"
    title: qsTr("SHOPPING CART")

    readonly property ShoppingCartViewModel cart: view.viewModel as ShoppingCartViewModel

    actionItems: [
        ToolButton {
            objectName: "btnNavAction"
            icon.source: "qrc:/qt/qml/Wayfinch/images/arrow-forward.svg"
            Accessible.name: qsTr("Check out")
            icon.color: Theme.chromeInk
            onClicked: view.cart.checkoutClick()
        }
    ]

    background: BackgroundViewSkin {}

    ShoppingCartList {
        id: list
        objectName: "list"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: Theme.pageWidthIn(parent.width)
        anchors.bottom: totalBar.top
        topMargin: Theme.smallSpacing
        bottomMargin: Theme.smallSpacing
        spacing: Theme.smallSpacing
        clip: true
        visible: count > 0
        reuseItems: true
        model: view.cart.listData
        currentIndex: view.cart.selectedIndex
        ScrollIndicator.vertical: ScrollIndicator {}

        cart: view.cart

        delegate: ShoppingCartRenderer {
            cart: (ListView.view as ShoppingCartList).cart
        }
    }

    EmptyState {
        objectName: "noData"
        anchors.centerIn: list
        width: Math.min(parent.width - 2 * Theme.spacing * 2, 420)
        visible: list.count === 0
        iconSource: "qrc:/qt/qml/Wayfinch/images/tab-cart.svg"
        heading: qsTr("Your cart is empty")
        message: qsTr("The tours you add are kept here until you check out.")
    }

    Pane {
        id: totalBar
        objectName: "totalBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: list.count > 0
        height: visible ? implicitHeight : 0
        padding: Theme.spacing
        Material.elevation: 8
        Material.background: Theme.surface

        RowLayout {
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, Theme.readingWidth)
            spacing: 12

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2

                Label {
                    text: qsTr("Total")
                    font.pixelSize: 13
                    color: Theme.textSecondary
                }
                Label {
                    id: lblTotal
                    objectName: "lblTotal"
                    Layout.fillWidth: true
                    text: view.cart.totalText
                    font.pixelSize: 20
                    font.weight: Font.Bold
                    color: Theme.textPrimary
                    elide: Text.ElideRight
                }
                Label {
                    id: txtLocalCurrr
                    objectName: "txtLocalCurrr"
                    Layout.fillWidth: true
                    visible: view.cart.hiddenLocalCurr && text !== ""
                    text: view.cart.localCurrText === "" ? "" : qsTr("≈ %1 (local)").arg(view.cart.localCurrText)
                    font.pixelSize: 13
                    color: Theme.primaryDark
                    elide: Text.ElideRight
                }
            }
            ButtonWithIconView {
                objectName: "btnCheckout"
                state: "blue"
                control: ButtonWithIcon {
                    text: qsTr("Checkout")
                    iconSource: "qrc:/qt/qml/Wayfinch/images/arrow-forward.svg"
                    onClicked: view.cart.checkoutClick()
                }
            }
        }
    }
}
