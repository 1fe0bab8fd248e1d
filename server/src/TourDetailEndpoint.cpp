// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "TourDetailEndpoint.h"

#include "ApiRouter.h"
#include "AvailabilityCalendar.h"
#include "Currencies.h"
#include "PictureEndpoint.h"
#include "ServerDate.h"
#include "TourCatalogue.h"

#include <QLocale>

namespace {

QString isoDate(QDate date)
{
    return QLocale::c().toString(date, QStringLiteral("yyyy-MM-dd"));
}

// Adults and children are listed for each tour, infants only when the tour has an upper infant
// age. Only the adult entry carries minpax. The age limits are copied from the row as they are, so
// a null child limit stays null in the answer.
QJsonArray passengerCategories(const QJsonObject &tour)
{
    QJsonArray categories{
        QJsonObject{{QStringLiteral("ACI"), QStringLiteral("A")},
                    {QStringLiteral("label"), QStringLiteral("Adults")},
                    {QStringLiteral("minpax"), tour[QStringLiteral("minpax")]}},
        QJsonObject{{QStringLiteral("ACI"), QStringLiteral("C")},
                    {QStringLiteral("label"), QStringLiteral("Child")},
                    {QStringLiteral("agefrom"), tour[QStringLiteral("child_from")]},
                    {QStringLiteral("ageto"), tour[QStringLiteral("child_to")]}},
    };
    // A key that is absent from a QJsonObject reads as undefined, which isNull() does not count as
    // null. The test therefore relies on the row having infant_to as a real null when the tour
    // takes no infants.
    if (!tour[QStringLiteral("infant_to")].isNull()) {
        categories.append(QJsonObject{{QStringLiteral("ACI"), QStringLiteral("I")},
                                      {QStringLiteral("label"), QStringLiteral("Infant")},
                                      {QStringLiteral("agefrom"), tour[QStringLiteral("infant_from")]},
                                      {QStringLiteral("ageto"), tour[QStringLiteral("infant_to")]}});
    }
    return categories;
}

} // namespace

// Only references are kept, so the catalogue, the calendar and the currencies have to outlive this
// object.
TourDetailEndpoint::TourDetailEndpoint(const TourCatalogue &catalogue, const AvailabilityCalendar &calendar,
                                       const Currencies &currencies)
    : m_catalogue(catalogue)
    , m_calendar(calendar)
    , m_currencies(currencies)
{
}

// The first piece that starts with "excur:" decides, wherever it stands, so "comp:77|excur:1201"
// gives "1201" too. mid(6) drops the six characters of the prefix. Without such a piece the result
// is empty.
QString TourDetailEndpoint::idxExcurOf(const QString &idxValue)
{
    for (const QString &pair : idxValue.split(u'|')) {
        if (pair.startsWith(QStringLiteral("excur:")))
            return pair.mid(6);
    }
    return {};
}

// The handlers capture this, so the endpoint must stay alive as long as the router may call them.
// The answers lead on to each other: the detail holds the availability link, and each date in the
// availability holds the links for its passenger categories and prices.
void TourDetailEndpoint::registerIn(ApiRouter &router) const
{
    router.add(QStringLiteral("msexcursion.ashx?act=detail"), [this](const ApiContext &context) {
        const int language = m_catalogue.language(context.value("idx_lang"));
        const QJsonObject tour = m_catalogue.tour(language, idxExcurOf(context.value("idx")));
        // An unknown tour is answered with an empty array, not with an error, so the client gets
        // an array in either case.
        if (tour.isEmpty())
            return HttpResponse::json(QJsonArray());
        const Currencies::Currency currency = m_currencies.byCode(context.value("curr"));
        // The link's placeholders are filled from the lowest number up: idx takes %1, the call
        // with three texts takes %2 to %4 in one pass and language gets the remaining %5. Changing
        // the order of the calls puts values under the wrong parameters.
        const int idx = tour[QStringLiteral("idx_excur")].toInt();
        // The fourth "&" piece is the date the client rewrites for each month.
        const QString availability = QStringLiteral("msexcursion.ashx?act=avail&idx_excur=%1&idx_sub=%2&t_date=%3"
                                                    "&curr=%4&idx_lang=%5")
                                         .arg(idx)
                                         .arg(tour[QStringLiteral("idx_sub")].toString(),
                                              ServerDate::formatUsDate(AvailabilityCalendar::firstDay()),
                                              currency.code)
                                         .arg(language);
        QJsonObject detail{
            {QStringLiteral("idx_excur"), QString::number(idx)},
            {QStringLiteral("idx_sub"), tour[QStringLiteral("idx_sub")]},
            {QStringLiteral("idx_comp"), QString::number(tour[QStringLiteral("idx_comp")].toInt())},
            {QStringLiteral("nama"), tour[QStringLiteral("nama")]},
            {QStringLiteral("desc"), tour[QStringLiteral("descr")]},
            {QStringLiteral("pickup"), tour[QStringLiteral("pickup")]},
            {QStringLiteral("state"), tour[QStringLiteral("name_state")]},
            {QStringLiteral("pic"), context.links.api(PictureEndpoint::tourPicture(idx, 1, PictureEndpoint::Size::Row))},
            {QStringLiteral("link_availability"), context.links.api(availability)},
            {QStringLiteral("linksave"),
             context.links.api(QStringLiteral("msexcursion.ashx?act=save&dt=&email=&idx_lang=%1").arg(language))},
        };
        return HttpResponse::json(QJsonArray{detail});
    });

    router.add(QStringLiteral("msexcursion.ashx?act=avail"), [this](const ApiContext &context) {
        // Language 1 will do here because the answer uses none of the tour's name, description or
        // pickup texts.
        const QJsonObject tour = m_catalogue.tour(1, context.value("idx_excur"));
        if (tour.isEmpty())
            return HttpResponse::json(QJsonArray());
        const QString dateText = context.value("t_date");
        // Only a missing date falls back to the calendar's first day. A date that is there but
        // can't be read is refused below, so a typing error never shows the wrong month.
        const QDate asked = dateText.isEmpty() ? AvailabilityCalendar::firstDay() : ServerDate::parseUsDate(dateText);
        if (!asked.isValid())
            return HttpResponse::error(400, QStringLiteral("t_date is a date like 1/05/2027"));
        const Currencies::Currency currency = m_currencies.byCode(context.value("curr"));
        const AvailabilityCalendar::Tour calendarTour = TourCatalogue::calendarTour(tour);
        const int idx = calendarTour.idxExcur;
        QJsonArray dates;
        // The month of the asked day, from that day on.
        for (QDate date = asked; date.month() == asked.month(); date = date.addDays(1)) {
            // No value means the tour can't be had on that day, and the day is left out of the
            // answer. When asked for 1/20/2027 the loop looks at 20 to 31 January and stops at 1
            // February, so at most twelve entries come back.
            const auto day = m_calendar.day(calendarTour, date);
            if (!day)
                continue;
            // The same day goes out in two forms: tgl in the server's own date format, and t_tour
            // inside the links as yyyy-MM-dd.
            const QString iso = isoDate(date);
            // The calendar's price is in rupiah and is converted here by the same call TourPricing
            // uses for its unit price, so the price shown for a date is the one a party is charged
            // from.
            dates.append(QJsonObject{
                {QStringLiteral("idx_excur"), QString::number(idx)},
                {QStringLiteral("tgl"), ServerDate::format(date)},
                {QStringLiteral("status"), day->status},
                {QStringLiteral("price"), Currencies::fromRupiah(day->price, currency)},
                {QStringLiteral("curr"), currency.code},
                {QStringLiteral("type_allocation"), tour[QStringLiteral("allocation")]},
                {QStringLiteral("linkmaxpax"),
                 context.links.api(QStringLiteral("msexcursion.ashx?act=maxpax&idx_excur=%1&t_tour=%2").arg(idx).arg(iso))},
                {QStringLiteral("linkpricepax"),
                 context.links.api(QStringLiteral("msexcursion.ashx?act=price&idx_excur=%1&t_tour=%2&rq_text=&curr=%3")
                                       .arg(idx)
                                       .arg(iso, currency.code))},
                {QStringLiteral("linklocalcurr"), context.links.api(QStringLiteral("msexcursion.ashx?act=localcurr&curr=&price="))},
                {QStringLiteral("phone"), tour[QStringLiteral("phone")]},
                {QStringLiteral("email"), tour[QStringLiteral("email")]},
            });
        }
        return HttpResponse::json(dates);
    });

    router.add(QStringLiteral("msexcursion.ashx?act=maxpax"), [this](const ApiContext &context) {
        const QJsonObject tour = m_catalogue.tour(1, context.value("idx_excur"));
        if (tour.isEmpty())
            return HttpResponse::json(QJsonArray());
        // The categories come from the tour row alone, so they are the same for each date of the
        // tour.
        return HttpResponse::json(passengerCategories(tour));
    });
}
