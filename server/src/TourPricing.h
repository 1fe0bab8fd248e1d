// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

#include "Currencies.h"
#include "PriceRecordReader.h"

class AvailabilityCalendar;
class Database;
class TourCatalogue;

// The server's own prices: what a party pays for a tour on a date, and what
// the tour's surcharges cost that party. The price and surcharge answers are
// written from here and a booking is held against the same figures, so a
// booking can only be confirmed at the prices the server hands out.
//
// Per-person tours ("PP") charge each adult the date's price, each child
// 60 % of it and infants nothing; per-unit tours charge the date's price per
// started unit of four persons (infants ride free). Surcharges are charged
// per adult and child.
class TourPricing
{
public:
    TourPricing(const Database &database, const TourCatalogue &catalogue, const AvailabilityCalendar &calendar,
                const Currencies &currencies);

    struct PartyPrice
    {
        QJsonObject tour;
        QDate date;
        Currencies::Currency currency;
        int adults = 0;
        int children = 0;
        int infants = 0;
        double gtSell = 0;
    };
    // The price of the party the price records describe, all of them for the
    // one tour, date and currency. No value, and the reason in error, when
    // the party cannot travel.
    std::optional<PartyPrice> party(const QString &idxExcur, const QList<PriceRecordReader::Record> &records,
                                    QString *error) const;

    // The tour's surcharges for the party, in the order the surcharge answer
    // lists them: {idx_surcharge, descr, mandatory ("True"/"False"), price, curr}.
    QJsonArray surcharges(const QString &idxExcur, const Currencies::Currency &currency, int adults,
                          int children) const;

    static constexpr double childShare = 0.6;

private:
    const Database &m_database;
    const TourCatalogue &m_catalogue;
    const AvailabilityCalendar &m_calendar;
    const Currencies &m_currencies;
};
