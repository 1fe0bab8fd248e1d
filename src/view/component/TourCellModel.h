// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QSortFilterProxyModel>
#include <QString>
#include <qqmlintegration.h>

// The tours of a list of tours (the search results, the near-me list)
// without its section label rows, for a grid of equal cells: the grid shows
// the label above the cells instead. Rows count as the grid's; sourceRow()
// gives back the row of the list beneath, so a tap opens the same entry it
// would open in the list.
class TourCellModel : public QSortFilterProxyModel
{
    Q_OBJECT
    QML_ELEMENT
    // The text of the first section label row, empty when there is none.
    Q_PROPERTY(QString label READ label NOTIFY labelChanged)

public:
    explicit TourCellModel(QObject *parent = nullptr);

    void setSourceModel(QAbstractItemModel *model) override;

    QString label() const;
    Q_INVOKABLE int sourceRow(int row) const;

signals:
    void labelChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    bool isLabelRow(int sourceRow) const;
    void readLabel();

    int m_entryRole = -1;
    QString m_label;
};
