// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "TourSearchEndpoint.h"

#include "ApiRouter.h"
#include "AvailabilityCalendar.h"
#include "Currencies.h"
#include "ServerDate.h"
#include "TourCatalogue.h"

namespace {

// A page that is missing, not a number, zero or negative becomes page 1. There is no upper limit
// here, so a number past the last page is passed on to the catalogue.
int pageNumber(const ApiContext &context)
{
    bool ok = false;
    const int page = context.value("page").toInt(&ok);
    return ok && page > 0 ? page : 1;
}

} // namespace

TourSearchEndpoint::TourSearchEndpoint(const TourCatalogue &catalogue, const AvailabilityCalendar &calendar,
                                       const Currencies &currencies)
    : m_catalogue(catalogue)
    , m_calendar(calendar)
    , m_currencies(currencies)
{
}

// Both handlers work the same way: the catalogue finds the tours and then cuts one page of
// summaries from the list. They capture this, so the endpoint must live as long as the router uses
// them.
void TourSearchEndpoint::registerIn(ApiRouter &router) const
{
    router.add(QStringLiteral("msexcursion.ashx?act=search"), [this](const ApiContext &context) {
        const QString from = context.value("tgl1");
        const QString to = context.value("tgl2");
        // Each end of the period has its own default, so a search with only tgl1 runs from that
        // day to the calendar's last day.
        const QDate firstDay = from.isEmpty() ? AvailabilityCalendar::firstDay() : ServerDate::parseSearchDate(from);
        const QDate lastDay = to.isEmpty() ? AvailabilityCalendar::lastDay() : ServerDate::parseSearchDate(to);
        if (!firstDay.isValid() || !lastDay.isValid())
            return HttpResponse::error(400, QStringLiteral("tgl1 and tgl2 are dates like 2027-Jan-05"));

        // "0" or nothing: every activity of the state.
        const QString activity = context.value("idx_activity");
        // The searchable text is stored in lower case and instr() tells cases apart, so the search
        // text must be lowered as well. The promotion code is compared in upper case.
        const QString text = context.value("t_find").trimmed().toLower();
        const QString promo = context.value("t_promo").trimmed().toUpper();
        // The values are bound by position and must follow the question marks. Activity, text and
        // promotion code each appear twice: the first mark tests whether the filter is switched
        // off, the second does the comparison.
        const QList<QJsonObject> found = m_catalogue.tours(
            m_catalogue.language(context.value("idx_lang")),
            QStringLiteral("t.idx_state = ? AND (? IN ('', '0') OR t.idx_activity = ?) "
                           "AND (? = '' OR instr(x.searchable, ?) > 0) "
                           "AND (? = '' OR t.idx_excur IN (SELECT idx_excur FROM promotions WHERE code = ?))"),
            {context.value("idx_state"), activity, activity, text, text, promo, promo});

        QList<QJsonObject> running;
        // Without any date the calendar is not asked, and every tour found stays in the list.
        const bool anyPeriod = from.isEmpty() && to.isEmpty();
        for (const QJsonObject &tour : found) {
            // Tours are dropped before the list is cut into pages. Doing it afterwards would leave
            // pages with gaps and count tours that do not run.
            if (anyPeriod || m_calendar.runsBetween(TourCatalogue::calendarTour(tour), firstDay, lastDay))
                running.append(tour);
        }
        return HttpResponse::json(m_catalogue.page(running, pageNumber(context),
                                                   m_currencies.byCode(context.value("idx_curr")), context.links,
                                                   false));
    });
    // The city parameter is compared with the state's name, ignoring case and outer spaces. The
    // currency comes in as curr here, while the search reads idx_curr.
    router.add(QStringLiteral("nearme.ashx"), [this](const ApiContext &context) {
        const QList<QJsonObject> found = m_catalogue.tours(m_catalogue.language(context.value("idx_lang")),
                                                           QStringLiteral("lower(s.name_state) = lower(?)"),
                                                           {context.value("city").trimmed()});
        return HttpResponse::json(m_catalogue.page(found, pageNumber(context),
                                                   m_currencies.byCode(context.value("curr")), context.links, true));
    });
}
