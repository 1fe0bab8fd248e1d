// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "Currencies.h"

#include "Database.h"
#include "SeedTables.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

// Keeps the catalogue's currencies in memory and converts amounts between rupiah and a chosen
// currency. load() replaces the list and has to run before the lookups can find a row; byCode()
// and byIdx() fall back to local() on a miss. The conversions are static and use only the Currency
// passed in, so they don't need the list.
void Currencies::load(const Database &database)
{
    m_currencies.clear();
    const QJsonArray rows = database.rows(QStringLiteral("SELECT idx, code, rate FROM currencies ORDER BY idx"));
    for (const QJsonValue &row : rows) {
        const QJsonObject object = row.toObject();
        m_currencies.append({object[QStringLiteral("idx")].toInt(), object[QStringLiteral("code")].toString(),
                             object[QStringLiteral("rate")].toDouble()});
    }
}

Currencies::Currency Currencies::byCode(const QString &code) const
{
    for (const Currency &currency : m_currencies) {
        if (currency.code.compare(code, Qt::CaseInsensitive) == 0)
            return currency;
    }
    return local();
}

// byCode() hides a miss behind the local currency, so this is how a caller can tell an unknown
// code from the local one.
bool Currencies::knows(const QString &code) const
{
    return std::any_of(m_currencies.begin(), m_currencies.end(), [&](const Currency &currency) {
        return currency.code.compare(code, Qt::CaseInsensitive) == 0;
    });
}

bool Currencies::knowsIdx(int idx) const
{
    return std::any_of(m_currencies.begin(), m_currencies.end(),
                       [&](const Currency &currency) { return currency.idx == idx; });
}

Currencies::Currency Currencies::byIdx(int idx) const
{
    for (const Currency &currency : m_currencies) {
        if (currency.idx == idx)
            return currency;
    }
    return local();
}

Currencies::Currency Currencies::local() const
{
    for (const Currency &currency : m_currencies) {
        if (currency.code == QLatin1String(SeedTables::localCurrency))
            return currency;
    }
    // Reached when the list is empty or lacks the local code; the rate of 1 leaves amounts
    // unconverted.
    return {1, QString::fromLatin1(SeedTables::localCurrency), 1};
}

// The rate must not be 0. At a rate of 16000, 100100 rupiah give 6.25625, which round() turns into
// 6.26.
double Currencies::fromRupiah(double rupiah, const Currency &currency)
{
    return round(rupiah / currency.rate, currency);
}

double Currencies::toRupiah(double amount, const Currency &currency)
{
    return std::round(amount * currency.rate);
}

double Currencies::round(double amount, const Currency &currency)
{
    if (currency.code == QLatin1String(SeedTables::localCurrency))
        return std::round(amount);
    return std::round(amount * 100) / 100;
}
