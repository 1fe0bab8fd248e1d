// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "PriceEndpoint.h"

#include "ApiRouter.h"
#include "PriceRecordReader.h"
#include "ServerDate.h"
#include "TourPricing.h"

namespace {

// Answers the price request: the handler reads the records in rq_text, has the pricing work out
// the party's price, and returns it as JSON. Either step can fail, and both leave their reason in
// the same error string, which goes out as msg beside a gt_sell of 0. A client therefore tells
// failure by the zero price and the message.
HttpResponse noPrice(const QString &reason)
{
    return HttpResponse::json(QJsonObject{{QStringLiteral("gt_sell"), 0}, {QStringLiteral("msg"), reason}});
}

} // namespace

PriceEndpoint::PriceEndpoint(const TourPricing &pricing)
    : m_pricing(pricing)
{
}

void PriceEndpoint::registerIn(ApiRouter &router) const
{
    // The handler captures this, so the endpoint must outlive every call the router can make to
    // it.
    router.add(QStringLiteral("msexcursion.ashx?act=price"), [this](const ApiContext &context) {
        QString error;
        const auto records = PriceRecordReader::read(context.value("rq_text"), &error);
        if (!records)
            return noPrice(error);
        const QString idxExcur = context.value("idx_excur");
        const auto price = m_pricing.party(idxExcur, *records, &error);
        if (!price)
            return noPrice(error);
        return HttpResponse::json(QJsonObject{
            {QStringLiteral("gt_sell"), price->gtSell},
            {QStringLiteral("curr"), price->currency.code},
            {QStringLiteral("idx_excur"), idxExcur},
            {QStringLiteral("tgl"), ServerDate::format(price->date)},
            {QStringLiteral("type_allocation"), price->tour[QStringLiteral("allocation")]},
            {QStringLiteral("pax_a"), price->adults},
            {QStringLiteral("pax_c"), price->children},
            {QStringLiteral("pax_i"), price->infants},
        });
    });
}
