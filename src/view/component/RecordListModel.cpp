// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/component/RecordListModel.h"

namespace {
// The role at position k of m_roles has the number kFirstRole + k; refresh(), data() and
// roleNames() must agree on this.
constexpr int kFirstRole = Qt::UserRole + 1;

// Records compare by identity, everything else by value: a row handing over
// its record has not changed while it is the same record.
bool sameValue(const QVariant &left, const QVariant &right)
{
    const QMetaType record = QMetaType::fromType<Record>();
    if (left.metaType() == record && right.metaType() == record)
        return left.value<Record>().isSameAs(right.value<Record>());
    return left == right;
}

// Whether record stands in list at from or after it.
bool standsFrom(const RecordList &list, int from, const Record &record)
{
    for (int i = from; i < list.size(); ++i) {
        if (list.recordAt(i).isSameAs(record))
            return true;
    }
    return false;
}
}

RecordListModel::RecordListModel(QObject *parent)
    : RecordListModel(
          {QByteArrayLiteral("entry")},
          [](const Record &record) { return QVariantMap{{QStringLiteral("entry"), QVariant::fromValue(record)}}; },
          parent)
{
}

RecordListModel::RecordListModel(const QByteArrayList &roles, RowFunction rowOf, QObject *parent)
    : CountedListModel(parent)
    , m_roles(roles)
    , m_rowOf(std::move(rowOf))
{
}

RecordList RecordListModel::list() const
{
    return m_list;
}

void RecordListModel::setList(const RecordList &list)
{
    beginResetModel();
    // A null list is replaced by a new empty one, so a later append() has a list to add to.
    m_list = list.isNull() ? RecordList::create() : list;
    m_rows.clear();
    for (int i = 0; i < m_list.size(); ++i)
        m_rows.append(rowFor(m_list.recordAt(i)));
    endResetModel();
    emit countChanged();
}

void RecordListModel::append(const RecordList &entries)
{
    if (entries.isEmpty())
        return;
    // Counted from the rows the view knows, not from m_list, whose size may have changed elsewhere
    // in the meantime.
    const int first = int(m_rows.size());
    beginInsertRows(QModelIndex(), first, first + entries.size() - 1);
    for (int i = 0; i < entries.size(); ++i) {
        m_list.append(entries.at(i));
        m_rows.append(rowFor(entries.recordAt(i)));
    }
    endInsertRows();
    emit countChanged();
}

// Walks the new list while row marks the place its next record must take: rows above it are
// settled, rows from it on are still the old ones. With rows A, B, C and the list A, D, C, A is
// refreshed, D takes over B's row because B does not come later, and C is refreshed.
void RecordListModel::sync(const RecordList &list)
{
    const int before = count();
    m_list = list.isNull() ? RecordList::create() : list;
    int row = 0;
    for (int i = 0; i < m_list.size(); ++i, ++row) {
        const Record record = m_list.recordAt(i);
        // A record with a row further down must keep that row, so departed rows in front of it are
        // dropped instead of taken over: rows A, B against the list B drop A, and B moves up.
        const bool shown = shownFrom(row, record);
        // A row whose record is not among the ones still to come has left;
        // a record not shown yet takes it over (an item replaced by its
        // edited copy stays the row it was).
        while (row < m_rows.size() && !m_rows.at(row).record.isSameAs(record)
               && !standsFrom(m_list, i + 1, m_rows.at(row).record)) {
            if (!shown) {
                // Only the record is swapped; the values are still the old record's, so that
                // refresh() below can compare them and announce just the roles that differ.
                m_rows[row].record = record;
                break;
            }
            dropRows(row, row);
        }
        if (row < m_rows.size() && m_rows.at(row).record.isSameAs(record))
            refresh(row);
        else
            insertRecord(row, record);
    }
    // What remains includes the old rows of records that moved up: A, B, C against C, A, B inserts
    // C at the top and drops the last C here.
    if (row < m_rows.size())
        dropRows(row, int(m_rows.size()) - 1);
    // Compared only after all changes, so an insertion balanced by a removal sends no
    // countChanged.
    if (count() != before)
        emit countChanged();
}

void RecordListModel::refresh(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    Row &shown = m_rows[row];
    const Row now = rowFor(shown.record);
    QList<int> changed;
    for (int k = 0; k < now.values.size(); ++k) {
        if (!sameValue(now.values.at(k), shown.values.at(k)))
            changed.append(kFirstRole + k);
    }
    if (changed.isEmpty())
        return;
    // Stored before the signal, since a view may call data() while it handles dataChanged.
    shown.values = now.values;
    const QModelIndex at = index(row);
    emit dataChanged(at, at, changed);
}

int RecordListModel::count() const
{
    return int(m_rows.size());
}

QVariant RecordListModel::data(const QModelIndex &index, int role) const
{
    // Built-in roles such as Qt::DisplayRole lie below kFirstRole, so their column is negative and
    // they read as an invalid value.
    const int column = role - kFirstRole;
    if (!index.isValid() || index.row() >= m_rows.size() || column < 0 || column >= m_roles.size())
        return {};
    return m_rows.at(index.row()).values.at(column);
}

QHash<int, QByteArray> RecordListModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int k = 0; k < m_roles.size(); ++k)
        names.insert(kFirstRole + k, m_roles.at(k));
    return names;
}

RecordListModel::Row RecordListModel::rowFor(const Record &record) const
{
    const QVariantMap shown = m_rowOf(record);
    Row row{record, {}};
    row.values.reserve(m_roles.size());
    // Values follow the order of m_roles, with an invalid QVariant for a missing name, so
    // refresh() can compare two readings position by position.
    for (const QByteArray &role : m_roles)
        row.values.append(shown.value(QString::fromUtf8(role)));
    return row;
}

bool RecordListModel::shownFrom(int from, const Record &record) const
{
    for (int row = from; row < m_rows.size(); ++row) {
        if (m_rows.at(row).record.isSameAs(record))
            return true;
    }
    return false;
}

void RecordListModel::insertRecord(int row, const Record &record)
{
    beginInsertRows(QModelIndex(), row, row);
    m_rows.insert(row, rowFor(record));
    endInsertRows();
}

void RecordListModel::dropRows(int first, int last)
{
    beginRemoveRows(QModelIndex(), first, last);
    // remove() takes a count, while last is inclusive as in beginRemoveRows().
    m_rows.remove(first, last - first + 1);
    endRemoveRows();
}
