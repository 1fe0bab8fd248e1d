// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import Wayfinch

// The turning indicator at the foot of a list of tours while its next page
// loads; the rows stay usable meanwhile. The page is asked for a screen
// early, so through most of a fling it is on its way while the traveller
// looks at rows: the indicator shows only once the list stands at its end
// and waits for it, and does not turn (nor ask for frames) before.
Pane {
    id: loadingMore

    // The list whose next page loads, and whether one is on its way.
    required property Flickable flickable
    property bool loading: false

    visible: loadingMore.loading && loadingMore.flickable !== null && loadingMore.flickable.atYEnd
    padding: 6
    background: Rectangle {
        color: Theme.surface
        radius: height / 2
        border.color: Qt.alpha(Theme.textPrimary, 0.08)
    }

    BusyIndicator {
        implicitWidth: 36
        implicitHeight: 36
        running: loadingMore.visible
    }
}
