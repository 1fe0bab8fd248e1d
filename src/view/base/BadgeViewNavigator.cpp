// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/base/BadgeViewNavigator.h"

// Holds the text of a tab's badge and announces it only when it really changes.
QString BadgeViewNavigator::badgeText() const
{
    return m_badgeText;
}

void BadgeViewNavigator::setBadgeText(const QString &text)
{
    // QString's == takes a null and an empty text as equal, so nullness is compared apart.
    if (text == m_badgeText && text.isNull() == m_badgeText.isNull())
        return;
    m_badgeText = text;
    emit badgeTextChanged();
}
