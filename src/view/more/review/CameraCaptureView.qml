// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import QtMultimedia
import Wayfinch

// The camera's capture screen over the whole window: the viewfinder, a
// capture button and a cancel button.
Rectangle {
    id: capture

    property CameraCapture popUp

    objectName: "cameraCapture"
    color: Theme.darkRoom

    // Nothing under the capture screen takes a tap.
    MouseArea {
        anchors.fill: parent
    }

    VideoOutput {
        id: viewfinder
        objectName: "viewfinder"
        anchors.fill: parent
        fillMode: VideoOutput.PreserveAspectCrop
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 56
        color: Theme.photoShade

        Label {
            anchors.centerIn: parent
            text: qsTr("Take a photo")
            color: Theme.photoInk
            font.pixelSize: 18
            font.weight: Font.DemiBold
        }
    }

    Label {
        objectName: "lblError"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: controls.top
        anchors.margins: Theme.spacing
        visible: text !== ""
        text: capture.popUp.error
        color: Theme.photoInk
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        font.pixelSize: 14
    }

    Rectangle {
        id: controls
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 120
        color: Theme.photoShade

        RoundButton {
            objectName: "btnCancel"
            anchors.left: parent.left
            anchors.leftMargin: Theme.spacing * 2
            anchors.verticalCenter: parent.verticalCenter
            flat: true
            icon.source: "qrc:/qt/qml/Wayfinch/images/header-cancel.svg"
            Accessible.name: qsTr("Cancel")
            icon.color: Theme.photoInk
            icon.width: 28
            icon.height: 28
            onClicked: capture.popUp.cancel()
        }

        // The shutter: a white disc in a ring, dimmed while the camera is not ready.
        AbstractButton {
            id: btnCapture
            objectName: "btnCapture"
            anchors.centerIn: parent
            width: 76
            height: 76
            enabled: capture.popUp.ready
            opacity: enabled ? 1 : 0.4
            onClicked: capture.popUp.capture()

            background: Rectangle {
                radius: width / 2
                color: "transparent"
                border.width: 4
                border.color: Theme.photoInk

                Rectangle {
                    anchors.centerIn: parent
                    width: parent.width - 16
                    height: width
                    radius: width / 2
                    color: btnCapture.pressed ? Theme.accent : Theme.photoInk
                }
            }
        }
    }

    Component.onCompleted: capture.popUp.attachViewfinder(viewfinder)
}
