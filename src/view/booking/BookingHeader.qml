import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Wayfinch

// The booking screens' header: the step's icon, the tour's name as rich text
// cut to its first two lines, and which step this is.
Pane {
    id: header

    property string nama
    property string step
    property url iconSource

    padding: Theme.spacing
    background: Rectangle {
        color: Theme.surface
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: Theme.divider
        }
    }

    RowLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 12

        Rectangle {
            Layout.preferredWidth: 44
            Layout.preferredHeight: 44
            Layout.alignment: Qt.AlignTop
            radius: 22
            color: Qt.alpha(Theme.primary, 0.12)

            IconImage {
                anchors.centerIn: parent
                source: header.iconSource
                sourceSize.width: 24
                sourceSize.height: 24
                color: Theme.primary
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            Label {
                objectName: "lblName"
                Layout.fillWidth: true
                text: header.nama
                textFormat: Text.StyledText
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font.pixelSize: 17
                font.weight: Font.DemiBold
                color: Theme.textPrimary
            }
            Label {
                Layout.fillWidth: true
                text: header.step
                font.pixelSize: 13
                color: Theme.textSecondary
            }
        }
    }
}
