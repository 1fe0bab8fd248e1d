// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/component/ButtonWithIcon.h"

ButtonWithIcon::ButtonWithIcon(QObject *parent)
    : ChoiceControl(parent)
{
}
