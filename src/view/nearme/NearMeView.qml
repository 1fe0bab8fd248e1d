// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Wayfinch

// The tours of the region the device stands in, drawn as the search results
// draw theirs. Refresh looks for the position again and starts the list over.
ViewBase {
    id: view

    readonly property NearMeViewModel nearMe: view.viewModel as NearMeViewModel
    readonly property bool hasRows: list.count > 0

    objectName: "NearMeView"
    title: qsTr("NEAR ME")
    state: view.nearMe ? view.nearMe.currentState : "default"

    actionItems: [
        ToolButton {
            objectName: "btnRefresh"
            icon.source: "qrc:/qt/qml/Wayfinch/images/refresh.svg"
            Accessible.name: qsTr("Refresh")
            icon.color: Theme.chromeInk
            onClicked: view.nearMe.refreshClick()
        }
    ]

    states: [
        State {
            name: "default"
        },
        // The list stays usable; the indicator at the bottom turns while the next page loads.
        State {
            name: "loading"
        },
        State {
            name: "no_data"
            PropertyChanges { target: list; visible: false }
            PropertyChanges { target: grid; visible: false }
            PropertyChanges { target: noData; visible: true }
        }
    ]

    // Where the list is from, above it while it has tours.
    Rectangle {
        id: where
        objectName: "where"
        visible: view.hasRows && view.state !== "no_data"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: visible ? whereRow.implicitHeight + 2 * 10 : 0
        color: Qt.alpha(Theme.primary, 0.08)

        RowLayout {
            id: whereRow
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.leftMargin: Theme.spacing
            anchors.rightMargin: Theme.spacing
            spacing: 6

            IconImage {
                Layout.preferredWidth: 18
                Layout.preferredHeight: 18
                source: "qrc:/qt/qml/Wayfinch/images/place.svg"
                sourceSize.width: 18
                sourceSize.height: 18
                color: Theme.primary
            }
            Label {
                objectName: "lblAddress"
                Layout.fillWidth: true
                text: view.nearMe && view.nearMe.mapAddress !== ""
                      ? qsTr("Tours near %1").arg(view.nearMe.mapAddress) : qsTr("Tours near you")
                textFormat: Text.PlainText
                maximumLineCount: 2
                wrapMode: Text.WordWrap
                elide: Text.ElideRight
                font.pixelSize: 14
                font.weight: Font.DemiBold
                font.letterSpacing: 0.3
                color: Theme.primaryDark
            }
        }
    }

    SearchResultList {
        id: list
        objectName: "list"
        visible: !grid.visible
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: where.bottom
        anchors.bottom: parent.bottom
        topMargin: Theme.smallSpacing
        // Room under the last row for the loading indicator, fixed so that it
        // coming and going never moves the list.
        bottomMargin: 72
        clip: true
        model: view.nearMe ? view.nearMe.listData : null
        currencyCode: view.nearMe ? view.nearMe.currencyCode : ""
        delegate: SearchResultRow {}

        onContentYChanged: if (view.nearMe) view.nearMe.listScrolled(list.atYEnd)
        onRowTapped: (index) => view.nearMe.listChange(index)
    }

    // A wide screen shows the same tours as cards side by side.
    SearchResultGrid {
        id: grid
        objectName: "list"
        visible: columns > 1
        anchors.fill: list
        topMargin: Theme.smallSpacing
        bottomMargin: 72
        clip: true
        source: columns > 1 && view.nearMe ? view.nearMe.listData : null
        currencyCode: view.nearMe ? view.nearMe.currencyCode : ""
        delegate: SearchResultRow {}

        onContentYChanged: if (view.nearMe && grid.visible) view.nearMe.listScrolled(grid.atYEnd)
        onRowTapped: (index) => view.nearMe.listChange(index)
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

    // Before any tours are known, or when the last search found no region.
    EmptyState {
        objectName: "noSearch"
        visible: view.state === "default" && !view.hasRows
        anchors.centerIn: parent
        width: Math.min(parent.width - 4 * Theme.spacing, 420)
        iconSource: "qrc:/qt/qml/Wayfinch/images/tab-nearme.svg"
        heading: qsTr("Tours near you")
        message: qsTr("Find the tours that start close to where you are. Tap refresh to look for your position.")
    }

    EmptyState {
        id: noData
        objectName: "noData"
        visible: false
        anchors.centerIn: parent
        width: Math.min(parent.width - 4 * Theme.spacing, 420)
        iconSource: "qrc:/qt/qml/Wayfinch/images/tab-nearme.svg"
        heading: qsTr("No tours near you")
        message: view.nearMe && view.nearMe.mapAddress !== ""
                 ? qsTr("There are no tours around %1 yet. Tap refresh to look again, or search by destination.")
                   .arg(view.nearMe.mapAddress)
                 : qsTr("There are no tours around here yet. Tap refresh to look again, or search by destination.")
    }
}
