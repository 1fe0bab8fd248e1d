// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

// The type tags of the traveller's stored record, registered as the
// application registers them at start: a store opened with them reads the
// record back typed, as the next start of the app would.

#include "model/ModelLocator.h"
#include "model/PersistentStore.h"
#include "vo/DataPerson.h"
#include "vo/PaymentInfo.h"
#include "vo/PersonInfo.h"

#include <QString>

#include <memory>

namespace StoreTypes {

inline void registerAll(PersistentStore &store)
{
    store.registerType(ModelLocator::SHARED_DATA_OBJECT, &DataPerson::staticMetaObject);
    store.registerType(QStringLiteral("PaymentInfo"), &PaymentInfo::staticMetaObject);
    store.registerType(QStringLiteral("PersonInfo"), &PersonInfo::staticMetaObject);
}

// A store over that file with the tags known, before it is first read.
inline std::unique_ptr<PersistentStore> open(const QString &path)
{
    auto store = std::make_unique<PersistentStore>(path);
    registerAll(*store);
    return store;
}

} // namespace StoreTypes
