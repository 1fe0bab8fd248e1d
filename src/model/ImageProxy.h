// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QString>

// The two header images of the search screen. The shipped images are vector
// images, so each density variant is the same picture.
class ImageProxy
{
public:
    ImageProxy() = delete;

    static inline const QString headersearchlow = QStringLiteral("qrc:/qt/qml/Wayfinch/images/header-search.svg");
    static inline const QString headersearchmid = headersearchlow;
    static inline const QString headersearchhigh = headersearchlow;
    static inline const QString headercancellow = QStringLiteral("qrc:/qt/qml/Wayfinch/images/header-cancel.svg");
    static inline const QString headercancelmid = headercancellow;
    static inline const QString headercancelhigh = headercancellow;
};
