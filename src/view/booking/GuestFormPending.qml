import QtQuick
import Wayfinch

// Stands in for the guest details form until checkout is built: book now has
// stored the item and lands here; back returns to the booking form.
Screen {
    id: view

    objectName: "BookingFormView"
    title: "BOOKING FORM"

    navigationItems: [
        NavButton {
            objectName: "btnNavBack"
            icon.source: "qrc:/qt/qml/Wayfinch/images/arrow-back.svg"
            onClicked: view.navigator.popView()
        }
    ]

    background: Rectangle {
        color: Theme.background
    }

    EmptyState {
        anchors.centerIn: parent
        width: Math.min(parent.width - 4 * Theme.spacing, 420)
        iconSource: "qrc:/qt/qml/Wayfinch/images/payment.svg"
        heading: qsTr("Guest details")
        message: qsTr("Your tour is kept for checkout.")
    }
}
