pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Wayfinch

// The booking form: the party, the surcharges and the running total, the
// pickup, a meeting point where the pickup asks for one, and a note; then
// book now or add to cart (update while a cart item is edited).
Screen {
    id: view

    readonly property BookingStep3ViewModel booking: view.viewModel as BookingStep3ViewModel

    // What the fields draw while the screen slides out after its view-model
    // has gone (update and close pop it together with the steps under it).
    readonly property InputFieldSearch idleField: InputFieldSearch {}
    readonly property TextAreaSearch idleArea: TextAreaSearch {}

    objectName: "BookingStep3View"
    title: "BOOKING FORM"
    state: view.booking ? view.booking.currentState : "normal"

    states: [
        State {
            name: "normal"
        },
        State {
            name: "updatedcart"
            PropertyChanges {
                storeActions.visible: false
                btnUpdate.visible: true
            }
        }
    ]

    navigationItems: [
        NavButton {
            objectName: "btnNavBack"
            icon.source: "qrc:/qt/qml/Wayfinch/images/arrow-back.svg"
            onClicked: view.booking.backClick()
        }
    ]
    actionItems: [
        NavButton {
            objectName: "btnNavAction"
            icon.source: "qrc:/qt/qml/Wayfinch/images/header-cancel.svg"
            onClicked: view.booking.closeClick()
        }
    ]

    background: Rectangle {
        color: Theme.background
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        BookingHeader {
            Layout.fillWidth: true
            nama: view.booking ? view.booking.nama : ""
            step: qsTr("Step 3 of 3 · Pickup and extras")
            iconSource: "qrc:/qt/qml/Wayfinch/images/place.svg"
        }

        Flickable {
            id: form
            objectName: "form"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentWidth: width
            contentHeight: column.implicitHeight + 2 * Theme.spacing
            boundsBehavior: Flickable.StopAtBounds
            ScrollIndicator.vertical: ScrollIndicator {}

            ColumnLayout {
                id: column
                x: Theme.spacing
                y: Theme.spacing
                width: form.width - 2 * Theme.spacing
                spacing: Theme.spacing

                Card {
                    objectName: "boxPass"
                    Layout.fillWidth: true
                    caption: qsTr("Travellers")

                    Repeater {
                        model: view.booking ? view.booking.boxPass : []

                        delegate: CountPassenger {
                            Layout.fillWidth: true
                        }
                    }
                }

                Card {
                    Layout.fillWidth: true
                    caption: qsTr("Extras")

                    ListView {
                        id: list
                        objectName: "list"
                        Layout.fillWidth: true
                        Layout.preferredHeight: contentHeight
                        interactive: false
                        model: view.booking ? view.booking.dataSurchage : []

                        delegate: SurchageItemRenderer {
                            width: ListView.view.width
                            booking: view.booking
                        }
                    }
                    Label {
                        Layout.fillWidth: true
                        visible: list.count === 0
                        text: qsTr("No extras for this date.")
                        font.pixelSize: 14
                        color: Theme.textSecondary
                    }
                    Rectangle {
                        Layout.fillWidth: true
                        Layout.topMargin: 4
                        height: 1
                        color: "#E2E8E6"
                    }
                    RowLayout {
                        Layout.fillWidth: true

                        Label {
                            Layout.fillWidth: true
                            text: qsTr("Total")
                            font.pixelSize: 16
                            font.weight: Font.DemiBold
                            color: Theme.textPrimary
                        }
                        Label {
                            objectName: "lblTotal"
                            text: view.booking ? view.booking.totalText : ""
                            font.pixelSize: 20
                            font.weight: Font.Bold
                            color: Theme.primaryDark
                        }
                    }
                }

                Card {
                    Layout.fillWidth: true
                    caption: qsTr("Pickup")

                    InputFieldSearchView {
                        id: txtEmail
                        objectName: "txtEmail"
                        Layout.fillWidth: true
                        control: view.booking ? view.booking.txtEmail : view.idleField
                    }
                    Label {
                        Layout.fillWidth: true
                        text: qsTr("Type three letters of your hotel or area.")
                        font.pixelSize: 12
                        color: Theme.textSecondary
                        wrapMode: Text.WordWrap
                    }
                    InputFieldSearchView {
                        id: txtPickup
                        objectName: "txtPickup"
                        Layout.fillWidth: true
                        visible: view.booking ? view.booking.meetingPointVisible : false
                        state: "noicon"
                        control: view.booking ? view.booking.txtPickup : view.idleField
                    }
                }

                Card {
                    Layout.fillWidth: true
                    caption: qsTr("Note")

                    TextAreaSearchView {
                        id: txtComment
                        objectName: "txtComment"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 96
                        control: view.booking ? view.booking.txtComment : view.idleArea
                    }
                }
            }
        }

        RowLayout {
            id: storeActions
            Layout.fillWidth: true
            Layout.margins: Theme.spacing
            spacing: Theme.smallSpacing

            StyledButton {
                objectName: "btnAddToCart"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                enabled: view.booking ? view.booking.disabledButton : false
                text: qsTr("Add to cart")
                icon.source: "qrc:/qt/qml/Wayfinch/images/cart-add.svg"
                icon.color: "white"
                onClicked: view.booking.addToCartClick()
            }
            StyledButton {
                objectName: "btnBookNow"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                enabled: view.booking ? view.booking.disabledButton : false
                styleName: "btnOrange"
                text: qsTr("Book now")
                onClicked: view.booking.bookNowClick()
            }
        }
        StyledButton {
            id: btnUpdate
            objectName: "btnUpdate"
            Layout.fillWidth: true
            Layout.margins: Theme.spacing
            visible: false
            text: qsTr("Update cart item")
            onClicked: view.booking.updateClick()
        }
    }
}
