import QtQuick
import Wayfinch

// Draws the open pop-ups over the whole window, top-most last, each by its
// class name.
Item {
    id: popUpLayer

    property PopUpManager manager

    anchors.fill: parent
    z: 1000

    readonly property var views: ({
        "Alert": alertView,
        "LoaderMessage": loaderView
    })

    Component { id: alertView; AlertView {} }
    Component { id: loaderView; LoaderView {} }

    Repeater {
        model: popUpLayer.manager ? popUpLayer.manager.popUps : []

        delegate: Loader {
            id: entry

            required property PopUp modelData

            width: popUpLayer.width
            height: popUpLayer.height
            sourceComponent: popUpLayer.views[entry.modelData.kind] ?? null
            onLoaded: item.popUp = entry.modelData
        }
    }
}
