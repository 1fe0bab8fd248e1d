// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "vo/Record.h"

#include <QMetaType>
#include <QString>
#include <optional>

// What a list picker hands back when something was chosen. A cancelled
// picker hands back nothing at all (an empty optional), never one of these.
struct PickerResult
{
    static inline const QString ITEM = QStringLiteral("item");
    static inline const QString ACTION = QStringLiteral("action");

    // "item" for a chosen entry or typed text, "action" for the back button;
    // empty from ListDropdownAlpha, which does not set it.
    QString type;
    // The chosen entry itself (not a copy), or the record made from typed text.
    Record item;
    // The entry's position in the list as shown; none for typed text and the
    // back action.
    std::optional<int> selectedIndex;
    // "back" for the back action; empty otherwise.
    QString name;
};

Q_DECLARE_METATYPE(PickerResult)
