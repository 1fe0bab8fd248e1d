#include "view/component/RecordListModel.h"

RecordListModel::RecordListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

RecordList RecordListModel::list() const
{
    return m_list;
}

void RecordListModel::setList(const RecordList &list)
{
    beginResetModel();
    m_list = list.isNull() ? RecordList::create() : list;
    endResetModel();
    emit countChanged();
}

void RecordListModel::append(const RecordList &entries)
{
    if (entries.isEmpty())
        return;
    const int first = m_list.size();
    beginInsertRows(QModelIndex(), first, first + entries.size() - 1);
    for (int i = 0; i < entries.size(); ++i)
        m_list.append(entries.at(i));
    endInsertRows();
    emit countChanged();
}

int RecordListModel::count() const
{
    return m_list.size();
}

int RecordListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_list.size();
}

QVariant RecordListModel::data(const QModelIndex &index, int role) const
{
    if (role != EntryRole || !index.isValid() || index.row() >= m_list.size())
        return {};
    return m_list.at(index.row());
}

QHash<int, QByteArray> RecordListModel::roleNames() const
{
    return {{EntryRole, "entry"}};
}
