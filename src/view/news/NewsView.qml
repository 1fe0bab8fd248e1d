import QtQuick
import Wayfinch

Screen {
    id: view

    objectName: "NewsView"
    title: "KESTREL"

    EmptyState {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.spacing * 2, 420)
        iconSource: "qrc:/qt/qml/Wayfinch/images/home.svg"
        heading: qsTr("Welcome to Wayfinch")
        message: qsTr("Tours, excursions and the agency's latest offers, from the islands to the mountains.")
    }
}
