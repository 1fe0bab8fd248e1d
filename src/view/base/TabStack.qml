import QtQuick
import QtQuick.Controls
import Wayfinch

// Draws one tab's navigator. It never decides: every push and pop comes from
// the core, and this stack follows.
StackView {
    id: stack

    property Wayfinch app
    property Navigator navigator
    property ScreenCatalog catalog

    function pushEntry(index: int) {
        stack.push(stack.catalog.component(stack.navigator.screenAt(index)), {
            app: stack.app,
            navigator: stack.navigator,
            dataObject: stack.navigator.dataAt(index),
            viewModel: stack.navigator.viewModelAt(index)
        });
    }

    Component.onCompleted: pushEntry(0)

    Connections {
        target: stack.navigator

        function onPushed(index: int) {
            stack.pushEntry(index);
        }
        function onPopped(newDepth: int) {
            stack.pop(stack.get(newDepth - 1));
        }
        function onFirstViewReset() {
            stack.clear();
            stack.pushEntry(0);
        }
    }
}
