import QtQuick
import QtQuick.Controls
import Wayfinch

// What a picker's rows read from their list: the picker their taps go to,
// and whether they stand on a dark backdrop. PickerList adds the rows.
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
}
