import QtQuick
import Wayfinch

ViewBase {
    id: view

    objectName: "NearMeView"
    title: "NEAR ME"

    EmptyState {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.spacing * 2, 420)
        iconSource: "qrc:/qt/qml/Wayfinch/images/tab-nearme.svg"
        heading: qsTr("Tours near you")
        message: qsTr("Find the tours that start close to where you are.")
    }
}
