import QtQuick

// The start-up splash, faded out once the first screen stands behind it.
Image {
    id: splash
    objectName: "splash"

    // Set once the screens behind the splash are ready to be seen.
    property bool fading: false

    anchors.fill: parent
    z: 2000
    // The picture already matches the screen's density; decoding it again at
    // the window's width would only delay the first frame.
    fillMode: Image.PreserveAspectCrop
    cache: false
    visible: status === Image.Ready && opacity > 0

    NumberAnimation on opacity {
        from: 1
        to: 0
        duration: 350
        easing.type: Easing.InQuad
        running: splash.fading
    }
}
