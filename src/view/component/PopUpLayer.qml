// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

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
        model: popUpLayer.manager ? popUpLayer.manager.openPopUps : null

        delegate: Loader {
            id: drawing

            required property PopUp modelData
            // Where the keyboard was before the pop-up took it, to give it back.
            property Item focusBefore: null

            anchors.fill: parent

            // The keyboard stays in the top-most pop-up, as in a dialog:
            // Tab and Shift+Tab wrap round inside it.
            Keys.onTabPressed: drawing.moveFocus(true)
            Keys.onBacktabPressed: drawing.moveFocus(false)
            onLoaded: {
                const focused = drawing.Window.activeFocusItem;
                if (!drawing.modelData.takesKeyboardFromTyping && drawing.isTypedIn(focused))
                    return;
                drawing.focusBefore = focused;
                (drawing.item as Item).forceActiveFocus();
            }
            Component.onDestruction: if (drawing.focusBefore) drawing.focusBefore.forceActiveFocus()

            function isTypedIn(item: Item): bool {
                return item instanceof TextInput || item instanceof TextEdit;
            }

            function holds(item: Item): bool {
                for (let at = item; at; at = at.parent) {
                    if (at === drawing)
                        return true;
                }
                return false;
            }

            function moveFocus(forward: bool) {
                let next = drawing.Window.activeFocusItem;
                for (let step = 0; next && step < 1000; ++step) {
                    next = next.nextItemInFocusChain(forward);
                    if (next && drawing.holds(next))
                        break;
                }
                if (next)
                    next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason);
            }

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
