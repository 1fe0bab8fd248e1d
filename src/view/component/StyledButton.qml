import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Wayfinch

// A button that takes one of the app's named styles.
Button {
    id: button

    // "btnOrange": filled orange; anything else: the app's primary colour.
    property string styleName

    // Filled by its own background rather than "highlighted": Material would
    // take the text colour from its own idea of the primary colour and draw it
    // dark on our teal.
    font.pixelSize: 15
    font.capitalization: Font.MixedCase
    font.weight: Font.DemiBold
    Material.background: styleName === "btnOrange" ? Theme.orange : Theme.primary
    Material.foreground: styleName === "btnOrange" ? Theme.orangeInk : Theme.primaryInk
}
