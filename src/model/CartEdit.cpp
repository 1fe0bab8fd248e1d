// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "model/CartEdit.h"

#include "vo/CartItem.h"
#include "vo/DataPerson.h"

// Lets a cart item be edited on a detached copy: begin remembers the copy and its original, and
// writeBack accepts only that copy and looks the original up again.
Record CartEdit::begin(const DataPerson *person, int index)
{
    if (!person)
        return {};
    const RecordList cart = person->myCartData();
    if (index < 0 || index >= cart.size())
        return {};
    const Record origin = cart.recordAt(index);
    CartItem copy(origin.deepCopy());
    copy.setIndex(index);
    copy.setEditSearch(true);
    m_copy = copy.record();
    m_origin = origin;
    return m_copy;
}

CartEdit::Outcome CartEdit::writeBack(DataPerson *person, const Record &copy)
{
    if (!person || m_copy.isNull() || !m_copy.isSameAs(copy))
        return Outcome::Gone;
    // An item begun at position 2 is found at 1 once an earlier one is removed, and the copy takes
    // index 1.
    const int at = person->myCartData().indexOf(m_origin);
    if (at < 0)
        return Outcome::Gone;
    CartItem(copy).setIndex(at);
    if (!person->replaceCartItem(at, copy))
        return Outcome::Gone;
    // This ends the edit, so writing the same copy back twice gives Gone the second time.
    m_copy = Record();
    m_origin = Record();
    return Outcome::Updated;
}
