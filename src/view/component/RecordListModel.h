#pragma once

#include "vo/RecordList.h"

#include <QAbstractListModel>
#include <qqmlintegration.h>

// A list of records for a QML list: each row is handed the record itself
// (role "entry"), and appending inserts rows instead of resetting the list,
// so the rows already shown, and the scroll position, stay as they are.
class RecordListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Lists belong to their screens")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { EntryRole = Qt::UserRole + 1 };

    explicit RecordListModel(QObject *parent = nullptr);

    RecordList list() const;
    // Shows list itself (the same list node, not a copy).
    void setList(const RecordList &list);
    void append(const RecordList &entries);

    int count() const;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    RecordList m_list = RecordList::create();
};
