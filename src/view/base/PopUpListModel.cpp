// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/base/PopUpListModel.h"

#include "view/base/PopUp.h"

// Keeps guarded pointers to the pop-ups in the order they were opened and reports each change as
// the insertion or removal of a single row. An entry whose pop-up has been destroyed stays as a
// row until the next remove() sweeps it out. Until then rowCount() still counts it while popUps()
// skips it, so positions in that list need not match row numbers.
PopUpListModel::PopUpListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int PopUpListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_popUps.size());
}

QVariant PopUpListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_popUps.size() || role != Qt::UserRole)
        return {};
    // Gives a null pointer for a row whose pop-up has been destroyed.
    return QVariant::fromValue(m_popUps.at(index.row()).data());
}

QHash<int, QByteArray> PopUpListModel::roleNames() const
{
    return {{Qt::UserRole, QByteArrayLiteral("modelData")}};
}

void PopUpListModel::append(PopUp *popUp)
{
    const int row = int(m_popUps.size());
    beginInsertRows({}, row, row);
    m_popUps.append(popUp);
    endInsertRows();
}

void PopUpListModel::remove(PopUp *popUp)
{
    // Entries whose pop-up was deleted while open go with it.
    for (int row = int(m_popUps.size()) - 1; row >= 0; --row) {
        // Going from the last row down, a removal does not shift the rows still to be checked.
        if (m_popUps.at(row) && m_popUps.at(row) != popUp)
            continue;
        beginRemoveRows({}, row, row);
        m_popUps.removeAt(row);
        endRemoveRows();
    }
}

QList<PopUp *> PopUpListModel::popUps() const
{
    QList<PopUp *> open;
    for (const QPointer<PopUp> &popUp : m_popUps) {
        if (popUp)
            open.append(popUp);
    }
    return open;
}
