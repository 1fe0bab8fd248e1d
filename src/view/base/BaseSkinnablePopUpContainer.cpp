// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/base/BaseSkinnablePopUpContainer.h"

#include "view/base/BackKey.h"
#include "view/base/PopUpManager.h"

// Gives modal pop-ups one way out, PopUp::closeWith(): closePopUp() passes it the chosen value,
// the back key an empty one.
bool BaseSkinnablePopUpContainer::isModal() const
{
    return true;
}

bool BaseSkinnablePopUpContainer::isParentPopUp() const
{
    return m_isParentPopUp;
}

void BaseSkinnablePopUpContainer::setIsParentPopUp(bool isParent)
{
    if (m_isParentPopUp == isParent)
        return;
    m_isParentPopUp = isParent;
    emit isParentPopUpChanged();
}

bool BaseSkinnablePopUpContainer::stageKeyUpHandler(int key)
{
    if (!isBackKey(key) || !isOpen())
        return false;
    // A parent passes the key on while the manager counts more than one modal pop-up; at a count
    // of one it closes like any other.
    if (m_isParentPopUp && manager()->modalCount() > 1)
        return false;
    // closeWith() deletes through deleteLater(), so this object still stands when the call
    // returns.
    closeWith({});
    return true;
}

void BaseSkinnablePopUpContainer::closePopUp(const QVariant &result)
{
    closeWith(result);
}
