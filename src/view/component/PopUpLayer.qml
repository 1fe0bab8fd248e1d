import QtQuick
import QtQuick.Controls
import Wayfinch

// Draws the open pop-ups over the whole window, top-most last, each by its
// class name.
Item {
    id: layer

    property PopUpManager manager

    parent: Overlay.overlay
    anchors.fill: parent
    z: 1000

    readonly property var views: ({
        "Alert": alertView,
        "LoaderMessage": loaderView
    })

    Component { id: alertView; AlertView {} }
    Component { id: loaderView; LoaderView {} }

    Repeater {
        model: layer.manager ? layer.manager.popUps : []

        delegate: Loader {
            id: entry

            required property PopUp modelData

            width: layer.width
            height: layer.height
            sourceComponent: layer.views[entry.modelData.kind] ?? null
            onLoaded: item.popUp = entry.modelData
        }
    }
}
