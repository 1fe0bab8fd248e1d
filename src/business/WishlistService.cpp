// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "business/WishlistService.h"

#include "business/StoredRecord.h"
#include "vo/DataPerson.h"

// Reads and changes the wishlist of the current DataPerson and keeps no copy of its own. Each call
// asks StoredRecord for the record again, so a replaced record counts at once.
WishlistService::WishlistService(ModelLocator *model, QObject *parent)
    : QObject(parent)
    , m_stored(new StoredRecord(model, this))
{
    connect(m_stored, &StoredRecord::wishlistChanged, this, &WishlistService::changed);
}

RecordList WishlistService::items() const
{
    const DataPerson *stored = person();
    const RecordList entries = stored ? stored->datawishlist() : RecordList();
    // Covers a missing record as well as a null list. The list created here belongs to no record,
    // so entries appended to it are not saved.
    return entries.isNull() ? RecordList::create() : entries;
}

int WishlistService::count() const
{
    return int(items().size());
}

bool WishlistService::add(const Record &item)
{
    DataPerson *stored = person();
    return stored && stored->addToWishlist(item);
}

void WishlistService::remove(const QString &idxExcur)
{
    if (DataPerson *stored = person())
        stored->removeFromWishlist(idxExcur);
}

DataPerson *WishlistService::person() const
{
    return m_stored->person();
}
