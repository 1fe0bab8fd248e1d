pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Wayfinch

// The second booking step: the party and the ages of its children and
// infants. It stays alive under the booking form, counters and ages as left.
Screen {
    id: view

    readonly property BookingViewModel booking: view.viewModel as BookingViewModel

    objectName: "BookingView"
    title: "BOOKING"
    state: view.booking ? view.booking.currentState : "normal"

    states: [
        State {
            name: "normal"
        },
        State {
            name: "updatedcart"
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
            step: qsTr("Step 2 of 3 · Who is travelling")
            iconSource: "qrc:/qt/qml/Wayfinch/images/group.svg"
        }

        Flickable {
            id: form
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
                    objectName: "boxTravelers"
                    Layout.fillWidth: true
                    caption: qsTr("Travellers")

                    Repeater {
                        model: view.booking ? view.booking.boxTravelers : []

                        delegate: ComponentPaxView {
                            Layout.fillWidth: true
                        }
                    }
                }

                Card {
                    objectName: "boxAgeChild"
                    Layout.fillWidth: true
                    visible: view.booking ? view.booking.boxAgeChildVisible : false
                    caption: qsTr("Children's ages")

                    ColumnLayout {
                        objectName: "contBox"
                        Layout.fillWidth: true
                        spacing: Theme.smallSpacing

                        Repeater {
                            model: view.booking ? view.booking.contBox : []

                            delegate: RenderAgeDropDownView {
                                Layout.fillWidth: true
                                caption: qsTr("Child")
                            }
                        }
                    }
                }

                Card {
                    objectName: "boxAgeInfant"
                    Layout.fillWidth: true
                    visible: view.booking ? view.booking.boxAgeInfantVisible : false
                    caption: qsTr("Infants' ages")

                    ColumnLayout {
                        objectName: "contBoxInfant"
                        Layout.fillWidth: true
                        spacing: Theme.smallSpacing

                        Repeater {
                            model: view.booking ? view.booking.contBoxInfant : []

                            delegate: RenderAgeDropDownView {
                                Layout.fillWidth: true
                                caption: qsTr("Infant")
                            }
                        }
                    }
                }
            }
        }

        StyledButton {
            objectName: "btnNext"
            Layout.fillWidth: true
            Layout.margins: Theme.spacing
            text: qsTr("See price and extras")
            icon.source: "qrc:/qt/qml/Wayfinch/images/chevron-right.svg"
            icon.color: "white"
            onClicked: view.booking.nextClick()
        }
    }
}
