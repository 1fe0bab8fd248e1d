// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Wayfinch

// The callout of a date on request: a small card before the row's action
// button, centred on it, with a call and an e-mail button. The two are round
// icon buttons one over the other, so that the card is narrow enough to
// stand in the gap between the row's price and its button, leaving the date
// and the price in sight. A tap outside it closes it; either button leaves
// it open.
Item {
    id: view

    property ActCallout popUp
    readonly property real anchorX: view.popUp ? view.popUp.anchorX : 0
    readonly property real anchorY: view.popUp ? view.popUp.anchorY : 0
    readonly property real anchorHeight: view.popUp ? view.popUp.anchorHeight : 0
    readonly property bool anchored: anchorHeight > 0

    // A round button that shows its icon and is named by its text, which a
    // long press or a hovering pointer shows as a tip.
    component CalloutButton: RoundButton {
        id: callButton

        property color fill
        property color ink: Theme.primaryInk

        display: AbstractButton.IconOnly
        Accessible.name: callButton.text
        Material.background: callButton.fill
        Material.elevation: 0
        icon.color: callButton.ink
        icon.width: 24
        icon.height: 24
        implicitWidth: 48
        implicitHeight: 48
        topInset: 0
        bottomInset: 0
        leftInset: 0
        rightInset: 0
        ToolTip.visible: callButton.hovered || callButton.pressed
        ToolTip.text: callButton.text
    }

    // Taps outside the card close the callout.
    MouseArea {
        objectName: "calloutOutside"
        anchors.fill: parent
        onClicked: view.popUp.outsideTapped()
    }

    Pane {
        id: card
        objectName: "actCallout"
        padding: 4
        contentWidth: actions.implicitWidth
        contentHeight: actions.implicitHeight
        Material.elevation: 8
        x: view.anchored ? Math.max(Theme.smallSpacing, view.anchorX - width - Theme.smallSpacing)
                         : (view.width - width) / 2
        y: view.anchored
           ? Math.min(Math.max(Theme.smallSpacing, view.anchorY + view.anchorHeight / 2 - height / 2),
                      view.height - height - Theme.smallSpacing)
           : (view.height - height) / 2
        background: Rectangle {
            color: Theme.surface
            radius: Theme.cornerRadius
        }

        // The card itself takes its taps, so they do not close it.
        MouseArea {
            anchors.fill: parent
        }

        ColumnLayout {
            id: actions
            spacing: 4

            CalloutButton {
                objectName: "btnCall"
                text: qsTr("Call")
                icon.source: "qrc:/qt/qml/Wayfinch/images/phone.svg"
                fill: Theme.primary
                onClicked: view.popUp.call()
            }
            CalloutButton {
                objectName: "btnEmail"
                text: qsTr("E-mail")
                icon.source: "qrc:/qt/qml/Wayfinch/images/mail.svg"
                fill: Theme.orange
                ink: Theme.orangeInk
                onClicked: view.popUp.email()
            }
        }
    }
}
