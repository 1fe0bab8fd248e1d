// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

// A list model's rows as its delegates read them: each row a map of every
// role by its name. Tests read a screen's lists this way, through the model's
// own interface, so they see what the drawing sees.

#include <QAbstractItemModel>
#include <QVariantList>
#include <QVariantMap>

namespace ModelRows {

// Empty for a row out of range (or no model).
inline QVariantMap rowAt(const QAbstractItemModel *model, int row)
{
    QVariantMap values;
    if (!model || row < 0 || row >= model->rowCount())
        return values;
    const QModelIndex at = model->index(row, 0);
    const QHash<int, QByteArray> roles = model->roleNames();
    for (auto role = roles.cbegin(); role != roles.cend(); ++role)
        values.insert(QString::fromUtf8(role.value()), model->data(at, role.key()));
    return values;
}

inline QVariantList rowsOf(const QAbstractItemModel *model)
{
    QVariantList rows;
    for (int row = 0; model && row < model->rowCount(); ++row)
        rows.append(rowAt(model, row));
    return rows;
}

}
