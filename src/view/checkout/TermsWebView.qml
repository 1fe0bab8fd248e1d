// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtWebView

// The platform's web view showing one address. Kept in a file of its own so
// the web engine is only loaded where a web view is made.
WebView {
    id: web

    property string address

    objectName: "webViewPage"
    url: web.address
}
