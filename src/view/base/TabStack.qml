// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import Wayfinch

// Draws one tab's navigator. It never decides: every push and pop comes from
// the core, and this stack follows. A tab is drawn the first time it is shown,
// so start-up builds only the News screen.
StackView {
    id: stack

    property Navigator navigator
    property bool drawn: false

    function pushEntry(index: int, operation: int) {
        stack.push(stack.navigator.drawingAt(index), {
            navigator: stack.navigator,
            dataObject: stack.navigator.dataAt(index),
            viewModel: stack.navigator.viewModelAt(index)
        }, operation);
    }

    // Catches up with everything the navigator did while the tab was hidden.
    function drawAll() {
        stack.clear();
        for (let index = 0; index < stack.navigator.depth; ++index)
            stack.pushEntry(index, StackView.Immediate);
        stack.drawn = true;
    }

    Component.onCompleted: if (visible) drawAll()
    onVisibleChanged: if (visible && !drawn) drawAll()

    Connections {
        target: stack.navigator
        enabled: stack.drawn

        function onPushed(index: int) {
            stack.pushEntry(index, StackView.PushTransition);
        }
        function onPopped(newDepth: int) {
            stack.pop(stack.get(newDepth - 1));
        }
        function onFirstViewReset() {
            stack.clear();
            stack.pushEntry(0, StackView.Immediate);
        }
    }
}
