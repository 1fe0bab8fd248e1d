// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Wayfinch

// The tours a search found, page after page as the list reaches its end.
// Back and search both return to the search form as it was left.
Screen {
    id: view

    readonly property SearchResultViewModel results: view.viewModel as SearchResultViewModel
    //: Beside the searched place over the results: how many tours were found.
    readonly property string foundText: view.results && view.results.hasTours ? qsTr("%n tour(s)", "", view.results.record) : ""

    objectName: "SearchResult"
    title: qsTr("SEARCH RESULT")
    state: view.results ? view.results.currentState : "loading"
    background: BackgroundViewSkin {}

    navigationItems: [
        ToolButton {
            objectName: "btnNavBack"
            icon.source: "qrc:/qt/qml/Wayfinch/images/arrow-back.svg"
            Accessible.name: qsTr("Back")
            icon.color: Theme.chromeInk
            onClicked: view.results.backClick()
        }
    ]
    actionItems: [
        ToolButton {
            objectName: "btnNavAction"
            icon.source: "qrc:/qt/qml/Wayfinch/images/header-search.svg"
            Accessible.name: qsTr("New search")
            icon.color: Theme.chromeInk
            onClicked: view.results.searchClick()
        }
    ]

    states: [
        // The list stays usable; the indicator at the bottom turns while the next page loads.
        State {
            name: "loading"
        },
        State {
            name: "default"
        },
        State {
            name: "no_data"
            PropertyChanges { target: list; visible: false }
            PropertyChanges { target: grid; visible: false }
        }
    ]

    SavedCopyNote {
        id: savedNote
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        savedAt: view.results ? view.results.savedCopyFrom : new Date(NaN)
    }

    SearchResultList {
        id: list
        objectName: "list"
        visible: !grid.visible
        anchors.top: savedNote.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        topMargin: Theme.smallSpacing
        // Room under the last row for the loading indicator, fixed so that it
        // coming and going never moves the list.
        bottomMargin: 72
        model: view.results ? view.results.listData : null
        currencyCode: view.results ? view.results.currencyCode : ""
        foundText: view.foundText
        delegate: SearchResultRow {}

        onContentYChanged: if (view.results) view.results.listScrolled(list.atYEnd || list.nearEnd)
        onRowTapped: (index) => view.results.listChange(index)
    }

    // A wide screen shows the same tours as cards side by side.
    SearchResultGrid {
        id: grid
        objectName: "list"
        visible: columns > 1
        anchors.top: savedNote.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        topMargin: Theme.smallSpacing
        bottomMargin: 72
        clip: true
        source: columns > 1 && view.results ? view.results.listData : null
        currencyCode: view.results ? view.results.currencyCode : ""
        foundText: view.foundText
        delegate: SearchResultRow {}

        onContentYChanged: if (view.results && grid.visible) view.results.listScrolled(grid.atYEnd || grid.nearEnd)
        onRowTapped: (index) => view.results.listChange(index)
    }

    // The next page is on its way; the rows stay usable meanwhile.
    LoadingMore {
        objectName: "loadingMore"
        flickable: grid.visible ? grid : list
        loading: view.state === "loading"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.spacing
    }

    // No tour came back, also when the page holds only its section label,
    // which then stays above: what to change, and the way back to the form.
    ColumnLayout {
        id: noData
        objectName: "noData"
        visible: view.results !== null && !view.results.hasTours && view.state !== "loading"
        anchors.centerIn: parent
        width: Math.min(parent.width - 4 * Theme.spacing, 420)
        spacing: Theme.spacing

        EmptyState {
            Layout.fillWidth: true
            iconSource: "qrc:/qt/qml/Wayfinch/images/header-search.svg"
            heading: qsTr("No tours found")
            message: qsTr("Check the promotion code and the dates, or try another destination or activity.")
        }
        StyledButton {
            objectName: "btnChangeSearch"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredHeight: 52
            text: qsTr("Change the search")
            onClicked: view.results.searchClick()
        }
    }
}
