import QtQuick
import QtQuick.Controls
import Wayfinch

// One cart row: a card holding the row's contents, with the list's selection
// and alternating row colours as its background.
ItemDelegate {
    id: row

    required property var modelData
    required property int index
    property ShoppingCartViewModel cart

    objectName: "row"
    width: ListView.view ? ListView.view.width : implicitWidth
    implicitHeight: implicitContentHeight
    leftPadding: Theme.spacing - 4
    rightPadding: Theme.spacing - 4
    topPadding: 0
    bottomPadding: 0
    hoverEnabled: false
    down: false

    background: Item {
        Rectangle {
            anchors.fill: parent
            anchors.leftMargin: Theme.spacing - 4
            anchors.rightMargin: Theme.spacing - 4
            radius: Theme.cornerRadius
            color: row.ListView.isCurrentItem ? "#E0F2F1" : (row.index % 2 === 0 ? Theme.surface : "#FBFCFC")
            border.width: 1
            border.color: row.ListView.isCurrentItem ? Qt.alpha(Theme.primary, 0.4) : "#E3E8E7"
        }
    }

    contentItem: ShoppingCartRendererComponent {
        item: row.modelData
        onDeleteCart: row.cart.deleteCart(row.index)
        onEditedCart: row.cart.editedCart(row.index)
    }
}
