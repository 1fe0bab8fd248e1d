import QtQuick
import Wayfinch

// Draws the open pop-ups over the whole window, top-most last. A pop-up of
// class X is drawn by XView.qml beside this file, or beside the screens that
// open it.
Item {
    id: popUpLayer

    property PopUpManager manager

    anchors.fill: parent
    z: 1000

    Repeater {
        model: popUpLayer.manager ? popUpLayer.manager.popUps : null

        delegate: Loader {
            required property PopUp modelData
            // The booking steps' pop-ups are drawn beside their screens.
            readonly property string folder: modelData.kind === "ActCallout" || modelData.kind === "FormEmailContent"
                                             ? "../booking/" : ""

            anchors.fill: parent
            // Handed in before the drawing's bindings first run, so no
            // drawing ever sees itself without its pop-up.
            Component.onCompleted: setSource(Qt.resolvedUrl(folder + modelData.kind + "View.qml"), { popUp: modelData })
        }
    }
}
