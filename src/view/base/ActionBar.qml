// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Wayfinch

ToolBar {
    id: bar

    property string title
    // The navigation area (home, back) before the title, the action area after it.
    property alias navigationItems: navigationArea.data
    property alias actionItems: actionArea.data

    Material.background: Theme.chrome
    Material.foreground: Theme.chromeInk
    // The raised look comes from a picture of the shadow an elevation of 4
    // casts, under the bar: Material's own elevation is an effect, a layer
    // drawn offscreen with shaders of its own to compile, which held up the
    // first frame of the shell by about a hundred milliseconds.
    Material.elevation: 0

    Image {
        // From the bar's own corner, whatever its padding.
        x: -bar.leftPadding
        y: bar.height - bar.topPadding
        width: bar.width
        height: 10
        source: "qrc:/qt/qml/Wayfinch/images/bar-shadow.png"
        fillMode: Image.Stretch
        Accessible.ignored: true
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 4
        anchors.rightMargin: 4
        spacing: 0

        Row {
            id: navigationArea
            Layout.alignment: Qt.AlignVCenter
            Layout.minimumWidth: actionArea.implicitWidth
        }
        Label {
            objectName: "lblTitle"
            text: bar.title
            font.pixelSize: 18
            font.weight: Font.DemiBold
            font.letterSpacing: 1
            elide: Label.ElideRight
            horizontalAlignment: Qt.AlignHCenter
            verticalAlignment: Qt.AlignVCenter
            Layout.fillWidth: true
        }
        Row {
            id: actionArea
            Layout.alignment: Qt.AlignVCenter
            Layout.minimumWidth: navigationArea.implicitWidth
            layoutDirection: Qt.RightToLeft
        }
    }
}
