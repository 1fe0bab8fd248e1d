// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Layouts
import Wayfinch

// The screen the application opens on: the agency's news as swipeable tiles,
// loaded once, and the way into the search.
Screen {
    id: view

    objectName: "NewsView"
    title: "KESTREL"

    readonly property NewsViewModel news: view.viewModel as NewsViewModel

    // The splash gives way once the first tile can be drawn whole.
    readonly property bool firstTileDrawn: view.news.loaded
        && (pagedList.count === 0 || ((pagedList.currentItem as NewsRenderer)?.pictureSettled ?? false))
    onFirstTileDrawnChanged: if (firstTileDrawn) StartupState.contentShown = true

    Component.onCompleted: view.news.creationComplete()

    ColumnLayout {
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Theme.pageWidthIn(parent.width)
        spacing: 0

        SavedCopyNote {
            savedAt: view.news.savedCopyFrom
        }

        PagedList {
            id: pagedList
            objectName: "pagedList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: view.news.dummyNews

            delegate: NewsRenderer {
                width: ListView.view.width
                height: ListView.view.height
            }
        }

        StyledButton {
            id: btnGoSearch
            objectName: "btnGoSearch"
            Layout.fillWidth: true
            Layout.margins: Theme.spacing
            Layout.topMargin: Theme.smallSpacing
            styleName: "btnOrange"
            text: qsTr("Find a tour")
            icon.source: "qrc:/qt/qml/Wayfinch/images/tab-search.svg"
            icon.color: Theme.orangeInk
            onClicked: view.news.btnGoSearchClick()
        }
    }

    // Over the tiles' place, as the other lists show theirs.
    EmptyState {
        objectName: "noNews"
        anchors.centerIn: parent
        width: Math.min(parent.width - 4 * Theme.spacing, 420)
        visible: view.news.loaded && !view.news.failed && pagedList.count === 0
        iconSource: "qrc:/qt/qml/Wayfinch/images/home.svg"
        heading: qsTr("No news just now")
        message: qsTr("The agency's latest offers will show here. Meanwhile, find a tour.")
    }

    // A load that failed is no lack of news: it says so, with another try.
    EmptyState {
        objectName: "newsFailed"
        anchors.centerIn: parent
        width: Math.min(parent.width - 4 * Theme.spacing, 420)
        visible: view.news.failed && pagedList.count === 0
        iconSource: "qrc:/qt/qml/Wayfinch/images/refresh.svg"
        heading: qsTr("The news could not be loaded")
        message: qsTr("Check your connection, then try again. Meanwhile, find a tour.")

        StyledButton {
            objectName: "btnRetryNews"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.smallSpacing
            text: qsTr("Try again")
            icon.source: "qrc:/qt/qml/Wayfinch/images/refresh.svg"
            icon.color: Theme.primaryInk
            onClicked: view.news.retryClick()
        }
    }
}
