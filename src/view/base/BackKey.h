// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <Qt>

// The device's back key: Android's Back, and Escape on a desktop keyboard.
inline bool isBackKey(int key)
{
    return key == Qt::Key_Back || key == Qt::Key_Escape;
}
