import QtQuick
import QtQuick.Controls
import Wayfinch

// An action-bar button of the booking screens, in the bar's ink.
ToolButton {
    icon.color: Theme.chromeInk
}
