#include "PriceEndpoint.h"

#include "ApiRouter.h"
#include "AvailabilityCalendar.h"
#include "CatalogueSeeder.h"
#include "Currencies.h"
#include "ServerDate.h"
#include "TourCatalogue.h"

#include <QJsonArray>

#include <cmath>

namespace {

bool inRange(const QJsonObject &tour, const char *from, const char *to, int age)
{
    const QJsonValue low = tour[QLatin1String(from)];
    const QJsonValue high = tour[QLatin1String(to)];
    return !low.isNull() && !high.isNull() && age >= low.toInt() && age <= high.toInt();
}

HttpResponse noPrice(const QString &reason)
{
    return HttpResponse::json(QJsonObject{{QStringLiteral("gt_sell"), 0}, {QStringLiteral("msg"), reason}});
}

} // namespace

PriceEndpoint::PriceEndpoint(const TourCatalogue &catalogue, const AvailabilityCalendar &calendar,
                             const Currencies &currencies)
    : m_catalogue(catalogue)
    , m_calendar(calendar)
    , m_currencies(currencies)
{
}

void PriceEndpoint::registerIn(ApiRouter &router) const
{
    router.add(QStringLiteral("msexcursion.ashx?act=price"), [this](const ApiContext &context) {
        QString error;
        const auto records = PriceRecordReader::read(context.value("rq_text"), &error);
        if (!records)
            return noPrice(error);
        const QJsonObject answer = quote(context.value("idx_excur"), *records, &error);
        return answer.isEmpty() ? noPrice(error) : HttpResponse::json(answer);
    });
}

// An empty object, and the reason in error, when the party cannot travel.
QJsonObject PriceEndpoint::quote(const QString &idxExcur, const QList<PriceRecordReader::Record> &records,
                                 QString *error) const
{
    const QJsonObject tour = m_catalogue.tour(1, idxExcur);
    if (tour.isEmpty()) {
        *error = QStringLiteral("no such tour");
        return {};
    }
    const PriceRecordReader::Record &first = records.first();
    if (!m_currencies.knows(first.currency)) {
        *error = QStringLiteral("unknown currency \"%1\"").arg(first.currency);
        return {};
    }
    const QDate date = ServerDate::parseIsoDate(first.date);
    const auto day = m_calendar.day(TourCatalogue::calendarTour(tour), date);
    if (!day) {
        *error = QStringLiteral("the tour does not run on %1").arg(first.date);
        return {};
    }
    int adults = 0;
    int children = 0;
    int infants = 0;
    for (const PriceRecordReader::Record &record : records) {
        if (record.date != first.date || record.idxExcur != idxExcur || record.currency != first.currency
            || record.idxSub != tour[QStringLiteral("idx_sub")].toString()) {
            *error = QStringLiteral("every price record names the same tour, date and currency");
            return {};
        }
        if (record.code == QLatin1String("A")) {
            adults += record.count;
        } else if (record.count != 1) {
            *error = QStringLiteral("children and infants are priced one by one");
            return {};
        } else if (record.code == QLatin1String("C")) {
            if (!inRange(tour, "child_from", "child_to", record.age)) {
                *error = QStringLiteral("no child of age %1 on this tour").arg(record.age);
                return {};
            }
            ++children;
        } else {
            if (!inRange(tour, "infant_from", "infant_to", record.age)) {
                *error = QStringLiteral("no infant of age %1 on this tour").arg(record.age);
                return {};
            }
            ++infants;
        }
    }
    if (adults < tour[QStringLiteral("minpax")].toInt() || adults < 1) {
        *error = QStringLiteral("at least %1 adults travel on this tour").arg(qMax(1, tour[QStringLiteral("minpax")].toInt()));
        return {};
    }

    const Currencies::Currency currency = m_currencies.byCode(first.currency);
    const double unitPrice = Currencies::fromRupiah(day->price, currency);
    double total = 0;
    if (tour[QStringLiteral("allocation")].toString() == QLatin1String("PP")) {
        total = adults * unitPrice + children * Currencies::round(unitPrice * childShare, currency);
    } else {
        const int persons = adults + children;
        total = std::ceil(double(persons) / CatalogueSeeder::personsPerUnit) * unitPrice;
    }
    return {
        {QStringLiteral("gt_sell"), Currencies::round(total, currency)},
        {QStringLiteral("curr"), currency.code},
        {QStringLiteral("idx_excur"), idxExcur},
        {QStringLiteral("tgl"), ServerDate::format(date)},
        {QStringLiteral("type_allocation"), tour[QStringLiteral("allocation")]},
        {QStringLiteral("pax_a"), adults},
        {QStringLiteral("pax_c"), children},
        {QStringLiteral("pax_i"), infants},
    };
}
