// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/component/CountedListModel.h"

int CountedListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: no row has rows below it.
    return parent.isValid() ? 0 : count();
}
