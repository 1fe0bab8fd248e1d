import QtQuick
import QtQuick.Controls
import Wayfinch

// Any screen on a tab stack: what the stack hands it, and its action bar.
// A screen reaches the core only through its view-model and its navigator.
Page {
    id: screen

    property Navigator navigator
    property var dataObject
    property QtObject viewModel

    property alias navigationItems: bar.navigationItems
    property alias actionItems: bar.actionItems

    Accessible.name: screen.title

    header: ActionBar {
        id: bar
        title: screen.title
    }
}
