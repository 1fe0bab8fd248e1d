// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "vo/Record.h"
#include "vo/RecordList.h"

#include <QObject>
#include <QString>

class CartItem;
class KeptBooking;
class ModelLocator;
class NetworkAccess;
class Platform;
class ResourceLoader;
class Settings;

// Sends what the checkout books (the whole cart, or a direct booking's own
// item) as one booking and tells how it went. The booking carries
// the full card number and security code, so it goes only to a trusted
// address; it is written once per checkout and sent again unchanged after an
// answer that never came, and a server that already has it (409) is asked
// for it instead of being sent a second booking.
class BookingSubmission : public QObject
{
    Q_OBJECT

public:
    static inline const QString NOT_CONFIRMED = QStringLiteral(QT_TRANSLATE_NOOP("Alert",
        "Sorry, the booking could not be confirmed. Your cart has been kept; please try again."));
    static inline const QString OUTCOME_UNKNOWN = QStringLiteral(QT_TRANSLATE_NOOP("Alert",
        "We could not confirm your booking. It may have gone through — we will check before charging you again."));
    static inline const QString NOT_SECURE = QStringLiteral(QT_TRANSLATE_NOOP("Alert",
        "The booking service's address is not secure, so your booking and card details were not sent. "
        "Please contact us to book."));
    static inline const QString NOT_SENT_INSECURE = QStringLiteral(QT_TRANSLATE_NOOP("Alert",
        "A secure connection to the booking service could not be made, so nothing was sent and nothing was "
        "charged. Please try again later."));
    static inline const QString TOO_LONG = QStringLiteral(QT_TRANSLATE_NOOP("Alert",
        "This booking is too long to send. Please shorten the notes and meeting points of your tours, or the "
        "names and address you typed, or check out fewer tours at a time. Nothing was sent."));
    static inline const QString FOUND_AGAIN = QStringLiteral(QT_TR_NOOP(
        "Your booking reference is %1. It had already reached us, so it was not booked a second time. "
        "The voucher will be sent to %2."));
    // The confirmation's field with the booking kept for it (a KeptBooking).
    static inline const QString KEPT_BOOKING = QStringLiteral("keptBooking");

    // wholeCart: the checkout began at the cart (CheckoutStart), else it is
    // a booking made at once.
    BookingSubmission(ModelLocator *model, const Settings *settings, NetworkAccess *network, const Platform *platform,
                      bool wholeCart, QObject *parent = nullptr);

    // The cart items this checkout books, in cart order (BookedItems).
    RecordList itemsToBook() const;
    // Writes their booking record and sends it. False when nothing was
    // sent (failed() has said why).
    bool send();
    bool isSending() const;
    // Whether the last try ended without knowing if the booking was taken.
    bool isOutcomeUnknown() const;
    ResourceLoader *payCart() const;

signals:
    void confirmed(const Record &confirmation);
    void failed(const QString &message);
    void sendingChanged();
    void outcomeUnknownChanged();

private:
    void payAnswered();
    void payFailed();
    void lookUpAnswered();
    void confirm(const Record &confirmation);
    // What this device keeps of the confirmed booking; null without a
    // reference or an address to find it by.
    KeptBooking keptBookingOf(const Record &confirmation) const;
    QString pendingBookingNumber() const;
    // The item's travellers as the kept booking shows them.
    static QString travellersOf(const CartItem &item);
    void fail(const QString &message, bool outcomeUnknown);
    void setSending(bool sending);
    void setOutcomeUnknown(bool unknown);

    ModelLocator *m_model;
    const Settings *m_settings;
    const Platform *m_platform;
    bool m_wholeCart;
    ResourceLoader *m_payCart;
    ResourceLoader *m_checkBooking;
    QString m_email;
    // What the booking out holds, so that its confirmation keeps those tours.
    RecordList m_items;
    bool m_sending = false;
    bool m_outcomeUnknown = false;
};
