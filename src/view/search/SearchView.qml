import QtQuick
import Wayfinch

ViewBase {
    id: view

    objectName: "SearchView"
    title: "SEARCH"

    EmptyState {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.spacing * 2, 420)
        iconSource: "qrc:/qt/qml/Wayfinch/images/tab-search.svg"
        heading: qsTr("Find your next tour")
        message: qsTr("Search the agency's tours by destination, activity and travel dates.")
    }
}
