import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// The yardstick: an empty window of the app's size and style.
ApplicationWindow {
    width: 400
    height: 760
    visible: true
    title: "bare"
    Material.theme: Material.Light
}
