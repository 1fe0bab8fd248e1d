import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Wayfinch

// The callout of a date on request: a small card with a call and an e-mail
// button, hung under the row's action button (over it when the screen ends
// first), so that the row's date and price stay in sight. A tap outside it
// closes it; either button leaves it open.
Item {
    id: view

    property ActCallout popUp
    readonly property real anchorX: view.popUp ? view.popUp.anchorX : 0
    readonly property real anchorY: view.popUp ? view.popUp.anchorY : 0
    readonly property real anchorHeight: view.popUp ? view.popUp.anchorHeight : 0
    readonly property real anchorWidth: view.popUp ? view.popUp.anchorWidth : 0
    readonly property bool anchored: anchorHeight > 0

    // Taps outside the card close the callout.
    MouseArea {
        objectName: "calloutOutside"
        anchors.fill: parent
        onClicked: view.popUp.outsideTapped()
    }

    Pane {
        id: card
        objectName: "actCallout"
        padding: Theme.smallSpacing
        contentWidth: actions.implicitWidth
        contentHeight: actions.implicitHeight
        Material.elevation: 8
        x: view.anchored ? Math.max(Theme.smallSpacing, Math.min(view.anchorX + view.anchorWidth - width,
                                                                 view.width - width - Theme.smallSpacing))
                         : (view.width - width) / 2
        y: !view.anchored ? (view.height - height) / 2
           : view.anchorY + view.anchorHeight + Theme.smallSpacing + height <= view.height - Theme.smallSpacing
             ? view.anchorY + view.anchorHeight + Theme.smallSpacing
             : Math.max(Theme.smallSpacing, view.anchorY - height - Theme.smallSpacing)
        background: Rectangle {
            color: Theme.surface
            radius: Theme.cornerRadius
        }

        // The card itself takes its taps, so they do not close it.
        MouseArea {
            anchors.fill: parent
        }

        RowLayout {
            id: actions
            spacing: Theme.smallSpacing

            StyledButton {
                objectName: "btnCall"
                text: qsTr("Call")
                icon.source: "qrc:/qt/qml/Wayfinch/images/phone.svg"
                icon.color: Theme.primaryInk
                onClicked: view.popUp.call()
            }
            StyledButton {
                objectName: "btnEmail"
                text: qsTr("E-mail")
                styleName: "btnOrange"
                icon.source: "qrc:/qt/qml/Wayfinch/images/mail.svg"
                icon.color: Theme.primaryInk
                onClicked: view.popUp.email()
            }
        }
    }
}
