// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Wayfinch

// The booking form below its header, as one list: the surcharges are the
// server's, so only the rows in sight are made, between the travellers and
// the rest of the form.
//
// A file of its own without bound components: this Qt does not make the
// header and footer of a list in a file whose components are bound.
ListView {
    id: list

    property BookingStep3ViewModel booking
    // What the fields draw while the screen slides out after its view-model
    // has gone.
    property InputFieldSearch idleField
    property TextAreaSearch idleArea

    objectName: "list"
    clip: true
    topMargin: Theme.spacing
    bottomMargin: Theme.spacing
    boundsBehavior: Flickable.StopAtBounds
    ScrollIndicator.vertical: ScrollIndicator {}
    model: list.booking ? list.booking.dataSurchage : []

    // The header grows as its travellers are measured after it is made; a
    // form the traveller has not moved yet keeps showing its top.
    property bool moved: false
    onMovementStarted: list.moved = true

    Connections {
        target: list.headerItem
        function onHeightChanged() {
            if (!list.moved)
                list.contentY = list.originY - list.topMargin;
        }
    }

    header: Column {
        id: head

        readonly property BookingFormList form: ListView.view as BookingFormList

        width: ListView.view.width
        spacing: Theme.spacing

        Card {
            x: Theme.spacing
            width: parent.width - 2 * Theme.spacing
            caption: qsTr("Travellers")

            TravellersSummary {
                Layout.fillWidth: true
                booking: head.form ? head.form.booking : null
            }
        }

        CardSlice {
            width: parent.width
            opensCard: true
            caption: qsTr("Extras")
        }
    }

    // Tab follows the order the list made its parts in, and it makes its
    // footer (pickup, note) before its rows: the footer is moved behind
    // them, by taking it out and putting it back, so the fields are reached
    // as they are read. Never while it holds the keyboard, which it would lose.
    function moveFooterSoon() {
        footerMove.restart();
    }

    function footerBehindRows() {
        const footer = list.footerItem;
        if (!footer)
            return;
        for (let at = list.Window.activeFocusItem; at; at = at.parent) {
            if (at === footer)
                return;
        }
        const parts = list.contentItem.children;
        let footerSeen = false;
        let rowBehind = false;
        for (let at = 0; at < parts.length; ++at) {
            footerSeen = footerSeen || parts[at] === footer;
            rowBehind = rowBehind || (footerSeen && parts[at].objectName === "row");
        }
        if (!rowBehind)
            return;
        const holder = footer.parent;
        footer.parent = null;
        footer.parent = holder;
    }

    delegate: SurchageItemRenderer {
        width: ListView.view.width
        booking: (ListView.view as BookingFormList).booking
        // Once the list has placed the row among its parts.
        Component.onCompleted: (ListView.view as BookingFormList).moveFooterSoon()
    }

    Timer {
        id: footerMove
        interval: 0
        onTriggered: list.footerBehindRows()
    }

    footer: Column {
        id: foot

        readonly property BookingFormList form: ListView.view as BookingFormList

        width: ListView.view.width
        spacing: Theme.spacing

        CardSlice {
            width: parent.width
            closesCard: true

            Label {
                Layout.fillWidth: true
                visible: (foot.form ? foot.form.count : 0) === 0
                text: qsTr("No extras for this date.")
                font.pixelSize: 14
                color: Theme.textSecondary
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.topMargin: 4
                Layout.preferredHeight: 1
                color: Theme.divider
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
                    text: foot.form && foot.form.booking ? foot.form.booking.totalText : ""
                    font.pixelSize: 20
                    font.weight: Font.Bold
                    color: Theme.primaryDark
                }
            }
        }

        Card {
            x: Theme.spacing
            width: parent.width - 2 * Theme.spacing
            caption: qsTr("Pickup")

            InputFieldSearchView {
                id: txtEmail
                objectName: "txtEmail"
                Layout.fillWidth: true
                control: foot.form && foot.form.booking ? foot.form.booking.txtEmail : foot.form.idleField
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
                visible: foot.form && foot.form.booking ? foot.form.booking.meetingPointVisible : false
                state: "noicon"
                control: foot.form && foot.form.booking ? foot.form.booking.txtPickup : foot.form.idleField
            }
        }

        Card {
            x: Theme.spacing
            width: parent.width - 2 * Theme.spacing
            caption: qsTr("Note")

            TextAreaSearchView {
                id: txtComment
                objectName: "txtComment"
                Layout.fillWidth: true
                Layout.preferredHeight: 96
                control: foot.form && foot.form.booking ? foot.form.booking.txtComment : foot.form.idleArea
            }
        }
    }
}

