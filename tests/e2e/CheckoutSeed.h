// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

// A stored traveller record for the end-to-end runs: a cart built from the
// demo server's own answers (as the booking steps leave it), written where
// the app reads its record at start.

#include "CartFixture.h"
#include "StoreTypes.h"
#include "model/ModelLocator.h"
#include "model/PersistentStore.h"
#include "vo/DataPerson.h"

#include <QDir>
#include <QFileInfo>

namespace CheckoutSeed {

inline QString storeFileIn(const QString &dataHome)
{
    return dataHome + QStringLiteral("/Wayfinch/Wayfinch/store.json");
}

// Adds `items` bookable tours (in dollars) to the record in that data folder,
// keeping whatever it held; false when the server had not enough tours.
inline bool addCart(const QString &dataHome, const QString &apiBase, int items)
{
    const QString file = storeFileIn(dataHome);
    QDir().mkpath(QFileInfo(file).path());
    PersistentStore store(file);
    StoreTypes::registerAll(store);
    DataPerson *person = qobject_cast<DataPerson *>(store.read(ModelLocator::SHARED_DATA_OBJECT));
    if (!person) {
        person = new DataPerson(&store);
        store.put(ModelLocator::SHARED_DATA_OBJECT, person);
    }
    const QString code = QStringLiteral("USD");
    person->setSelectedCurrency(CartFixture::currency(apiBase, code));
    const QList<CartItem> booked = CartFixture::bookSeveral(apiBase, code, items);
    for (const CartItem &item : booked)
        person->addCartItem(item.record());
    return booked.size() == items && store.flush();
}

} // namespace CheckoutSeed
