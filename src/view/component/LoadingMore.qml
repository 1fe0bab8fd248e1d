import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Wayfinch

// The turning indicator at the foot of a list of tours while its next page
// loads; the rows stay usable meanwhile.
Pane {
    id: loadingMore

    padding: 6
    Material.elevation: 4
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
