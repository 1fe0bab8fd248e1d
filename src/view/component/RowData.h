// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "vo/Record.h"

#include <QString>
#include <QVariant>

// What list rows are handed by their lists, and how they show pictures.
namespace RowData {

// The record a row was given: a record handle as the core's lists hand it
// out (kept whole, so numbers keep their server form), or a plain map.
// Null for anything else, including no data at all.
Record recordOf(const QVariant &data);

// The image://cache/ source of a server picture, so every row and screen
// that shows the same address shares one cache entry; empty for no address.
QString pictureSource(const QString &address);

}
