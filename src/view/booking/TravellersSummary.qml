// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Layouts
import Wayfinch

// The booking form's travellers, one row a category. The categories are the
// server's: a long list scrolls inside its card, making only what is seen,
// while the usual few stand in full.
ListView {
    id: summary

    property BookingStep3ViewModel booking
    readonly property int shownRows: Math.min(count, 6)
    // Measured off the rows, which all have one line.
    property real rowHeight: 0

    objectName: "boxPass"
    Layout.preferredHeight: shownRows * rowHeight + Math.max(0, shownRows - 1) * spacing
    spacing: Theme.smallSpacing
    clip: true
    interactive: count > shownRows
    boundsBehavior: Flickable.StopAtBounds
    model: summary.booking ? summary.booking.boxPass : []

    delegate: CountPassenger {
        id: row

        readonly property TravellersSummary summary: ListView.view as TravellersSummary

        width: ListView.view ? ListView.view.width : 0
        onImplicitHeightChanged: row.measure()
        Component.onCompleted: row.measure()

        function measure() {
            if (row.summary)
                row.summary.rowHeight = Math.max(row.summary.rowHeight, row.implicitHeight);
        }
    }
}
