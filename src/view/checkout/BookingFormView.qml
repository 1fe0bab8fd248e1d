// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Wayfinch

// The lead guest's details, the first step of every checkout. The screen
// stays alive under the payment screen; whatever leaves it saves the fields.
Screen {
    id: view

    readonly property BookingFormViewModel form: view.viewModel as BookingFormViewModel

    // What the fields draw while the screen slides out after its view-model has gone.
    readonly property InputFieldSearch idleField: InputFieldSearch {}

    objectName: "BookingFormView"
    title: qsTr("BOOKING FORM")

    navigationItems: [
        ToolButton {
            objectName: "btnNavBack"
            icon.source: "qrc:/qt/qml/Wayfinch/images/arrow-back.svg"
            Accessible.name: qsTr("Back")
            icon.color: Theme.chromeInk
            onClicked: view.form.backClick()
        }
    ]
    actionItems: [
        ToolButton {
            objectName: "btnNavAction"
            icon.source: "qrc:/qt/qml/Wayfinch/images/arrow-forward.svg"
            Accessible.name: qsTr("Continue")
            icon.color: Theme.chromeInk
            onClicked: view.form.nextClick()
        }
    ]

    background: Rectangle {
        color: Theme.background
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 2 * Theme.spacing
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator {}

        ColumnLayout {
            id: column
            x: (flick.width - width) / 2
            y: Theme.spacing
            width: Theme.readingWidthIn(flick.width)
            spacing: Theme.spacing

            StepHeader {
                Layout.fillWidth: true
                step: 1
            }

            FormCard {
                Layout.fillWidth: true
                heading: qsTr("Lead guest")
                subheading: qsTr("We send the voucher and any news about the tour here.")
                iconSource: "qrc:/qt/qml/Wayfinch/images/person.svg"

                FieldCaption {
                    text: qsTr("First name")
                }
                InputFieldSearchView {
                    objectName: "txtfirstname"
                    Layout.fillWidth: true
                    state: "noicon"
                    control: view.form ? view.form.txtfirstname : view.idleField
                }
                FieldCaption {
                    text: qsTr("Last name")
                }
                InputFieldSearchView {
                    objectName: "txtlastname"
                    Layout.fillWidth: true
                    state: "noicon"
                    control: view.form ? view.form.txtlastname : view.idleField
                }
                FieldCaption {
                    text: qsTr("Mobile phone")
                }
                InputFieldSearchView {
                    objectName: "txtMobile"
                    Layout.fillWidth: true
                    state: "noicon"
                    control: view.form ? view.form.txtMobile : view.idleField
                }
                FieldCaption {
                    text: qsTr("E-mail address")
                }
                InputFieldSearchView {
                    objectName: "txtEmail"
                    Layout.fillWidth: true
                    state: "noicon"
                    control: view.form ? view.form.txtEmail : view.idleField
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 12

                ButtonWithIconView {
                    objectName: "btnClear"
                    Layout.preferredWidth: 1
                    Layout.fillWidth: true
                    control: ButtonWithIcon {
                        text: qsTr("Clear")
                        iconSource: "qrc:/qt/qml/Wayfinch/images/clear.svg"
                        onClicked: view.form.clearClick()
                    }
                }
                ButtonWithIconView {
                    objectName: "btnSubmit"
                    Layout.preferredWidth: 2
                    Layout.fillWidth: true
                    state: "blue"
                    control: ButtonWithIcon {
                        text: qsTr("Continue to payment")
                        iconSource: "qrc:/qt/qml/Wayfinch/images/arrow-forward.svg"
                        onClicked: view.form.nextClick()
                    }
                }
            }
        }
    }
}
