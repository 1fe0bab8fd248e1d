// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Controls.Material
import QtQuick.Layouts
import Wayfinch

// The destination search form. Its view-model lives as long as the screen,
// which stays under the results, so coming back finds every choice, list and
// typed text as it was left.
ViewBase {
    id: view

    objectName: "SearchView"
    title: qsTr("SEARCH")

    readonly property SearchViewModel search: view.viewModel as SearchViewModel

    Flickable {
        id: form
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 2 * Theme.spacing
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator {}

        ColumnLayout {
            id: column
            x: (form.width - width) / 2
            y: Theme.spacing
            width: Theme.readingWidthIn(form.width)
            spacing: Theme.smallSpacing

            RowLayout {
                Layout.fillWidth: true
                Layout.bottomMargin: 4
                spacing: 12

                Rectangle {
                    Layout.preferredWidth: 44
                    Layout.preferredHeight: 44
                    radius: 22
                    color: Qt.alpha(Theme.primary, 0.12)

                    IconImage {
                        anchors.centerIn: parent
                        source: "qrc:/qt/qml/Wayfinch/images/explore.svg"
                        sourceSize.width: 26
                        sourceSize.height: 26
                        color: Theme.primary
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0

                    Label {
                        Layout.fillWidth: true
                        text: qsTr("Where to next?")
                        font.pixelSize: 20
                        font.weight: Font.DemiBold
                        color: Theme.textPrimary
                    }
                    Label {
                        Layout.fillWidth: true
                        text: qsTr("Pick a destination, then narrow it down.")
                        font.pixelSize: 14
                        color: Theme.textSecondary
                        wrapMode: Text.WordWrap
                    }
                }
            }

            FieldCaption {
                text: qsTr("Destination")
            }
            InputFieldSearchView {
                id: cmbWhere
                objectName: "cmbWhere"
                Layout.fillWidth: true
                state: "blue"
                control: view.search.cmbWhere
            }
            InputFieldSearchView {
                id: cmbWhat
                objectName: "cmbWhat"
                Layout.fillWidth: true
                control: view.search.cmbWhat
            }

            FieldCaption {
                text: qsTr("Travel dates")
            }
            InputFieldSearchView {
                id: cmbWhen
                objectName: "cmbWhen"
                Layout.fillWidth: true
                control: view.search.cmbWhen
            }

            FieldCaption {
                //: Heads the optional search fields: tour type, keyword and promotion code.
                text: qsTr("Refine")
            }
            InputFieldSearchView {
                id: cmbType
                objectName: "cmbType"
                Layout.fillWidth: true
                control: view.search.cmbType
            }
            InputFieldSearchView {
                id: cmbSearch
                objectName: "cmbSearch"
                Layout.fillWidth: true
                control: view.search.cmbSearch
            }
            InputFieldSearchView {
                id: cmbPromo
                objectName: "cmbPromo"
                Layout.fillWidth: true
                control: view.search.cmbPromo
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: Theme.spacing
                spacing: 12

                ButtonWithIconView {
                    id: btnReset
                    objectName: "btnReset"
                    Layout.preferredWidth: 1
                    Layout.fillWidth: true
                    control: ButtonWithIcon {
                        //: Empties the search form's choices.
                        text: qsTr("Reset")
                        iconSource: "qrc:/qt/qml/Wayfinch/images/refresh.svg"
                        onClicked: view.search.resetClick()
                    }
                }
                ButtonWithIconView {
                    id: btnSearch
                    objectName: "btnSearch"
                    Layout.preferredWidth: 2
                    Layout.fillWidth: true
                    state: "blue"
                    control: ButtonWithIcon {
                        text: qsTr("Search tours")
                        iconSource: "qrc:/qt/qml/Wayfinch/images/search.svg"
                        onClicked: view.search.searchClick()
                    }
                }
            }
        }
    }
}
