// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "vo/PaymentInfo.h"
#include "vo/PersonInfo.h"
#include "vo/Record.h"

#include <QObject>

// The stored traveller record: cart, wishlist, lead guest, card and the
// selected currency and language. The persistent store holds this very object
// and saves it on changed(), so every change a screen makes should go through
// the mutators here: records reached through the lists share their nodes, and
// a change written straight into them is only saved with the next change made
// here (or by notifyChanged()).
class DataPerson : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Record selectedLanguage READ selectedLanguage WRITE setSelectedLanguage NOTIFY selectedLanguageChanged)
    Q_PROPERTY(Record selectedCurrency READ selectedCurrency WRITE setSelectedCurrency NOTIFY selectedCurrencyChanged)
    Q_PROPERTY(RecordList datawishlist READ datawishlist WRITE setDatawishlist NOTIFY datawishlistChanged)
    Q_PROPERTY(PersonInfo *personInfo READ personInfo WRITE setPersonInfo NOTIFY personInfoChanged)
    Q_PROPERTY(PaymentInfo *paymentInfo READ paymentInfo WRITE setPaymentInfo NOTIFY paymentInfoChanged)
    Q_PROPERTY(RecordList myCartData READ myCartData WRITE setMyCartData NOTIFY myCartDataChanged)
    // The checkout written but not yet confirmed (see PendingCheckout); null when none.
    Q_PROPERTY(Record pendingCheckout READ pendingCheckout WRITE setPendingCheckout NOTIFY pendingCheckoutChanged)
    // The bookings confirmed on this device (see KeptBooking), newest first;
    // null until the first. A plain list, so a build that does not know it
    // still reads the stored record.
    Q_PROPERTY(RecordList myBookings READ myBookings WRITE setMyBookings NOTIFY myBookingsChanged)

public:
    Q_INVOKABLE explicit DataPerson(QObject *parent = nullptr);

    Record pendingCheckout() const;
    void setPendingCheckout(const Record &pending);
    // The most bookings kept; the oldest go first.
    static constexpr int MAX_KEPT_BOOKINGS = 100;

    RecordList myBookings() const;
    void setMyBookings(const RecordList &bookings);
    // The checkout written is confirmed: its pending record goes and the
    // booking (a KeptBooking; null keeps none) is listed first, in one change
    // and so in one write. An older entry found by the same reference and
    // e-mail address gives way to it.
    void checkoutConfirmed(const Record &kept);
    // Removes this very entry; false when it is not listed.
    bool removeKeptBooking(const Record &kept);
    // A look-up found the kept booking again: its tours take the answer's
    // details (see KeptBooking::takeLookup). False when it is no longer kept
    // or the answer named no tour.
    bool keptBookingLookedUp(const Record &kept, const RecordList &rows, const QDateTime &at);

    Record selectedLanguage() const;
    void setSelectedLanguage(const Record &language);
    Record selectedCurrency() const;
    void setSelectedCurrency(const Record &currency);

    // Null until the first tour is added.
    RecordList datawishlist() const;
    void setDatawishlist(const RecordList &wishlist);
    bool wishlistContains(const QString &idxExcur) const;
    // Appends the very record, unless a tour with the same idx_excur is
    // already listed; answers whether it was added.
    bool addToWishlist(const Record &item);
    // Removes every entry of that tour, keeping the others in their order.
    void removeFromWishlist(const QString &idxExcur);

    // Never null: a null list is taken as an empty cart.
    RecordList myCartData() const;
    void setMyCartData(const RecordList &cart);
    void addCartItem(const Record &item);
    bool replaceCartItem(int index, const Record &item);
    bool removeCartItemAt(int index);
    // Drops the items stored by book now; the others keep their order.
    void removeDirectBookings();
    void clearCart();

    PersonInfo *personInfo() const;
    // Takes ownership of info.
    void setPersonInfo(PersonInfo *info);
    Q_INVOKABLE void setPersonInfo(const QString &salutation, const QString &firstName, const QString &lastName,
                                   const QString &phone, const QString &mobile, const QString &email);

    PaymentInfo *paymentInfo() const;
    // Takes ownership of info.
    void setPaymentInfo(PaymentInfo *info);
    // An empty holder's name becomes the guest's first and last name.
    Q_INVOKABLE void setPaymentInfo(const QString &cardType, const QString &cardNumber, const QString &cardExp,
                                    const QString &cardIdNumber, const QString &cardHolderName,
                                    const QString &cardBillingAddress, const QString &city, const QString &state,
                                    const QString &zipCode, const QString &country);

    // For a change written straight into a record held here.
    Q_INVOKABLE void notifyChanged();

signals:
    void pendingCheckoutChanged();
    void myBookingsChanged();
    void selectedLanguageChanged();
    void selectedCurrencyChanged();
    void datawishlistChanged();
    void personInfoChanged();
    void paymentInfoChanged();
    void myCartDataChanged();
    // After every change made through this object, its guest or its card.
    void changed();

private:
    void cartChanged();
    void wishlistChanged();
    // Old is dropped; changes to the new one's fields count as changes here.
    void adopt(QObject *old, QObject *info);

    Record m_pendingCheckout;
    RecordList m_myBookings;
    Record m_selectedLanguage;
    Record m_selectedCurrency;
    RecordList m_datawishlist;
    RecordList m_myCartData = RecordList::create();
    PersonInfo *m_personInfo = nullptr;
    PaymentInfo *m_paymentInfo = nullptr;
};
