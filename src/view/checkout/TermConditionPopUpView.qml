// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import QtQuick.Window as W
import Wayfinch

// Draws a TermConditionPopUp: the terms page in the platform's web view over
// a dimmed application, with a close button below it. The web view's
// rectangle follows the pop-up's size (a turned device moves and resizes
// it); it is made with the host and disposed of before the pop-up closes.
Item {
    id: view

    property TermConditionPopUp popUp
    // Screen pixels per application unit.
    readonly property real density: W.Screen.devicePixelRatio > 0 ? W.Screen.devicePixelRatio : 1
    readonly property rect webRect: view.popUp.webViewRect(view.width, view.height, btnClose.height,
                                                                   view.density)
    // The offscreen platform has no surface for a web engine to draw on.
    readonly property bool canShowWeb: Qt.platform.pluginName !== "offscreen"

    objectName: "TermConditionPopUp"
    anchors.fill: parent

    // Not modal: the pop-up takes the taps on its area, nothing more.
    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
    }
    MouseArea {
        anchors.fill: parent
    }

    Rectangle {
        id: card
        anchors.centerIn: parent
        width: view.width * 0.9
        height: view.height * 0.9
        radius: Theme.cornerRadius
        color: Theme.surface

        Item {
            id: webViewHost
            objectName: "webViewHost"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: card.height - btnClose.height - view.popUp.margin(1)
            activeFocusOnTab: false

            Loader {
                id: webLoader
                objectName: "webView"
                x: view.popUp.margin(view.density) / view.density
                y: x
                width: view.webRect.width / view.density
                height: view.webRect.height / view.density
                // Made with the host, disposed of before the pop-up closes.
                Component.onCompleted: {
                    if (view.canShowWeb)
                        webLoader.setSource("TermsWebView.qml", { address: view.popUp ? view.popUp.uri : "" });
                }
            }

            Label {
                objectName: "lblUri"
                anchors.fill: webLoader
                visible: webLoader.status !== Loader.Ready
                text: view.popUp ? view.popUp.uri : ""
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WrapAnywhere
                color: Theme.textSecondary
            }
        }

        ButtonWithIconView {
            id: btnClose
            objectName: "btnClose"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: view.popUp.margin(1)
            width: Math.min(card.width - 4 * view.popUp.margin(1), 240)
            height: 44
            topInset: 0
            bottomInset: 0
            state: "blue"
            control: ButtonWithIcon {
                text: qsTr("Close")
                iconSource: "qrc:/qt/qml/Wayfinch/images/clear.svg"
                onClicked: {
                    webLoader.active = false;
                    view.popUp.close();
                }
            }
        }
    }
}
