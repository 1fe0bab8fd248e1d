#pragma once

#include <QJsonObject>
#include <QString>

#include "PriceRecordReader.h"

class ApiRouter;
class AvailabilityCalendar;
class Currencies;
class TourCatalogue;

// The price of a party on a date (gt_sell), computed from the price records
// that the client puts into the price link. Per-person tours ("PP") charge
// each adult the date's price, each child 60 % of it and infants nothing;
// per-unit tours charge the date's price per started unit of four persons
// (infants ride free).
class PriceEndpoint
{
public:
    PriceEndpoint(const TourCatalogue &catalogue, const AvailabilityCalendar &calendar,
                  const Currencies &currencies);

    void registerIn(ApiRouter &router) const;

    static constexpr double childShare = 0.6;

private:
    QJsonObject quote(const QString &idxExcur, const QList<PriceRecordReader::Record> &records, QString *error) const;

    const TourCatalogue &m_catalogue;
    const AvailabilityCalendar &m_calendar;
    const Currencies &m_currencies;
};
