import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Wayfinch

// One row of the results: a section label, or a tour with its picture, name,
// departure and starting price. The kind follows the row's data, so a
// recycled row switches kind with it.
ItemDelegate {
    id: row

    required property var modelData
    readonly property bool isLabel: row.modelData.isSearchLabel !== undefined

    objectName: "row"
    width: ListView.view ? ListView.view.width : implicitWidth
    implicitHeight: row.isLabel ? section.implicitHeight : 94
    padding: 0
    hoverEnabled: !row.isLabel

    Label {
        id: section
        objectName: "lblSection"
        anchors.left: parent.left
        anchors.right: parent.right
        visible: row.isLabel
        leftPadding: Theme.spacing
        rightPadding: Theme.spacing
        topPadding: Theme.spacing
        bottomPadding: Theme.smallSpacing
        text: row.isLabel ? row.modelData.label : ""
        font.pixelSize: 15
        font.weight: Font.DemiBold
        color: Theme.primaryDark
        elide: Text.ElideRight
        maximumLineCount: 1
    }

    RowLayout {
        anchors.fill: parent
        visible: !row.isLabel
        spacing: 12

        Rectangle {
            Layout.leftMargin: Theme.spacing
            Layout.preferredWidth: 112
            Layout.preferredHeight: 74
            radius: 8
            color: "#DDE6E4"
            clip: true

            Image {
                anchors.fill: parent
                source: row.isLabel ? "" : row.modelData.picture
                asynchronous: true
                fillMode: Image.PreserveAspectCrop
                sourceSize.width: 224
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.rightMargin: Theme.spacing
            spacing: 2

            Label {
                objectName: "lblName"
                Layout.fillWidth: true
                text: row.isLabel ? "" : row.modelData.nama
                textFormat: Text.StyledText
                font.pixelSize: 15
                font.weight: Font.DemiBold
                color: Theme.textPrimary
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Label {
                Layout.fillWidth: true
                text: row.isLabel ? "" : "Departs from :" + row.modelData.state
                font.pixelSize: 13
                color: Theme.textSecondary
                elide: Text.ElideRight
            }
            Label {
                objectName: "lblPrice"
                Layout.fillWidth: true
                text: row.isLabel ? "" : row.modelData.priceLine
                font.pixelSize: 14
                font.weight: Font.DemiBold
                color: Theme.orange
                elide: Text.ElideRight
            }
        }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: Theme.spacing
        height: 1
        visible: !row.isLabel
        color: "#E6ECEB"
    }
}
