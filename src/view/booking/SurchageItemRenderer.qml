import QtQuick
import Wayfinch

// One row of the surcharge list.
Item {
    id: row

    required property int index
    required property string text
    required property bool selected
    required property bool compulsory
    property BookingStep3ViewModel booking

    objectName: "row"
    implicitHeight: content.implicitHeight + 4

    SurchageRendererComponent {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: row.text
        selected: row.selected
        compulsory: row.compulsory
        onToggled: checked => row.booking.changeCheckbox(row.index, checked)
    }
}
