// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Wayfinch

ApplicationWindow {
    id: window

    required property Wayfinch app

    width: 400
    height: 760
    visible: true
    title: qsTr("Wayfinch")

    // "system" follows the device's light or dark preference; the palette
    // follows whichever theme Material settles on.
    Material.theme: app.theme === "dark" ? Material.Dark : app.theme === "light" ? Material.Light : Material.System
    Material.primary: Theme.primary
    Material.accent: Theme.accent
    Material.background: Theme.background
    Material.foreground: Theme.textPrimary

    Binding {
        target: Theme
        property: "dark"
        value: window.Material.theme === Material.Dark
    }

    // The first frame shows the splash alone; the tabs are built right after
    // it, in one go, so that they appear whole, and the splash goes once the
    // first news tile can be drawn with its picture: what stands behind the
    // splash before that is an empty frame.
    Loader {
        id: shell
        anchors.fill: parent
    }

    // Once the frame is out, not inside its own signal.
    Timer {
        id: shellAfterFrame
        interval: 0
        onTriggered: {
            if (shell.status === Loader.Null)
                shell.setSource(Qt.resolvedUrl("AppShell.qml"), { app: window.app });
        }
    }

    Connections {
        target: window
        enabled: shell.status === Loader.Null

        function onFrameSwapped() {
            shellAfterFrame.start();
        }
    }

    PopUpLayer {
        parent: window.contentItem.parent
        manager: window.app.popUpManager
        // Nothing turns unseen under the splash: a running animation asks for
        // frame after frame, and each waits for the shell's first, the one
        // that compiles its shaders, while the news and its picture load.
        visible: StartupState.contentShown
    }

    // A picture that is slow to come does not keep the traveller out.
    Timer {
        interval: 2000
        running: shell.status === Loader.Ready && !StartupState.contentShown
        onTriggered: StartupState.contentShown = true
    }

    SplashOverlay {
        parent: window.contentItem.parent
        source: window.app.splashImage
        gone: shell.status === Loader.Ready && StartupState.contentShown
    }
}
