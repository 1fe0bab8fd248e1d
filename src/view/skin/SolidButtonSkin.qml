// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Templates as T
import Wayfinch

// The ground of a filled button, in its up, over and down states, at least
// 21 by 45 units so that a thumb finds it. A disabled button shows at half
// strength in its own colours rather than turning grey, so it still reads as
// the action it will become.
Rectangle {
    id: skin

    required property T.AbstractButton button
    property color fill: Theme.primary

    implicitWidth: 21
    implicitHeight: 45
    radius: Theme.cornerRadius / 3
    color: skin.fill
    state: !skin.button.enabled ? "disabled" : skin.button.down ? "down" : skin.button.hovered ? "over" : "up"

    states: [
        State {
            name: "up"
        },
        State {
            name: "over"
            PropertyChanges {
                skin.color: Qt.lighter(skin.fill, 1.1)
            }
        },
        State {
            name: "down"
            PropertyChanges {
                skin.color: Qt.darker(skin.fill, 1.2)
            }
        },
        State {
            name: "disabled"
            PropertyChanges {
                skin.button.opacity: 0.5
            }
        }
    ]
}
