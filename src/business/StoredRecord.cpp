// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "business/StoredRecord.h"

#include "model/ModelLocator.h"
#include "vo/DataPerson.h"

// Relays the change signals of whichever DataPerson the model holds. The constructor calls follow
// once and each dataPersonChanged calls it again; it moves the connections to the current record,
// then emits all four signals so that listeners read everything afresh.
StoredRecord::StoredRecord(ModelLocator *model, QObject *parent)
    : QObject(parent)
    , m_model(model)
{
    // An application made only to list its screens has no model.
    if (m_model)
        connect(m_model, &ModelLocator::dataPersonChanged, this, &StoredRecord::follow);
    follow();
}

DataPerson *StoredRecord::person() const
{
    return m_model ? m_model->dataPerson() : nullptr;
}

void StoredRecord::follow()
{
    // Without this, a replaced record that lives on would still report its changes, and following
    // the same record again would double each signal.
    if (m_followed)
        disconnect(m_followed, nullptr, this, nullptr);
    m_followed = person();
    if (m_followed) {
        connect(m_followed, &DataPerson::myCartDataChanged, this, &StoredRecord::cartChanged);
        connect(m_followed, &DataPerson::datawishlistChanged, this, &StoredRecord::wishlistChanged);
        connect(m_followed, &DataPerson::myBookingsChanged, this, &StoredRecord::bookingsChanged);
        connect(m_followed, &DataPerson::changed, this, &StoredRecord::changed);
    }
    emit cartChanged();
    emit wishlistChanged();
    emit bookingsChanged();
    emit changed();
}
