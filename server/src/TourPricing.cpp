// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "TourPricing.h"

#include "AvailabilityCalendar.h"
#include "CatalogueSeeder.h"
#include "Database.h"
#include "ServerDate.h"
#include "TourCatalogue.h"

#include <cmath>

namespace {

// Both limits belong to the range: with limits 3 and 11, ages 3 and 11 pass and 12 does not. A
// null limit lets no age pass, so a tour without infant ages refuses every infant.
bool inRange(const QJsonObject &tour, const char *from, const char *to, int age)
{
    const QJsonValue low = tour[QLatin1String(from)];
    const QJsonValue high = tour[QLatin1String(to)];
    return !low.isNull() && !high.isNull() && age >= low.toInt() && age <= high.toInt();
}

} // namespace

TourPricing::TourPricing(const Database &database, const TourCatalogue &catalogue,
                         const AvailabilityCalendar &calendar, const Currencies &currencies)
    : m_database(database)
    , m_catalogue(catalogue)
    , m_calendar(calendar)
    , m_currencies(currencies)
{
}

// The checks run first and the sum is worked out only for a party that passed them all. Each
// refusal writes its reason through error, which must therefore point to a string; on success
// error is left untouched.
std::optional<TourPricing::PartyPrice> TourPricing::party(const QString &idxExcur,
                                                          const QList<PriceRecordReader::Record> &records,
                                                          QString *error) const
{
    PartyPrice price;
    // The price does not depend on the language, but the row is handed back in the result, so its
    // texts are those of language 1.
    price.tour = m_catalogue.tour(1, idxExcur);
    const QJsonObject &tour = price.tour;
    if (tour.isEmpty()) {
        *error = QStringLiteral("no such tour");
        return std::nullopt;
    }
    if (records.isEmpty()) {
        *error = QStringLiteral("nobody travels");
        return std::nullopt;
    }
    // The first record sets the date and currency that the others are compared with. The empty
    // list has to be ruled out before this, because first() needs an element.
    const PriceRecordReader::Record &first = records.first();
    if (!m_currencies.knows(first.currency)) {
        *error = QStringLiteral("unknown currency \"%1\"").arg(first.currency);
        return std::nullopt;
    }
    price.date = ServerDate::parseIsoDate(first.date);
    const auto day = m_calendar.day(TourCatalogue::calendarTour(tour), price.date);
    if (!day) {
        *error = QStringLiteral("the tour does not run on %1").arg(first.date);
        return std::nullopt;
    }
    for (const PriceRecordReader::Record &record : records) {
        // Dates are compared as text, so one day written in two ways counts as two dates. The tour
        // is compared with the one asked for, not just with the first record.
        if (record.date != first.date || record.idxExcur != idxExcur || record.currency != first.currency
            || record.idxSub != tour[QStringLiteral("idx_sub")].toString()) {
            *error = QStringLiteral("every price record names the same tour, date and currency");
            return std::nullopt;
        }
        if (record.code == QLatin1String("A")) {
            // One record may stand for several adults, as no age is checked for them. Children and
            // infants need a record each because every age is tested: A with count 2 and two C
            // records give 2 adults and 2 children.
            price.adults += record.count;
        } else if (record.count != 1) {
            *error = QStringLiteral("children and infants are priced one by one");
            return std::nullopt;
        } else if (record.code == QLatin1String("C")) {
            if (!inRange(tour, "child_from", "child_to", record.age)) {
                *error = QStringLiteral("no child of age %1 on this tour").arg(record.age);
                return std::nullopt;
            }
            ++price.children;
        } else {
            // This branch takes every code that is neither A nor C, so a new category needs its
            // own branch before it.
            if (!inRange(tour, "infant_from", "infant_to", record.age)) {
                *error = QStringLiteral("no infant of age %1 on this tour").arg(record.age);
                return std::nullopt;
            }
            ++price.infants;
        }
    }
    // Only adults count towards minpax. One adult is needed even when minpax is 0 or null, since
    // null reads as 0 here.
    if (price.adults < tour[QStringLiteral("minpax")].toInt() || price.adults < 1) {
        *error = QStringLiteral("at least %1 adults travel on this tour").arg(qMax(1, tour[QStringLiteral("minpax")].toInt()));
        return std::nullopt;
    }

    price.currency = m_currencies.byCode(first.currency);
    const double unitPrice = Currencies::fromRupiah(day->price, price.currency);
    double total = 0;
    if (tour[QStringLiteral("allocation")].toString() == QLatin1String("PP")) {
        // A child's share is rounded before it is multiplied, so the total is a sum of amounts
        // that can each be shown. At a unit price of 100, two adults and one child pay 200 + 60 =
        // 260.
        total = price.adults * unitPrice + price.children * Currencies::round(unitPrice * childShare, price.currency);
    } else {
        const int persons = price.adults + price.children;
        // The cast keeps the fraction that ceil needs: five persons are 1.25 units and pay for
        // two, while a whole-number division would give one. Four persons pay for one unit.
        total = std::ceil(double(persons) / CatalogueSeeder::personsPerUnit) * unitPrice;
    }
    price.gtSell = Currencies::round(total, price.currency);
    return price;
}

// At least one person is charged, so with no adults and no children the list shows the surcharges
// for a single traveller. Negative counts are taken as 0.
QJsonArray TourPricing::surcharges(const QString &idxExcur, const Currencies::Currency &currency, int adults,
                                   int children) const
{
    // Infants go free.
    const int persons = qMax(1, qMax(0, adults) + qMax(0, children));
    QJsonArray surcharges = m_database.rows(
        QStringLiteral("SELECT CAST(idx_surcharge AS TEXT) AS idx_surcharge, descr, price_pp, mandatory "
                       "FROM surcharges WHERE idx_excur = ? ORDER BY idx_surcharge"),
        {idxExcur});
    for (auto entry = surcharges.begin(); entry != surcharges.end(); ++entry) {
        QJsonObject surcharge = entry->toObject();
        // take() also removes price_pp, so the rupiah price stays out of the answer. The sum is
        // formed in rupiah and converted once: 50000 for two adults and one child is converted as
        // 150000.
        const double rupiah = surcharge.take(QStringLiteral("price_pp")).toDouble() * persons;
        surcharge[QStringLiteral("price")] = Currencies::fromRupiah(rupiah, currency);
        surcharge[QStringLiteral("curr")] = currency.code;
        *entry = surcharge;
    }
    return surcharges;
}
