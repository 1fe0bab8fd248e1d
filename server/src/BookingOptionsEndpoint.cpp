// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "BookingOptionsEndpoint.h"

#include "ApiRouter.h"
#include "Currencies.h"
#include "Database.h"
#include "TourPricing.h"

#include <QLocale>

// Answers three links a client needs while a booking is put together: surcharges, pickup places
// and the total in local currency. The first two hand the query values on to the pricing or the
// database, and the third checks and converts an amount itself. The handlers use this object and
// the references it keeps, so all of them have to outlive the router's use of the handlers.
BookingOptionsEndpoint::BookingOptionsEndpoint(const Database &database, const Currencies &currencies,
                                               const TourPricing &pricing)
    : m_database(database)
    , m_currencies(currencies)
    , m_pricing(pricing)
{
}

void BookingOptionsEndpoint::registerIn(ApiRouter &router) const
{
    router.add(QStringLiteral("msexcursion.ashx?act=surcharge"), [this](const ApiContext &context) {
        // toInt() gives 0 for a missing or unreadable number, so a link without pax_c asks for a
        // party without children.
        return HttpResponse::json(m_pricing.surcharges(context.value("idx_excur"),
                                                       m_currencies.byCode(context.value("curr")),
                                                       context.value("pax_a").toInt(), context.value("pax_c").toInt()));
    });

    router.add(QStringLiteral("msexcursion.ashx?act=pickup"), [this](const ApiContext &context) {
        // The join limits the places to the tour's own region, and an unknown tour finds none. The
        // values are bound in the order of the question marks: tour first, then the search text,
        // which may stand anywhere in the name.
        return HttpResponse::json(m_database.rows(
            QStringLiteral("SELECT CAST(p.idx_htl AS TEXT) AS idx_htl, CAST(p.idx_city AS TEXT) AS idx_city, "
                           "p.pickup, p.status, p.pickuptime FROM pickups p "
                           "JOIN tours t ON t.idx_state = p.idx_state WHERE t.idx_excur = ? "
                           "AND instr(lower(p.pickup), ?) > 0 ORDER BY p.pickup"),
            {context.value("idx_excur"), context.value("t_find").trimmed().toLower()}));
    });

    router.add(QStringLiteral("msexcursion.ashx?act=localcurr"), [this](const ApiContext &context) {
        const QString code = context.value("curr");
        bool ok = false;
        const double amount = QLocale::c().toDouble(context.value("price"), &ok);
        // The C locale wants a point as decimal sign: "12.5" is read and "12,5" is refused.
        if (!m_currencies.knows(code) || !ok || amount < 0)
            return HttpResponse::error(400, QStringLiteral("curr is a known currency code and price an amount"));
        const Currencies::Currency from = m_currencies.byCode(code);
        const Currencies::Currency local = m_currencies.local();
        // Going through rupiah means one rate per currency is enough, with none needed per pair.
        const double converted = Currencies::fromRupiah(Currencies::toRupiah(amount, from), local);
        // Only the text is grouped and cut to whole units, as in "1,234,567" after the code;
        // local_price stays a plain number.
        const QString text = local.code + u' ' + QLocale(QLocale::English, QLocale::UnitedStates).toString(converted, 'f', 0);
        return HttpResponse::json(QJsonArray{QJsonObject{
            {QStringLiteral("curr"), from.code},
            {QStringLiteral("price"), amount},
            {QStringLiteral("local_curr"), local.code},
            {QStringLiteral("local_price"), converted},
            {QStringLiteral("rate"), from.rate / local.rate},
            {QStringLiteral("text"), text},
        }});
    });
}
