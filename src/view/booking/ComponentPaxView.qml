// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import Wayfinch

// Draws a ComponentPax: its category's counter row.
PaxCounter {
    id: view

    // A row of the counters list; null once the counter has gone.
    required property ComponentPax control

    objectName: view.control ? view.control.objectName : ""
    caption: view.control ? view.control.caption : ""
    hint: view.control ? view.control.hint : ""
    count: view.control ? view.control.sumPax : 0
    lowest: view.control ? view.control.lowest : 0
    onMinusClicked: view.control.minus()
    onPlusClicked: view.control.plus()
}
