// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import Wayfinch

// The traveller's settings and saved things: the trip's own screens, the
// currency and language, and the way to the agency.
ViewBase {
    id: view

    readonly property MoreViewModel more: view.viewModel as MoreViewModel

    objectName: "MoreView"
    title: qsTr("MORE")

    background: BackgroundViewSkin {}

    Flickable {
        id: page
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 2 * Theme.spacing
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator {}

        Column {
            id: column
            x: (page.width - width) / 2
            y: Theme.spacing
            width: Theme.readingWidthIn(page.width)
            spacing: Theme.spacing + 4

            MoreSection {
                width: column.width
                heading: qsTr("Your trip")

                MoreEntry {
                    objectName: "btnBook"
                    divided: false
                    control: view.more.btnBook
                    caption: qsTr("Find my booking")
                    detail: qsTr("Look up a booking, resend its voucher")
                }
                MoreEntry {
                    objectName: "btnCart"
                    control: view.more.btnCart
                    caption: qsTr("Wishlist")
                    detail: view.more.wishlistCount === 0
                            ? qsTr("Tours you save appear here")
                            : qsTr("%n saved tour(s)", "", view.more.wishlistCount)
                }
                MoreEntry {
                    objectName: "btnReview"
                    control: view.more.btnReview
                    caption: qsTr("Write a review")
                    detail: qsTr("Tell other travellers about a tour")
                }
            }

            MoreSection {
                width: column.width
                heading: qsTr("Preferences")

                MoreEntry {
                    objectName: "cmbCurrency"
                    divided: false
                    control: view.more.cmbCurrency
                    caption: qsTr("Currency")
                    detail: view.more.cmbCurrency.text
                    // A bare code needs no second mention beside itself.
                    badge: view.more.currencyCode === detail ? "" : view.more.currencyCode
                }
                MoreEntry {
                    objectName: "cmbLanguage"
                    control: view.more.cmbLanguage
                    caption: qsTr("Language")
                    detail: view.more.cmbLanguage.text === "" ? qsTr("Not chosen yet") : view.more.cmbLanguage.text
                }
            }

            MoreSection {
                width: column.width
                heading: qsTr("Help")

                MoreEntry {
                    objectName: "btnContact"
                    divided: false
                    control: view.more.btnContact
                    caption: qsTr("Contact us")
                    detail: qsTr("Call or e-mail our travel team")
                }
            }
        }
    }
}
