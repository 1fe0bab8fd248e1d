// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "business/CheckoutService.h"

#include "business/BookingSubmission.h"
#include "business/CartService.h"
#include "business/StoredRecord.h"
#include "model/ModelLocator.h"
#include "vo/DataPerson.h"

// Stands between the checkout and the stored record: guest, card and kept bookings are read from
// and written to the stored person, with no copy here. Without a person, reads give null or an
// empty list and writes do nothing. A checkout takes a submission and, once it is booked, calls
// bookingConfirmed with the same wholeCart value, since that value decides which items leave the
// cart.
CheckoutService::CheckoutService(ModelLocator *model, CartService *cart, const Settings *settings,
                                 NetworkAccess *network, const Platform *platform, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_cart(cart)
    , m_settings(settings)
    , m_network(network)
    , m_platform(platform)
    , m_stored(new StoredRecord(model, this))
{
    // Listens to changed and not to updateCart, because an item's total can change while the
    // number of items stays the same.
    connect(m_cart, &CartService::changed, this, &CheckoutService::totalChanged);
    connect(m_stored, &StoredRecord::bookingsChanged, this, &CheckoutService::keptBookingsChanged);
}

// Null both without a stored person and without a guest. The object belongs to the stored record,
// and forgetGuest or keepGuest may replace it, so ask again rather than hold on to the pointer.
PersonInfo *CheckoutService::guest() const
{
    const DataPerson *stored = person();
    return stored ? stored->personInfo() : nullptr;
}

PaymentInfo *CheckoutService::card() const
{
    const DataPerson *stored = person();
    return stored ? stored->paymentInfo() : nullptr;
}

void CheckoutService::keepGuest(const QString &salutation, const QString &firstName, const QString &lastName,
                                const QString &phone, const QString &mobile, const QString &email)
{
    if (DataPerson *stored = person())
        stored->setPersonInfo(salutation, firstName, lastName, phone, mobile, email);
}

void CheckoutService::forgetGuest()
{
    if (DataPerson *stored = person())
        stored->setPersonInfo(nullptr);
}

void CheckoutService::keepCard(const QString &cardType, const QString &cardNumber, const QString &cardExp,
                               const QString &cardIdNumber, const QString &cardHolderName,
                               const QString &cardBillingAddress, const QString &city, const QString &state,
                               const QString &zipCode, const QString &country)
{
    if (DataPerson *stored = person())
        stored->setPaymentInfo(cardType, cardNumber, cardExp, cardIdNumber, cardHolderName, cardBillingAddress, city,
                               state, zipCode, country);
}

void CheckoutService::forgetCard()
{
    if (DataPerson *stored = person())
        stored->setPaymentInfo(nullptr);
}

// Each call makes a new submission and the service keeps no pointer to it; its lifetime is a
// matter for the owner passed in.
BookingSubmission *CheckoutService::submission(bool wholeCart, QObject *owner) const
{
    return new BookingSubmission(m_model, m_settings, m_network, m_platform, wholeCart, owner);
}

void CheckoutService::bookingConfirmed(bool wholeCart)
{
    // After a direct booking only the items marked as direct go, so anything else in the cart
    // survives.
    if (wholeCart)
        m_cart->empty();
    else
        m_cart->removeDirectBookings();
}

RecordList CheckoutService::keptBookings() const
{
    const DataPerson *stored = person();
    // A default RecordList is null, unlike the empty list from create(). No person and a person
    // without a list both end as an empty list, so callers need no null test.
    const RecordList kept = stored ? stored->myBookings() : RecordList();
    return kept.isNull() ? RecordList::create() : kept;
}

bool CheckoutService::forgetKeptBooking(const Record &kept)
{
    DataPerson *stored = person();
    // False when there is no stored person, otherwise the answer of the removal itself.
    return stored && stored->removeKeptBooking(kept);
}

DataPerson *CheckoutService::person() const
{
    return m_stored->person();
}
