import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Wayfinch

// The request by e-mail: the tour and the date, three counters, send and
// cancel. Send hands the mail to the mail client and leaves the form open.
Item {
    id: view

    property FormEmailContent popUp

    Rectangle {
        anchors.fill: parent
        color: Theme.shadow
        opacity: 0.5
    }
    // The backdrop keeps taps away from the screen underneath.
    MouseArea {
        anchors.fill: parent
    }

    Pane {
        objectName: "formEmailContent"
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.spacing, 420)
        padding: Theme.spacing + 4
        Material.elevation: 8
        background: Rectangle {
            color: Theme.surface
            radius: Theme.cornerRadius + 4
        }

        ColumnLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: Theme.smallSpacing

            Label {
                Layout.fillWidth: true
                text: qsTr("Request this date")
                font.pixelSize: 20
                font.weight: Font.DemiBold
                color: Theme.textPrimary
            }
            Label {
                Layout.fillWidth: true
                text: qsTr("We will write to the tour operator for you.")
                font.pixelSize: 14
                color: Theme.textSecondary
                wrapMode: Text.WordWrap
            }

            FieldCaption {
                text: qsTr("Tour")
            }
            Label {
                objectName: "txtName"
                Layout.fillWidth: true
                text: view.popUp ? view.popUp.txtName : ""
                textFormat: Text.StyledText
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font.pixelSize: 16
                color: Theme.textPrimary
            }
            FieldCaption {
                text: qsTr("Date")
            }
            Label {
                objectName: "txtTanggal"
                Layout.fillWidth: true
                text: view.popUp ? view.popUp.txtTanggal : ""
                font.pixelSize: 16
                color: Theme.textPrimary
            }

            FieldCaption {
                text: qsTr("Travellers")
            }
            PaxCounter {
                objectName: "adults"
                Layout.fillWidth: true
                caption: qsTr("Adults")
                count: view.popUp ? view.popUp.adults : 0
                onMinusClicked: view.popUp.minus("adults")
                onPlusClicked: view.popUp.plus("adults")
            }
            PaxCounter {
                objectName: "children"
                Layout.fillWidth: true
                caption: qsTr("Children")
                count: view.popUp ? view.popUp.children : 0
                onMinusClicked: view.popUp.minus("children")
                onPlusClicked: view.popUp.plus("children")
            }
            PaxCounter {
                objectName: "infants"
                Layout.fillWidth: true
                caption: qsTr("Infants")
                count: view.popUp ? view.popUp.infants : 0
                onMinusClicked: view.popUp.minus("infants")
                onPlusClicked: view.popUp.plus("infants")
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: Theme.smallSpacing
                spacing: Theme.smallSpacing

                Button {
                    objectName: "btnCancel"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: qsTr("Cancel")
                    flat: true
                    Material.foreground: Theme.primary
                    onClicked: view.popUp.cancel()
                }
                StyledButton {
                    objectName: "btnSend"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: qsTr("Send request")
                    icon.source: "qrc:/qt/qml/Wayfinch/images/send.svg"
                    icon.color: Theme.primaryInk
                    onClicked: view.popUp.send()
                }
            }
        }
    }
}
