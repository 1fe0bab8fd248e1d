// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Wayfinch

// The passengers step's counters and age cards, as one list: the categories
// are the server's, so only the counters in sight are made.
//
// A file of its own without bound components: this Qt does not make the
// header and footer of a list in a file whose components are bound.
ListView {
    id: list

    property BookingViewModel booking

    objectName: "boxTravelers"
    clip: true
    topMargin: Theme.spacing
    bottomMargin: Theme.spacing
    boundsBehavior: Flickable.StopAtBounds
    ScrollIndicator.vertical: ScrollIndicator {}
    model: list.booking ? list.booking.boxTravelers : []

    header: CardSlice {
        width: ListView.view.width
        opensCard: true
        caption: qsTr("Travellers")
    }

    delegate: CardSlice {
        id: row

        required property ComponentPax control

        width: ListView.view.width

        ComponentPaxView {
            Layout.fillWidth: true
            control: row.control
        }
    }

    footer: Column {
        id: foot

        readonly property TravellersList form: ListView.view as TravellersList

        width: ListView.view.width
        spacing: Theme.spacing

        CardSlice {
            width: parent.width
            closesCard: true
        }

        Card {
            objectName: "boxAgeChild"
            x: Theme.spacing
            width: parent.width - 2 * Theme.spacing
            visible: foot.form && foot.form.booking ? foot.form.booking.boxAgeChildVisible : false
            caption: qsTr("Children's ages")

            ColumnLayout {
                objectName: "contBox"
                Layout.fillWidth: true
                spacing: Theme.smallSpacing

                Repeater {
                    model: foot.form && foot.form.booking ? foot.form.booking.contBox : []

                    delegate: RenderAgeDropDownView {
                        Layout.fillWidth: true
                        caption: qsTr("Child")
                    }
                }
            }
        }

        Card {
            objectName: "boxAgeInfant"
            x: Theme.spacing
            width: parent.width - 2 * Theme.spacing
            visible: foot.form && foot.form.booking ? foot.form.booking.boxAgeInfantVisible : false
            caption: qsTr("Infants' ages")

            ColumnLayout {
                objectName: "contBoxInfant"
                Layout.fillWidth: true
                spacing: Theme.smallSpacing

                Repeater {
                    model: foot.form && foot.form.booking ? foot.form.booking.contBoxInfant : []

                    delegate: RenderAgeDropDownView {
                        Layout.fillWidth: true
                        caption: qsTr("Infant")
                    }
                }
            }
        }
    }
}

