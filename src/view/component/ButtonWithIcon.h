// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "view/component/ChoiceControl.h"

// A button with a text and an icon (wishlist, delete, book, search). It
// takes no typing: isEditable is ignored.
class ButtonWithIcon : public ChoiceControl
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ButtonWithIcon(QObject *parent = nullptr);
};
