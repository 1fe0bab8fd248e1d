// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "vo/DataPerson.h"

#include "vo/CartItem.h"
#include "vo/KeptBooking.h"

#include <QMetaMethod>
#include <QMetaProperty>

// Holds the traveller's stored state and announces changes in two steps: first the signal of the
// property concerned, then changed(), which is what triggers a save. Setters handed what they
// already hold emit neither. Wishlist, cart and bookings are lists of records, read through
// CartItem and KeptBooking views, while the guest and the card are child objects whose own notify
// signals adopt() forwards to changed(). The cart list starts non-null and stays so; the other two
// lists are created when a first entry needs them.
DataPerson::DataPerson(QObject *parent)
    : QObject(parent)
{
}

Record DataPerson::pendingCheckout() const
{
    return m_pendingCheckout;
}

void DataPerson::setPendingCheckout(const Record &pending)
{
    // A record that is already held causes no signal and so no save. After editing fields inside
    // it, call notifyChanged(), as setting it again has no effect.
    if (m_pendingCheckout.isSameAs(pending))
        return;
    m_pendingCheckout = pending;
    emit pendingCheckoutChanged();
    emit changed();
}

RecordList DataPerson::myBookings() const
{
    return m_myBookings;
}

void DataPerson::setMyBookings(const RecordList &bookings)
{
    if (m_myBookings.isSameAs(bookings))
        return;
    m_myBookings = bookings;
    emit myBookingsChanged();
    emit changed();
}

void DataPerson::checkoutConfirmed(const Record &kept)
{
    // Noted before the reset below, since afterwards there is no telling whether a checkout was
    // pending.
    const bool wasPending = !m_pendingCheckout.isNull();
    m_pendingCheckout = Record();
    if (!kept.isNull()) {
        if (m_myBookings.isNull())
            m_myBookings = RecordList::create();
        // Runs from the end so that a removal does not shift the entries still to be visited. It
        // must come before the insert, or the new booking would match itself and be removed.
        for (int i = m_myBookings.size() - 1; i >= 0; --i) {
            if (KeptBooking(m_myBookings.recordAt(i)).findsSameAs(KeptBooking(kept)))
                m_myBookings.removeAt(i);
        }
        m_myBookings.insert(0, kept);
        // A full list of 100 grows to 101 with the insert and loses its last, oldest entry. The
        // loop also trims a longer list taken in by setMyBookings(): 103 entries become 104, then
        // 100.
        while (m_myBookings.size() > MAX_KEPT_BOOKINGS)
            m_myBookings.removeAt(m_myBookings.size() - 1);
    }
    // Signals wait until both fields are final, so a slot never sees the booking listed while its
    // checkout still counts as pending. With nothing pending and a null kept, none is emitted.
    if (wasPending)
        emit pendingCheckoutChanged();
    if (!kept.isNull())
        emit myBookingsChanged();
    if (wasPending || !kept.isNull())
        emit changed();
}

bool DataPerson::removeKeptBooking(const Record &kept)
{
    // An entry that is not listed has a negative index, which removeAt() answers with false, so no
    // signal goes out.
    if (!m_myBookings.removeAt(m_myBookings.indexOf(kept)))
        return false;
    emit myBookingsChanged();
    emit changed();
    return true;
}

bool DataPerson::keptBookingLookedUp(const Record &kept, const RecordList &rows, const QDateTime &at)
{
    if (m_myBookings.indexOf(kept) < 0)
        return false;
    // The view works on the record the list shares, so takeLookup() updates the listed booking in
    // place and nothing has to be put back into the list.
    KeptBooking booking(kept);
    if (!booking.takeLookup(rows, at))
        return false;
    emit myBookingsChanged();
    emit changed();
    return true;
}

Record DataPerson::selectedLanguage() const
{
    return m_selectedLanguage;
}

void DataPerson::setSelectedLanguage(const Record &language)
{
    if (m_selectedLanguage.isSameAs(language))
        return;
    m_selectedLanguage = language;
    emit selectedLanguageChanged();
    emit changed();
}

Record DataPerson::selectedCurrency() const
{
    return m_selectedCurrency;
}

void DataPerson::setSelectedCurrency(const Record &currency)
{
    if (m_selectedCurrency.isSameAs(currency))
        return;
    m_selectedCurrency = currency;
    emit selectedCurrencyChanged();
    emit changed();
}

RecordList DataPerson::datawishlist() const
{
    return m_datawishlist;
}

void DataPerson::setDatawishlist(const RecordList &wishlist)
{
    if (m_datawishlist.isSameAs(wishlist))
        return;
    m_datawishlist = wishlist;
    wishlistChanged();
}

bool DataPerson::wishlistContains(const QString &idxExcur) const
{
    for (int i = 0; i < m_datawishlist.size(); ++i) {
        if (CartItem(m_datawishlist.recordAt(i)).result().idxExcur() == idxExcur)
            return true;
    }
    return false;
}

bool DataPerson::addToWishlist(const Record &item)
{
    // The tour's id decides, not the record: a second item for the same tour is turned down even
    // if its other fields differ.
    if (wishlistContains(CartItem(item).result().idxExcur()))
        return false;
    if (m_datawishlist.isNull())
        m_datawishlist = RecordList::create();
    m_datawishlist.append(item);
    wishlistChanged();
    return true;
}

void DataPerson::removeFromWishlist(const QString &idxExcur)
{
    bool removed = false;
    for (int i = m_datawishlist.size() - 1; i >= 0; --i) {
        // removeAt() stands to the left of the || on purpose: the other way round, the first
        // success would short-circuit the rest and leave further duplicates listed.
        if (CartItem(m_datawishlist.recordAt(i)).result().idxExcur() == idxExcur)
            removed = m_datawishlist.removeAt(i) || removed;
    }
    if (removed)
        wishlistChanged();
}

RecordList DataPerson::myCartData() const
{
    return m_myCartData;
}

void DataPerson::setMyCartData(const RecordList &cart)
{
    // A null cart skips this check and is replaced by a new empty list, which keeps the other cart
    // methods free of null checks.
    if (!cart.isNull() && m_myCartData.isSameAs(cart))
        return;
    m_myCartData = cart.isNull() ? RecordList::create() : cart;
    cartChanged();
}

// Unlike addToWishlist(), this does not look for duplicates, so the same tour can be in the cart
// more than once.
void DataPerson::addCartItem(const Record &item)
{
    m_myCartData.append(item);
    cartChanged();
}

bool DataPerson::replaceCartItem(int index, const Record &item)
{
    if (!m_myCartData.replace(index, item))
        return false;
    cartChanged();
    return true;
}

bool DataPerson::removeCartItemAt(int index)
{
    if (!m_myCartData.removeAt(index))
        return false;
    cartChanged();
    return true;
}

void DataPerson::removeDirectBookings()
{
    bool removed = false;
    for (int i = m_myCartData.size() - 1; i >= 0; --i) {
        if (CartItem(m_myCartData.recordAt(i)).directBooking())
            removed = m_myCartData.removeAt(i) || removed;
    }
    // One announcement covers the whole sweep, however many items went, and none is made if no
    // item was a direct booking.
    if (removed)
        cartChanged();
}

void DataPerson::clearCart()
{
    if (m_myCartData.isEmpty())
        return;
    m_myCartData.clear();
    cartChanged();
}

PersonInfo *DataPerson::personInfo() const
{
    return m_personInfo;
}

void DataPerson::setPersonInfo(PersonInfo *info)
{
    // Needed for more than saving a signal: adopt() would otherwise schedule the very object being
    // kept for deletion.
    if (m_personInfo == info)
        return;
    adopt(m_personInfo, info);
    m_personInfo = info;
    emit personInfoChanged();
    emit changed();
}

void DataPerson::setPersonInfo(const QString &salutation, const QString &firstName, const QString &lastName,
                               const QString &phone, const QString &mobile, const QString &email)
{
    // The fields are filled before the object is handed over and connected, so replacing the guest
    // emits changed() once instead of once for each field.
    auto *info = new PersonInfo;
    info->setSalutation(salutation);
    info->setFirstName(firstName);
    info->setLastName(lastName);
    info->setPhone(phone);
    info->setMobile(mobile);
    info->setEmail(email);
    setPersonInfo(info);
}

PaymentInfo *DataPerson::paymentInfo() const
{
    return m_paymentInfo;
}

void DataPerson::setPaymentInfo(PaymentInfo *info)
{
    if (m_paymentInfo == info)
        return;
    adopt(m_paymentInfo, info);
    m_paymentInfo = info;
    emit paymentInfoChanged();
    emit changed();
}

void DataPerson::setPaymentInfo(const QString &cardType, const QString &cardNumber, const QString &cardExp,
                                const QString &cardIdNumber, const QString &cardHolderName,
                                const QString &cardBillingAddress, const QString &city, const QString &state,
                                const QString &zipCode, const QString &country)
{
    auto *info = new PaymentInfo;
    info->setCardType(cardType);
    info->setCardNumber(cardNumber);
    info->setCardExp(cardExp);
    info->setCardIdNumber(cardIdNumber);
    // The fallback reads the guest held at this moment, so the guest has to be set first: Ana and
    // Lee give "Ana Lee". Without a guest the name stays empty, and later changes to the guest do
    // not reach the card.
    if (cardHolderName.isEmpty() && m_personInfo)
        info->setCardHolderName(m_personInfo->firstName() + QLatin1Char(' ') + m_personInfo->lastName());
    else
        info->setCardHolderName(cardHolderName);
    info->setCardBillingAddress(cardBillingAddress);
    info->setCity(city);
    info->setState(state);
    info->setZipCode(zipCode);
    info->setCountry(country);
    setPaymentInfo(info);
}

// Emits no property signal, so a save follows but bindings to a single property are not told to
// read again.
void DataPerson::notifyChanged()
{
    emit changed();
}

void DataPerson::cartChanged()
{
    emit myCartDataChanged();
    emit changed();
}

void DataPerson::wishlistChanged()
{
    emit datawishlistChanged();
    emit changed();
}

void DataPerson::adopt(QObject *old, QObject *info)
{
    if (old) {
        // Disconnecting first keeps late changes to the dropped object from counting as changes
        // here. Deletion is deferred to the event loop, so code still running with the old pointer
        // does not lose it mid-call.
        disconnect(old, nullptr, this, nullptr);
        if (old->parent() == this)
            old->deleteLater();
    }
    if (!info)
        return;
    info->setParent(this);
    static const QMetaMethod changedSignal = QMetaMethod::fromSignal(&DataPerson::changed);
    const QMetaObject *type = info->metaObject();
    // Starts after the properties QObject itself declares, such as objectName, so only those of
    // the derived types are forwarded. Going through the meta-object means a field added later is
    // covered too, provided its property has a NOTIFY signal.
    for (int i = QObject::staticMetaObject.propertyCount(); i < type->propertyCount(); ++i) {
        const QMetaProperty property = type->property(i);
        if (property.hasNotifySignal())
            connect(info, property.notifySignal(), this, changedSignal);
    }
}
