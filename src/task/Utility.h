// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QString>
#include <QVariant>

class Utility
{
public:
    Utility() = delete;

    // A text that is equal for equal values and different for different ones,
    // used as a cache key: the value in Qt's binary stream format, one
    // character per byte. Reading the bytes as UTF-8 instead would turn every
    // invalid sequence into U+FFFD, so that for example two addresses that
    // differ only in an accented letter would share one key. A null value
    // gives "".
    static QString serialize(const QVariant &value);
};
