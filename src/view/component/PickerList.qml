import QtQuick
import QtQuick.Controls
import Wayfinch

// The rows of a list picker; a row tap goes to the picker.
ListView {
    id: list

    property ListPicker picker
    property bool lightText: false

    objectName: "list"
    clip: true
    reuseItems: true
    boundsBehavior: Flickable.StopAtBounds
    model: list.picker ? list.picker.rows : []
    ScrollIndicator.vertical: ScrollIndicator {}

    delegate: PickerRow {}
}
