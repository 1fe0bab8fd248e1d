import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Wayfinch

// A tab button that can carry a badge: shown while badgeText is neither null
// nor empty.
TabButton {
    id: button

    property string badgeText

    display: AbstractButton.TextUnderIcon
    Accessible.name: button.badgeText.length === 0 ? button.text
                     : button.badgeText === "1" ? qsTr("%1, 1 item").arg(button.text)
                     : qsTr("%1, %2 items").arg(button.text).arg(button.badgeText)
    font.pixelSize: 12
    font.capitalization: Font.MixedCase
    icon.width: Theme.iconSize
    icon.height: Theme.iconSize
    icon.color: checked ? Theme.primary : Theme.textSecondary
    Material.foreground: checked ? Theme.primary : Theme.textSecondary

    Rectangle {
        objectName: "badge"
        visible: button.badgeText.length > 0
        x: button.width / 2 + 6
        y: 5
        width: Math.max(18, badgeLabel.implicitWidth + 8)
        height: 18
        radius: 9
        color: Theme.badge

        Label {
            id: badgeLabel
            objectName: "badgeText"
            anchors.centerIn: parent
            text: button.badgeText
            color: Theme.badgeInk
            font.pixelSize: 12
            font.bold: true
        }
    }
}
