// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "BookingEndpoint.h"

#include "ApiRouter.h"
#include "AvailabilityCalendar.h"
#include "BookingRecordReader.h"
#include "Currencies.h"
#include "TourCatalogue.h"
#include "TourPricing.h"

#include <QLocale>
#include <QSet>

#include <cmath>

namespace {

// Answers the links that save a booking, look one up and queue its voucher. save() reads the
// record and checks currency, e-mail address, tours, dates and prices before it calls the store,
// so a refused booking is never handed over. itemTotal() prices an item from the server's own
// data, and the record's figures are only compared with the result. A refused booking gets 400, a
// reference that is already taken 409 and a failed write 500.
QString amount(double value)
{
    return QLocale::c().toString(value, 'f', QLocale::FloatingPointShortest);
}

} // namespace

BookingEndpoint::BookingEndpoint(Database &database, const TourCatalogue &catalogue,
                                 const AvailabilityCalendar &calendar, const Currencies &currencies,
                                 const TourPricing &pricing)
    : m_store(database)
    , m_catalogue(catalogue)
    , m_calendar(calendar)
    , m_currencies(currencies)
    , m_pricing(pricing)
{
    // Done in the constructor, so it comes before registerIn() can hand out handlers that use the
    // store.
    m_store.createTables();
}

void BookingEndpoint::registerIn(ApiRouter &router)
{
    // The handlers hold this pointer, so the endpoint has to live as long as the router may call
    // them.
    router.add(QStringLiteral("msexcursion.ashx?act=save"), [this](const ApiContext &context) { return save(context); });
    router.add(QStringLiteral("master.ashx?act=review"), [this](const ApiContext &context) {
        return HttpResponse::json(m_store.lookup(context.value("ref"), context.value("email")));
    });
    router.add(QStringLiteral("master.ashx?act=voucher"), [this](const ApiContext &context) {
        // A booking that is not found is no error response here: the client learns it from "sent"
        // being false and from the message.
        const bool queued = m_store.queueVoucher(context.value("ref"), context.value("email"));
        const QString message = queued ? QStringLiteral("The voucher is on its way to %1.").arg(context.value("email"))
                                       : QStringLiteral("No booking matches this reference and e-mail address.");
        return HttpResponse::json(QJsonArray{QJsonObject{{QStringLiteral("msg"), message},
                                                         {QStringLiteral("sent"), queued}}});
    });
}

HttpResponse BookingEndpoint::save(const ApiContext &context)
{
    QString error;
    const auto booking = BookingRecordReader::read(context.value("dt"), &error);
    if (!booking)
        return HttpResponse::error(400, QStringLiteral("booking record refused: ") + error);
    if (!m_currencies.knowsIdx(booking->currencyIdx))
        return HttpResponse::error(400, QStringLiteral("booking record refused: unknown currency"));
    // The address in the link wins over the one in the record, and one of blanks only counts as
    // missing. A record that has "." as its address arrives here with an empty one, so it needs
    // the address in the link.
    const QString email = context.value("email").trimmed().isEmpty() ? booking->email : context.value("email").trimmed();
    if (email.isEmpty())
        return HttpResponse::error(400, QStringLiteral("booking refused: an e-mail address is needed"));

    const int language = m_catalogue.language(context.value("idx_lang"));
    const Currencies::Currency currency = m_currencies.byIdx(booking->currencyIdx);
    QList<BookingStore::ItemFacts> facts;
    double total = 0;
    for (const BookingRecord::Item &item : booking->items) {
        const QJsonObject tour = m_catalogue.tour(language, item.idxExcur);
        if (tour.isEmpty())
            return HttpResponse::error(400, QStringLiteral("booking refused: no tour %1").arg(item.idxExcur));
        // The calendar also has no value before today and past its last day, so those dates are
        // refused here as well.
        const auto day = m_calendar.day(TourCatalogue::calendarTour(tour), item.date);
        if (!day)
            return HttpResponse::error(400, QStringLiteral("booking refused: %1 does not run on that date").arg(item.idxExcur));
        const auto price = itemTotal(item, currency, &error);
        if (!price)
            return HttpResponse::error(400, QStringLiteral("booking refused: tour %1: %2").arg(item.idxExcur, error));
        // The record's side is the item price plus its listed surcharge prices. Against a server
        // price of 100, 100.004 is accepted and 100.01 is refused.
        if (std::abs(item.total() - *price) > BookingRecord::amountTolerance) {
            return HttpResponse::error(400, QStringLiteral("booking refused: tour %1 costs %2 %3 for this party, not %4")
                                                .arg(item.idxExcur, amount(*price), currency.code, amount(item.total())));
        }
        // The server's price is added up, not the record's, so the check after the loop compares
        // two independent totals.
        total += *price;
        // One entry per item, in the order of the items. Status "2" is stored as "Confirmed" just
        // like "1"; only "0" becomes "On request".
        facts.append({tour[QStringLiteral("nama")].toString(),
                      day->status == QLatin1String("0") ? QStringLiteral("On request") : QStringLiteral("Confirmed")});
    }

    // Items that each agree within the tolerance may still add up to a total
    // that does not.
    total = Currencies::round(total, currency);
    // Three items that are each 0.004 too high pass one by one, but together they are 0.012 off
    // and are refused here.
    if (std::abs(booking->total - total) > BookingRecord::amountTolerance) {
        return HttpResponse::error(400, QStringLiteral("booking refused: the booking costs %1 %2, not %3")
                                            .arg(amount(total), currency.code, amount(booking->total)));
    }

    switch (m_store.save(*booking, email, currency.code, facts)) {
    case BookingStore::SaveResult::Duplicate:
        return HttpResponse::error(409, QStringLiteral("booking %1 exists already").arg(booking->reference));
    case BookingStore::SaveResult::Failed:
        return HttpResponse::error(500, QStringLiteral("the booking could not be stored"));
    case BookingStore::SaveResult::Saved:
        break;
    }
    const QString message = QStringLiteral("Thank you for your booking. Your booking reference is %1. "
                                           "The voucher will be sent to %2.")
                                .arg(booking->reference, email);
    return HttpResponse::json(QJsonArray{QJsonObject{{QStringLiteral("msg"), message},
                                                     {QStringLiteral("ref"), booking->reference},
                                                     {QStringLiteral("email"), email}}});
}

std::optional<double> BookingEndpoint::itemTotal(const BookingRecord::Item &item, const Currencies::Currency &currency,
                                                 QString *error) const
{
    // The item's party is priced as the price link prices it.
    const QString date = QLocale::c().toString(item.date, QStringLiteral("yyyy-MM-dd"));
    QList<PriceRecordReader::Record> party;
    // Each traveller line becomes one price record with the item's date and tour. Its unit price
    // is left out, so it cannot influence the result.
    for (const BookingRecord::Traveller &traveller : item.travellers)
        party.append({date, item.idxExcur, item.idxSub, traveller.code, traveller.count, traveller.age, currency.code});
    const auto price = m_pricing.party(item.idxExcur, party, error);
    if (!price)
        return std::nullopt;

    // The record's own surcharge prices count for nothing; a surcharge listed
    // twice is still charged once, and a compulsory one whether listed or not.
    QSet<QString> listed;
    for (const BookingRecord::Surcharge &surcharge : item.surcharges)
        listed.insert(surcharge.idxSurcharge);
    double total = price->gtSell;
    // The adults and children come from the priced party, so the surcharges are worked out for the
    // same people as the price.
    for (const QJsonValue &offered : m_pricing.surcharges(item.idxExcur, currency, price->adults, price->children)) {
        // remove() tells whether the surcharge was listed and also takes it off the set, so what
        // remains after the loop is what the tour does not offer. With 5 and 9 listed and the tour
        // offering 5 and a compulsory 7, both 5 and 7 are charged, and the leftover 9 makes the
        // item fail.
        const bool chosen = listed.remove(offered[QStringLiteral("idx_surcharge")].toString());
        if (chosen || offered[QStringLiteral("mandatory")].toString() == QLatin1String("True"))
            total += offered[QStringLiteral("price")].toDouble();
    }
    if (!listed.isEmpty()) {
        *error = QStringLiteral("the tour has no surcharge %1").arg(*listed.cbegin());
        return std::nullopt;
    }
    // Rounded once, after party and surcharges are added up, so that the steps of the sum are not
    // rounded here one by one.
    return Currencies::round(total, currency);
}
