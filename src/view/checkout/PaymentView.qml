// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Wayfinch

// The card and the billing address, the last step of the checkout. The
// card number and the security code are masked on screen.
Screen {
    id: view

    readonly property PaymentViewModel payment: view.viewModel as PaymentViewModel

    // What the fields draw while the screen slides out after its view-model has gone.
    readonly property InputFieldSearch idleField: InputFieldSearch {}

    objectName: "PaymentView"
    title: qsTr("PAYMENT")

    navigationItems: [
        ToolButton {
            objectName: "btnNavBack"
            icon.source: "qrc:/qt/qml/Wayfinch/images/arrow-back.svg"
            Accessible.name: qsTr("Back")
            icon.color: Theme.chromeInk
            onClicked: view.payment.backClick()
        }
    ]
    actionItems: [
        ToolButton {
            objectName: "btnNavAction"
            icon.source: "qrc:/qt/qml/Wayfinch/images/arrow-forward.svg"
            Accessible.name: qsTr("Continue")
            icon.color: Theme.chromeInk
            onClicked: view.payment.nextClick()
        }
    ]

    background: Rectangle {
        color: Theme.background
    }

    Flickable {
        id: flick
        objectName: "form"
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
                step: 2
            }

            FormCard {
                Layout.fillWidth: true
                heading: qsTr("Card")
                subheading: qsTr("Visa or MasterCard. The number and code stay on this device for this session only.")
                iconSource: "qrc:/qt/qml/Wayfinch/images/credit-card.svg"

                FieldCaption {
                    text: qsTr("Card type")
                }
                InputFieldSearchView {
                    objectName: "cmbPayment"
                    Layout.fillWidth: true
                    control: view.payment ? view.payment.cmbPayment : view.idleField
                }
                FieldCaption {
                    text: qsTr("Card number")
                }
                SecretFieldView {
                    objectName: "txtccnumber"
                    accessibleName: qsTr("Card number")
                    Layout.fillWidth: true
                    echoMode: TextInput.PasswordEchoOnEdit
                    control: view.payment ? view.payment.txtccnumber : view.idleField
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 12

                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 3
                        spacing: Theme.smallSpacing

                        FieldCaption {
                            text: qsTr("Expiry")
                        }
                        InputFieldSearchView {
                            objectName: "txtExpDate"
                            Layout.fillWidth: true
                            control: view.payment ? view.payment.txtExpDate : view.idleField
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 2
                        spacing: Theme.smallSpacing

                        FieldCaption {
                            text: qsTr("Security code")
                        }
                        SecretFieldView {
                            objectName: "txtvcc"
                            accessibleName: qsTr("Security code")
                            Layout.fillWidth: true
                            echoMode: TextInput.Password
                            control: view.payment ? view.payment.txtvcc : view.idleField
                        }
                    }
                }
                FieldCaption {
                    text: qsTr("Card holder's name")
                }
                InputFieldSearchView {
                    objectName: "txtName"
                    Layout.fillWidth: true
                    state: "noicon"
                    control: view.payment ? view.payment.txtName : view.idleField
                }
            }

            FormCard {
                Layout.fillWidth: true
                heading: qsTr("Billing address")
                iconSource: "qrc:/qt/qml/Wayfinch/images/place.svg"

                CaptionedField {
                    Layout.fillWidth: true
                    caption: qsTr("Street address")
                    fieldName: "txtAddress"
                    control: view.payment ? view.payment.txtAddress : view.idleField
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 12

                    CaptionedField {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        caption: qsTr("City")
                        fieldName: "txtCity"
                        control: view.payment ? view.payment.txtCity : view.idleField
                    }
                    CaptionedField {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        caption: qsTr("State")
                        fieldName: "txtState"
                        control: view.payment ? view.payment.txtState : view.idleField
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 12

                    CaptionedField {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        caption: qsTr("Zip code")
                        fieldName: "txtZipCode"
                        control: view.payment ? view.payment.txtZipCode : view.idleField
                    }
                    CaptionedField {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        caption: qsTr("Country")
                        fieldName: "txtCountry"
                        control: view.payment ? view.payment.txtCountry : view.idleField
                    }
                }
            }

            // What the booking charges, in view before it is sent.
            RowLayout {
                objectName: "amountToPay"
                Layout.fillWidth: true
                Layout.leftMargin: Theme.smallSpacing
                Layout.rightMargin: Theme.smallSpacing

                Label {
                    Layout.fillWidth: true
                    text: qsTr("Amount to pay")
                    font.pixelSize: 16
                    color: Theme.textPrimary
                }
                Label {
                    objectName: "lblAmount"
                    text: view.payment ? view.payment.totalText : ""
                    font.pixelSize: 20
                    font.weight: Font.Bold
                    color: Theme.primary
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 4

                CheckBox {
                    id: checkCOnfirm
                    objectName: "checkCOnfirm"
                    Accessible.name: lblName.text.replace(/<[^>]*>/g, "")
                    Layout.alignment: Qt.AlignTop
                    Layout.minimumWidth: Theme.touchTarget
                    checked: view.payment ? view.payment.checkCOnfirm : false
                    onToggled: view.payment.checkCOnfirm = checked
                }
                Label {
                    id: lblName
                    objectName: "lblName"
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignVCenter
                    text: view.payment ? view.payment.lblName : ""
                    textFormat: Text.StyledText
                    linkColor: Theme.primary
                    font.pixelSize: 14
                    color: Theme.textPrimary
                    wrapMode: Text.WordWrap
                    onLinkActivated: link => view.payment.termsClick(link)
                }
            }

            Button {
                objectName: "btnTerms"
                Layout.alignment: Qt.AlignLeft
                flat: true
                text: qsTr("Read the terms and conditions")
                font.capitalization: Font.MixedCase
                Material.foreground: Theme.primary
                onClicked: view.payment.termsClick(view.payment.termsUrl)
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
                        onClicked: view.payment.clearClick()
                    }
                }
                ButtonWithIconView {
                    objectName: "btnSubmit"
                    Layout.preferredWidth: 2
                    Layout.fillWidth: true
                    state: "blue"
                    enabled: view.payment ? view.payment.checkCOnfirm && view.payment.bookable : false
                    control: ButtonWithIcon {
                        text: view.payment ? view.payment.submitLabel : ""
                        iconSource: "qrc:/qt/qml/Wayfinch/images/check.svg"
                        onClicked: view.payment.nextClick()
                    }
                }
            }
        }
    }
}
