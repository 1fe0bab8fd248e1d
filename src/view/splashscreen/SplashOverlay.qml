// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick

// The start-up splash, until the first screen can be drawn with its content.
// It goes at once: a fade would draw the whole window again on every one of
// its frames, a cost that is felt exactly when the app is busiest.
Image {
    id: splash
    objectName: "splash"

    // Set once the screen behind the splash is ready to be seen.
    property bool gone: false

    anchors.fill: parent
    z: 2000
    // The picture already matches the screen's density; decoding it again at
    // the window's width would only delay the first frame.
    fillMode: Image.PreserveAspectCrop
    cache: false
    visible: status === Image.Ready && !gone
}
