// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Wayfinch

// The review form: a rating, an e-mail address, a comment and a photo. It
// only composes: the screen says so, and its send button stays disabled.
Screen {
    id: view

    readonly property PostReviewViewModel review: view.viewModel as PostReviewViewModel

    // What the fields draw while the screen slides out after its view-model has gone.
    readonly property InputFieldSearch idleField: InputFieldSearch {}
    readonly property TextAreaSearch idleArea: TextAreaSearch {}

    objectName: "PostReviewView"
    title: qsTr("POST A REVIEW")

    navigationItems: [
        ToolButton {
            objectName: "btnNavBack"
            icon.source: "qrc:/qt/qml/Wayfinch/images/arrow-back.svg"
            Accessible.name: qsTr("Back")
            icon.color: Theme.chromeInk
            onClicked: view.review.backClick()
        }
    ]

    background: Rectangle {
        color: Theme.background
    }

    Flickable {
        id: flick
        objectName: "form"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 2 * Theme.spacing
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator {}

        ColumnLayout {
            id: column
            x: (flick.width - width) / 2
            y: Theme.spacing
            width: Theme.readingWidthIn(flick.width)
            spacing: Theme.spacing

            FormCard {
                Layout.fillWidth: true
                heading: qsTr("Your review")
                subheading: qsTr("How was your tour? Rate it and tell other travellers.")
                iconSource: "qrc:/qt/qml/Wayfinch/images/rate-review.svg"

                FieldCaption {
                    text: qsTr("Rating")
                }
                InputFieldSearchView {
                    objectName: "cmbRating"
                    Layout.fillWidth: true
                    control: view.review ? view.review.cmbRating : view.idleField
                }
                FieldCaption {
                    text: qsTr("E-mail address")
                }
                InputFieldSearchView {
                    objectName: "txtEmail"
                    Layout.fillWidth: true
                    state: "noicon"
                    control: view.review ? view.review.txtEmail : view.idleField
                }
                FieldCaption {
                    text: qsTr("Comment")
                }
                TextAreaSearchView {
                    objectName: "txtComment"
                    Layout.fillWidth: true
                    state: "white"
                    minimumLines: 3
                    maximumLines: 6
                    control: view.review ? view.review.txtComment : view.idleArea
                }
            }

            FormCard {
                Layout.fillWidth: true
                heading: qsTr("Photo")
                subheading: qsTr("One photo from your gallery or taken now.")
                iconSource: "qrc:/qt/qml/Wayfinch/images/photos.svg"

                // Room for the photo, until there is one.
                Rectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 132
                    visible: !img.visible
                    radius: 10
                    color: Theme.background
                    border.width: 1
                    border.color: Qt.alpha(Theme.textSecondary, 0.22)

                    ColumnLayout {
                        anchors.centerIn: parent
                        spacing: 4

                        IconImage {
                            Layout.alignment: Qt.AlignHCenter
                            source: "qrc:/qt/qml/Wayfinch/view/more/review/add-photo.svg"
                            sourceSize.width: 36
                            sourceSize.height: 36
                            color: Qt.alpha(Theme.primary, 0.55)
                        }
                        Label {
                            Layout.alignment: Qt.AlignHCenter
                            text: qsTr("No photo yet")
                            font.pixelSize: 13
                            color: Theme.textSecondary
                        }
                    }
                }
                PhotoItem {
                    id: img
                    objectName: "img"
                    Layout.fillWidth: true
                    // As tall as its proportions ask, but never taller than a phone's screen is wide.
                    Layout.preferredHeight: img.sourceWidth > 0 ? Math.min(img.width * img.sourceHeight / img.sourceWidth, 420) : 0
                    visible: view.review ? view.review.hasPhoto : false
                    image: view.review ? view.review.img : undefined
                }
                ButtonWithIconView {
                    objectName: "btnPhoto"
                    Layout.fillWidth: true
                    Layout.topMargin: 4
                    control: ButtonWithIcon {
                        text: view.review && view.review.hasPhoto ? qsTr("Change photo") : qsTr("Add a photo")
                        iconSource: "qrc:/qt/qml/Wayfinch/view/more/review/add-photo.svg"
                        onClicked: view.review.photoClick()
                    }
                }
            }

            // Nothing here is sent: a traveller must not think a review was posted.
            RowLayout {
                objectName: "lblNotSent"
                Layout.fillWidth: true
                Layout.leftMargin: 4
                Layout.rightMargin: 4
                spacing: 12

                IconImage {
                    Layout.alignment: Qt.AlignTop
                    source: "qrc:/qt/qml/Wayfinch/view/more/review/info.svg"
                    sourceSize.width: 20
                    sourceSize.height: 20
                    color: Theme.textSecondary
                }
                Label {
                    Layout.fillWidth: true
                    text: qsTr("Reviews are composed here but not sent yet. Nothing you enter leaves this device, and it is gone when you leave this screen.")
                    font.pixelSize: 13
                    lineHeight: 1.15
                    color: Theme.textSecondary
                    wrapMode: Text.WordWrap
                }
            }

            StyledButton {
                objectName: "btnSend"
                Layout.fillWidth: true
                enabled: false
                text: qsTr("Send (coming soon)")
                icon.source: "qrc:/qt/qml/Wayfinch/images/send.svg"
            }
        }
    }
}
