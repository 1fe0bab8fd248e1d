// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/component/ListDropdownAlpha.h"

#include "view/base/PopUpManager.h"

#include <QPointer>

// Opens a plain picker through the set-up it shares with ListPicker, filling it before it opens. A
// row tap runs the base's choose(), which calls the rowResult() below.
ListDropdownAlpha *ListDropdownAlpha::show(PopUpManager *popUps, const RecordList &list, const QString &title, Callback callback,
                                           const QString &labelField, int selectedIndex)
{
    auto *picker = new ListDropdownAlpha;
    picker->setUp(list, title, std::move(callback), labelField, selectedIndex);
    picker->open(popUps);
    return picker;
}

ListDropdownAlpha *ListDropdownAlpha::chooser(const PopUpManager *popUps)
{
    return popUps->latest<ListDropdownAlpha>();
}

PickerResult ListDropdownAlpha::rowResult(int index) const
{
    PickerResult result = ListPicker::rowResult(index);
    // Entry and index stay, so a caller knows a chosen row by getting a result at all, not by its
    // type.
    result.type.clear();
    return result;
}
