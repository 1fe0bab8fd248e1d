import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Wayfinch

// The dates the tour can be booked on, as loaded by the tour detail.
Screen {
    id: view

    readonly property AvailabilityListViewModel dates: view.viewModel as AvailabilityListViewModel

    objectName: "BookingStep2View"
    title: "BOOKING"

    navigationItems: [
        ToolButton {
            objectName: "btnNavBack"
            icon.source: "qrc:/qt/qml/Wayfinch/images/arrow-back.svg"
            icon.color: "white"
            onClicked: view.navigator.popView()
        }
    ]

    Label {
        id: tourName
        anchors.left: parent.left
        anchors.right: parent.right
        padding: Theme.spacing
        text: view.dates ? view.dates.tourName : ""
        textFormat: Text.StyledText
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        font.pixelSize: 17
        font.weight: Font.DemiBold
        color: Theme.textPrimary
    }

    ListView {
        id: dateList
        objectName: "dateList"
        anchors.top: tourName.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        reuseItems: true
        model: view.dates ? view.dates.dateList : []
        ScrollIndicator.vertical: ScrollIndicator {}

        delegate: ItemDelegate {
            id: row

            required property var modelData

            objectName: "row"
            width: ListView.view.width

            contentItem: RowLayout {
                spacing: Theme.spacing

                Label {
                    Layout.fillWidth: true
                    text: row.modelData.tgl
                    font.pixelSize: 15
                    color: Theme.textPrimary
                }
                Label {
                    text: row.modelData.price
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                    color: Theme.orange
                }
                Label {
                    Layout.preferredWidth: 40
                    horizontalAlignment: Text.AlignRight
                    text: row.modelData.bookable ? qsTr("Book") : qsTr("Req")
                    font.pixelSize: 13
                    color: Theme.textSecondary
                }
            }
        }
    }

    EmptyState {
        visible: dateList.count === 0
        anchors.centerIn: parent
        width: Math.min(parent.width - 4 * Theme.spacing, 420)
        iconSource: "qrc:/qt/qml/Wayfinch/images/book-tour.svg"
        heading: qsTr("No dates")
        message: qsTr("This tour has no dates open for booking just now.")
    }
}
