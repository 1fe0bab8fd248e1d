// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QList>
#include <QString>

class Database;

// The currencies of the catalogue and their rates. Every price is kept in
// the agency's local currency (rupiah) and converted on the way out.
class Currencies
{
public:
    struct Currency
    {
        int idx = 0;
        QString code;
        double rate = 1;   // rupiah per unit
    };

    void load(const Database &database);

    // The currency with this code (case-insensitive); the local currency
    // when the code is empty or unknown.
    Currency byCode(const QString &code) const;
    bool knows(const QString &code) const;
    bool knowsIdx(int idx) const;
    Currency byIdx(int idx) const;
    Currency local() const;

    // Rupiah into the currency: whole rupiah, cents elsewhere.
    static double fromRupiah(double rupiah, const Currency &currency);
    static double toRupiah(double amount, const Currency &currency);
    static double round(double amount, const Currency &currency);

private:
    QList<Currency> m_currencies;
};
