import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Wayfinch

// A tab button that can carry a badge. Its navigator is the tab's: when that
// navigator has a badgeText, the badge follows it. The first button of the
// bar takes the first-tab skin, every later one the last-tab skin, and the
// skin places the badge for the device's density class.
TabButton {
    id: button

    property QtObject navigator
    readonly property alias badgeText: badge.badgeText
    readonly property alias badgeDisplay: badgeDisplay

    display: AbstractButton.TextUnderIcon
    Accessible.name: !badge.shown ? button.text
                     : badge.text === "1" ? qsTr("%1, 1 item").arg(button.text)
                     : qsTr("%1, %2 items").arg(button.text).arg(badge.text)
    font.pixelSize: 12
    font.capitalization: Font.MixedCase
    icon.width: Theme.iconSize
    icon.height: Theme.iconSize
    icon.color: checked ? Theme.primary : Theme.textSecondary
    Material.foreground: checked ? Theme.primary : Theme.textSecondary

    TabBadge {
        id: badge
        navigator: button.navigator
        skin: button.TabBar.index === 0 ? TabBadge.FirstTabSkin : TabBadge.LastTabSkin
        buttonWidth: button.width
        runtimeDensity: DeviceScreen.runtimeDensity
    }

    BadgeDisplay {
        id: badgeDisplay
        objectName: "badge"
        visible: badge.shown
        x: badge.position.x
        y: badge.position.y
        textDisplay.text: badge.text
    }
}
