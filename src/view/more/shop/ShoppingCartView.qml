import QtQuick
import Wayfinch

ViewBase {
    id: view

    objectName: "ShoppingCartView"
    title: "SHOPPING CART"

    EmptyState {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.spacing * 2, 420)
        iconSource: "qrc:/qt/qml/Wayfinch/images/tab-cart.svg"
        heading: qsTr("Your cart")
        message: qsTr("The tours you pick are kept here until you check out.")
    }
}
