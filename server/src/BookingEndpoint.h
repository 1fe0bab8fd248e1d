#pragma once

#include "ApiContext.h"
#include "BookingStore.h"
#include "HttpResponse.h"

class ApiRouter;
class AvailabilityCalendar;
class Currencies;
class TourCatalogue;

// Takes bookings (the booking record in the save link), looks them up by
// reference and e-mail address, and queues voucher resends.
class BookingEndpoint
{
public:
    BookingEndpoint(Database &database, const TourCatalogue &catalogue, const AvailabilityCalendar &calendar,
                    const Currencies &currencies);

    void registerIn(ApiRouter &router);

private:
    HttpResponse save(const ApiContext &context);

    BookingStore m_store;
    const TourCatalogue &m_catalogue;
    const AvailabilityCalendar &m_calendar;
    const Currencies &m_currencies;
};
