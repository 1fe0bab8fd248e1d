import QtQuick
import Wayfinch

// One row of the surcharge list.
Item {
    id: row

    required property int index
    required property var modelData
    property BookingStep3ViewModel booking

    objectName: "row"
    implicitHeight: content.implicitHeight + 4

    SurchageRendererComponent {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: row.modelData.text
        selected: row.modelData.selected
        compulsory: !row.modelData.enabled
        onToggled: checked => row.booking.changeCheckbox(row.index, checked)
    }
}
