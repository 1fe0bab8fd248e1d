// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantList>

#include "AvailabilityCalendar.h"
#include "Currencies.h"

class Database;
class LinkBuilder;

// Reads tours with their texts in one language and writes the records the
// lists hand out (TourSummary), prices in the asked currency.
class TourCatalogue
{
public:
    explicit TourCatalogue(const Database &database);

    // The tour rows whose WHERE condition holds, in catalogue order. The
    // condition may use t (tours), x (texts in the language), s (states)
    // and c (countries).
    QList<QJsonObject> tours(int languageIdx, const QString &condition, const QVariantList &values) const;
    QJsonObject tour(int languageIdx, const QString &idxExcur) const;

    // The language the request asks for, the first one when it asks for none.
    int language(const QString &idx) const;

    QJsonObject summary(const QJsonObject &tour, const Currencies::Currency &currency, const LinkBuilder &links) const;
    // One page of summaries: {record, item, page, data}.
    QJsonObject page(const QList<QJsonObject> &tours, int page, const Currencies::Currency &currency,
                     const LinkBuilder &links, bool withIntl) const;

    static AvailabilityCalendar::Tour calendarTour(const QJsonObject &tour);

    static constexpr int pageSize = 10;

private:
    const Database &m_database;
};
