import QtQuick
import Wayfinch

// Draws the open pop-ups over the whole window, top-most last. A pop-up of
// class X is drawn by XView.qml beside this file.
Item {
    id: popUpLayer

    property PopUpManager manager

    anchors.fill: parent
    z: 1000

    Repeater {
        model: popUpLayer.manager ? popUpLayer.manager.popUps : null

        delegate: Loader {
            required property PopUp modelData

            anchors.fill: parent
            // Handed in before the drawing's bindings first run, so no
            // drawing ever sees itself without its pop-up.
            Component.onCompleted: setSource(Qt.resolvedUrl(modelData.kind + "View.qml"), { popUp: modelData })
        }
    }
}
