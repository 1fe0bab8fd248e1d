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

            anchors.fill: parent

            // Pop-ups of other areas keep their drawing beside their class.
            function drawingOf(kind: string): url {
                switch (kind) {
                case "ActCallout":
                case "FormEmailContent": return Qt.resolvedUrl("../booking/" + kind + "View.qml");
                case "TermConditionPopUp": return Qt.resolvedUrl("../checkout/TermConditionPopUpView.qml");
                case "CameraCapture":
                case "GalleryChooser": return Qt.resolvedUrl("../more/review/" + kind + "View.qml");
                }
                return Qt.resolvedUrl(kind + "View.qml");
            }

            // Handed in before the drawing's bindings first run, so no
            // drawing ever sees itself without its pop-up.
            Component.onCompleted: setSource(drawingOf(modelData.kind), { popUp: modelData })
        }
    }
}
