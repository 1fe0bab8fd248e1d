import QtQuick

// The start-up splash, faded out once the first screen stands behind it.
Image {
    id: splash

    anchors.fill: parent
    z: 2000
    fillMode: Image.PreserveAspectCrop
    sourceSize.width: width
    visible: status === Image.Ready && opacity > 0

    NumberAnimation on opacity {
        from: 1
        to: 0
        duration: 350
        easing.type: Easing.InQuad
        running: true
    }
}
