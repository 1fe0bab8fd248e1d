import QtQuick
import QtQuick.Controls
import Wayfinch

// One row of the date list.
ItemDelegate {
    id: row

    required property int index
    required property string tgl
    required property string priceLine
    required property string actionLabel
    required property bool onRequest
    property BookingStep2ViewModel booking

    objectName: "row"
    Accessible.name: row.priceLine.length > 0 ? qsTr("%1, %2, %3").arg(row.tgl).arg(row.priceLine).arg(row.actionLabel)
                                              : qsTr("%1, %2").arg(row.tgl).arg(row.actionLabel)
    width: ListView.view ? ListView.view.width : implicitWidth
    padding: Theme.spacing
    topPadding: 12
    bottomPadding: 12

    // Out of sight while the list keeps it for reuse, as a cart row.
    ListView.onPooled: row.visible = false
    ListView.onReused: row.visible = true

    function tap() {
        const button = (row.contentItem as BookingDateRendererComponent).actionButton;
        const corner = button.mapToItem(null, 0, 0);
        row.booking.rowTapped(row.index, Qt.rect(corner.x, corner.y, button.width, button.height));
    }

    contentItem: BookingDateRendererComponent {
        tgl: row.tgl
        priceLine: row.priceLine
        actionLabel: row.actionLabel
        requestOnly: row.onRequest
        onTapped: row.tap()
    }
    onClicked: row.tap()

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: Theme.spacing
        height: 1
        color: Theme.divider
    }
}
