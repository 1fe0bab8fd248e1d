// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/component/TourCellModel.h"

#include "view/component/RowData.h"

namespace {
const QString labelField = QStringLiteral("isSearchLabel");
}

TourCellModel::TourCellModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    // Later pages only append, and a label row never turns into a tour.
    setDynamicSortFilter(false);
}

// Swaps the list beneath and follows its changes. The role is looked up before the base class
// call, because that call resets the proxy, and whoever answers the reset by asking for rows runs
// the filter, which needs the new list's role.
void TourCellModel::setSourceModel(QAbstractItemModel *model)
{
    // A list no longer shown must stop calling readLabel().
    if (sourceModel())
        disconnect(sourceModel(), nullptr, this, nullptr);
    m_entryRole = model ? model->roleNames().key(QByteArrayLiteral("entry"), -1) : -1;
    QSortFilterProxyModel::setSourceModel(model);
    // The label rows are filtered out, so only the list beneath tells of them.
    if (model) {
        for (auto change : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
            connect(model, change, this, &TourCellModel::readLabel);
        connect(model, &QAbstractItemModel::modelReset, this, &TourCellModel::readLabel);
        connect(model, &QAbstractItemModel::dataChanged, this, &TourCellModel::readLabel);
    }
    // Also run for a null model, where it empties the label.
    readLabel();
}

QString TourCellModel::label() const
{
    return m_label;
}

int TourCellModel::sourceRow(int row) const
{
    // With a label in source row 0, grid row 0 gives 1. A row outside the grid gives -1.
    return mapToSource(index(row, 0)).row();
}

bool TourCellModel::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    return !isLabelRow(sourceRow);
}

// Without an "entry" role no row counts as a label, so the filter lets every row through.
bool TourCellModel::isLabelRow(int sourceRow) const
{
    return m_entryRole >= 0
        && RowData::recordOf(sourceModel()->data(sourceModel()->index(sourceRow, 0), m_entryRole)).contains(labelField);
}

void TourCellModel::readLabel()
{
    QString label;
    // The first label row ends the scan; later ones are hidden from the grid but not read.
    for (int row = 0; sourceModel() && row < sourceModel()->rowCount(); ++row) {
        if (isLabelRow(row)) {
            label = RowData::recordOf(sourceModel()->data(sourceModel()->index(row, 0), m_entryRole))
                        .text(QStringLiteral("label"));
            break;
        }
    }
    if (label == m_label)
        return;
    m_label = label;
    emit labelChanged();
}
