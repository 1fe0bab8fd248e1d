import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Wayfinch

// The rows a search found, under the section label that names the state.
// Back and search both return to the search form as it was left.
Screen {
    id: view

    readonly property SearchResultViewModel results: view.viewModel as SearchResultViewModel

    objectName: "SearchResult"
    title: "SEARCH RESULT"

    navigationItems: [
        ToolButton {
            objectName: "btnNavBack"
            icon.source: "qrc:/qt/qml/Wayfinch/images/arrow-back.svg"
            icon.color: "white"
            onClicked: view.navigator.popView()
        }
    ]
    actionItems: [
        ToolButton {
            objectName: "btnNavAction"
            icon.source: "qrc:/qt/qml/Wayfinch/images/header-search.svg"
            icon.color: "white"
            onClicked: view.navigator.popView()
        }
    ]

    ListView {
        id: list
        objectName: "list"
        anchors.fill: parent
        visible: count > 0
        reuseItems: true
        model: view.results ? view.results.rows : []
        ScrollIndicator.vertical: ScrollIndicator {}

        delegate: SearchResultRow {}
    }

    EmptyState {
        objectName: "noData"
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.spacing * 2, 420)
        visible: list.count === 0
        iconSource: "qrc:/qt/qml/Wayfinch/images/search.svg"
        heading: qsTr("No tours found")
        message: qsTr("Try another destination, period or search text.")
    }
}
