// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "view/component/CountedListModel.h"
#include "vo/RecordList.h"

#include <QByteArrayList>
#include <QList>
#include <QVariantList>
#include <QVariantMap>
#include <functional>
#include <qqmlintegration.h>

// A list of records for a QML list. A row hands its delegate the record
// itself (role "entry"), or what a screen shows of it (a price in the display
// currency, a tick), one role a value, read once when the row is made and
// again only when asked. Rows change in place: appending inserts below,
// sync() inserts, removes and updates only the rows that differ, refresh()
// announces only the roles whose values changed. So the rows already drawn,
// their state and the scroll position stay as they are.
class RecordListModel : public CountedListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Lists belong to their screens")

public:
    // What a row shows of its record, by role name; a role it leaves out
    // reads as undefined.
    using RowFunction = std::function<QVariantMap(const Record &)>;

    // Rows hand over their records, as role "entry".
    explicit RecordListModel(QObject *parent = nullptr);
    // Rows show rowOf(record), one role for each name of roles.
    RecordListModel(const QByteArrayList &roles, RowFunction rowOf, QObject *parent = nullptr);

    RecordList list() const;
    // Shows list itself (the same list node, not a copy), every row anew.
    void setList(const RecordList &list);
    // Adds entries to the list shown, as rows below the others.
    void append(const RecordList &entries);
    // Shows list itself, keeping the row of every record still in it (the
    // same record, not equal content): rows of records that left go, or are
    // taken over by a new record in their place; other new records come in
    // as rows at their places, and every kept row is refreshed.
    void sync(const RecordList &list);
    // The row's record changed in place: what the row shows is read again.
    void refresh(int row);

    int count() const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    struct Row
    {
        Record record;
        QVariantList values;
    };

    Row rowFor(const Record &record) const;
    bool shownFrom(int from, const Record &record) const;
    void insertRecord(int row, const Record &record);
    void dropRows(int first, int last);

    QByteArrayList m_roles;
    RowFunction m_rowOf;
    RecordList m_list = RecordList::create();
    // What the view was told: the rows may differ from the list node, which
    // others can change before the list is shown again.
    QList<Row> m_rows;
};
