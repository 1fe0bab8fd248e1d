// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "view/component/ListPicker.h"

// A plain list picker over a translucent backdrop: the rows and a cancel
// button. A chosen row comes back without a `type`.
class ListDropdownAlpha : public ListPicker
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by ListDropdownAlpha::show()")

public:
    static ListDropdownAlpha *show(PopUpManager *popUps, const RecordList &list = {}, const QString &title = DEFAULT_TITLE,
                                   Callback callback = {}, const QString &labelField = DEFAULT_LABEL_FIELD,
                                   int selectedIndex = -1);
    // The picker opened last.
    static ListDropdownAlpha *chooser(const PopUpManager *popUps);

private:
    ListDropdownAlpha() = default;
    PickerResult rowResult(int index) const override;
};
