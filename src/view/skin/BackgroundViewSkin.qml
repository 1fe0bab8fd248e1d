// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import Wayfinch

// A screen's ground: the app's background colour under a full-size picture
// chosen for the device (a tablet's, or a phone's by its density class). The
// picture is faint line work on a clear ground, so it sits under text in the
// light and the dark look alike. A disabled screen shows it at half strength.
Item {
    id: skin

    objectName: "backgroundSkin"
    state: skin.enabled ? "normal" : "disabled"

    states: [
        State {
            name: "normal"
        },
        State {
            name: "disabled"
            PropertyChanges {
                skin.opacity: 0.5
            }
        }
    ]

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    Image {
        objectName: "backgroundPicture"
        anchors.fill: parent
        source: DeviceScreen.backgroundPicture
        fillMode: Image.PreserveAspectCrop
        horizontalAlignment: Image.AlignRight
        verticalAlignment: Image.AlignBottom
    }
}
