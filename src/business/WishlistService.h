// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "vo/Record.h"
#include "vo/RecordList.h"

#include <QObject>
#include <QString>

class DataPerson;
class ModelLocator;
class StoredRecord;

// The traveller's wishlist: a tour is listed once, by its idx_excur,
// whichever screen saves it.
class WishlistService : public QObject
{
    Q_OBJECT

public:
    explicit WishlistService(ModelLocator *model, QObject *parent = nullptr);

    // Never null: an empty list while nothing is saved.
    RecordList items() const;
    int count() const;
    // False when the tour is listed already: the list is left as it was.
    bool add(const Record &item);
    // Every entry of that tour goes; the others keep their order.
    void remove(const QString &idxExcur);

signals:
    void changed();

private:
    DataPerson *person() const;

    StoredRecord *m_stored;
};
