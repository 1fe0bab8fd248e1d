// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/component/ControlListModel.h"

#include <algorithm>

// Gives a view one object per row, held by guarded pointers and not owned. setControls() swaps the
// whole list inside a model reset, and data() reads a row back through controlAt().
ControlListModel::ControlListModel(QObject *parent)
    : CountedListModel(parent)
{
}

void ControlListModel::setControls(const QList<QObject *> &controls)
{
    // Sizes are compared first because std::equal reads the second list as far as the first one
    // goes. A control deleted since reads as null, so it differs from a live one.
    if (controls.size() == m_controls.size() && std::equal(controls.cbegin(), controls.cend(), m_controls.cbegin()))
        return;
    beginResetModel();
    m_controls = QList<QPointer<QObject>>(controls.cbegin(), controls.cend());
    endResetModel();
    emit countChanged();
}

QObject *ControlListModel::controlAt(int row) const
{
    return row >= 0 && row < m_controls.size() ? m_controls.at(row).data() : nullptr;
}

int ControlListModel::count() const
{
    return int(m_controls.size());
}

QVariant ControlListModel::data(const QModelIndex &index, int role) const
{
    if (role != ControlRole || !index.isValid())
        return {};
    return QVariant::fromValue(controlAt(index.row()));
}

QHash<int, QByteArray> ControlListModel::roleNames() const
{
    return {{ControlRole, "control"}};
}
