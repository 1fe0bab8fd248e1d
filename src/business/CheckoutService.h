// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "vo/Record.h"
#include "vo/RecordList.h"

#include <QObject>
#include <QString>

class BookingSubmission;
class CartService;
class DataPerson;
class ModelLocator;
class NetworkAccess;
class PaymentInfo;
class PersonInfo;
class Platform;
class Settings;
class StoredRecord;

// What a checkout keeps and does beside its forms: the lead guest and the
// card it books with, the submission that sends the booking, what leaves the cart once the booking is confirmed, and the
// bookings confirmed on this device.
class CheckoutService : public QObject
{
    Q_OBJECT

public:
    CheckoutService(ModelLocator *model, CartService *cart, const Settings *settings, NetworkAccess *network,
                    const Platform *platform, QObject *parent = nullptr);

    // Null until the form first keeps them (and again once cleared).
    PersonInfo *guest() const;
    PaymentInfo *card() const;
    void keepGuest(const QString &salutation, const QString &firstName, const QString &lastName, const QString &phone,
                   const QString &mobile, const QString &email);
    void forgetGuest();
    void keepCard(const QString &cardType, const QString &cardNumber, const QString &cardExp,
                  const QString &cardIdNumber, const QString &cardHolderName, const QString &cardBillingAddress,
                  const QString &city, const QString &state, const QString &zipCode, const QString &country);
    void forgetCard();

    // A submission for one checkout screen, owned by it: of the whole cart,
    // or of the item booked directly.
    BookingSubmission *submission(bool wholeCart, QObject *owner) const;
    // The booking went through: what it booked leaves the cart. A checkout
    // from the cart booked all of it; a direct booking only its own item.
    void bookingConfirmed(bool wholeCart);

    // The bookings confirmed on this device (KeptBooking), newest first.
    RecordList keptBookings() const;
    // Forgets this very booking; false when it is not kept.
    bool forgetKeptBooking(const Record &kept);

signals:
    // The cart or an item's total changed, and with it what would be charged.
    void totalChanged();
    void keptBookingsChanged();

private:
    DataPerson *person() const;

    ModelLocator *m_model;
    CartService *m_cart;
    const Settings *m_settings;
    NetworkAccess *m_network;
    const Platform *m_platform;
    StoredRecord *m_stored;
};
