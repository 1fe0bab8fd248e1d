#include "BookingEndpoint.h"

#include "ApiRouter.h"
#include "AvailabilityCalendar.h"
#include "BookingRecordReader.h"
#include "Currencies.h"
#include "TourCatalogue.h"

BookingEndpoint::BookingEndpoint(Database &database, const TourCatalogue &catalogue,
                                 const AvailabilityCalendar &calendar, const Currencies &currencies)
    : m_store(database)
    , m_catalogue(catalogue)
    , m_calendar(calendar)
    , m_currencies(currencies)
{
    m_store.createTables();
}

void BookingEndpoint::registerIn(ApiRouter &router)
{
    router.add(QStringLiteral("msexcursion.ashx?act=save"), [this](const ApiContext &context) { return save(context); });
    router.add(QStringLiteral("master.ashx?act=review"), [this](const ApiContext &context) {
        return HttpResponse::json(m_store.lookup(context.value("ref"), context.value("email")));
    });
    router.add(QStringLiteral("master.ashx?act=voucher"), [this](const ApiContext &context) {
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
    const QString email = context.value("email").trimmed().isEmpty() ? booking->email : context.value("email").trimmed();
    if (email.isEmpty())
        return HttpResponse::error(400, QStringLiteral("booking refused: an e-mail address is needed"));

    const int language = m_catalogue.language(context.value("idx_lang"));
    QList<BookingStore::ItemFacts> facts;
    for (const BookingRecord::Item &item : booking->items) {
        const QJsonObject tour = m_catalogue.tour(language, item.idxExcur);
        if (tour.isEmpty())
            return HttpResponse::error(400, QStringLiteral("booking refused: no tour %1").arg(item.idxExcur));
        const auto day = m_calendar.day(TourCatalogue::calendarTour(tour), item.date);
        if (!day)
            return HttpResponse::error(400, QStringLiteral("booking refused: %1 does not run on that date").arg(item.idxExcur));
        facts.append({tour[QStringLiteral("nama")].toString(),
                      day->status == QLatin1String("0") ? QStringLiteral("On request") : QStringLiteral("Confirmed")});
    }

    switch (m_store.save(*booking, email, m_currencies.byIdx(booking->currencyIdx).code, facts)) {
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
