// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QJsonArray>
#include <QString>

#include "BookingRecord.h"

class Database;

// The stored bookings, their items, travellers and surcharges, and the
// outbox of vouchers to send. Of a card only the type, the last four digits
// and the expiry are ever written.
class BookingStore
{
public:
    explicit BookingStore(Database &database);

    void createTables();

    struct ItemFacts
    {
        QString tourName;
        QString status;
    };
    enum class SaveResult { Saved, Duplicate, Failed };
    // The facts of every item, in the record's item order.
    SaveResult save(const BookingRecord &booking, const QString &email, const QString &currencyCode,
                    const QList<ItemFacts> &facts);

    // The booking's rows when reference and e-mail address match, else none.
    QJsonArray lookup(const QString &reference, const QString &email) const;
    // Queues the voucher; false when no booking matches.
    bool queueVoucher(const QString &reference, const QString &email);

private:
    Database &m_database;
};
