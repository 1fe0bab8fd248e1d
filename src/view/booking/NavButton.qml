import QtQuick
import QtQuick.Controls

// An action-bar button of the booking screens: a white icon.
ToolButton {
    icon.color: "white"
}
