import QtQuick
import Wayfinch

ViewBase {
    id: view

    objectName: "MoreView"
    title: "MORE"

    EmptyState {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.spacing * 2, 420)
        iconSource: "qrc:/qt/qml/Wayfinch/images/tab-more.svg"
        heading: qsTr("More")
        message: qsTr("Currency, language, your bookings, wishlist and the agency's contact.")
    }
}
