// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "business/CartSenderSource.h"
#include "vo/CartItem.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class DataPerson;
class PaymentInfo;
class PersonInfo;
class SurchargeOption;

// Turns the cart items a checkout books (the whole cart, or a direct
// booking's own item: BookedItems), the lead guest and the card into the one
// line of text the booking server takes: "~TYPE|field|field|…|" sub-records, one
// after another — the header, the contact detail, per cart item its header
// "H" with its passenger lines "I" and surcharge lines "S", and the payment
// detail last.
//
// The format has no escape, so no field may hold "|" or "~": every field is
// written with those two characters turned into spaces. That covers what the
// traveller typed (names, e-mail, telephone, note, meeting point, a typed-in
// pickup place, the card and billing fields) as well as anything odd the
// server might have sent.
//
// The generator checks nothing: it is called with at least one item, a
// guest, a card and a selected currency. It keeps no state between calls.
class CartSenderGenerator
{
public:
    // Without a source the device's own identifiers, digits and clock are used;
    // the source is not owned.
    explicit CartSenderGenerator(CartSenderSource *source = nullptr);
    ~CartSenderGenerator();

    // The record of `items` (records of the person's cart) for `person`.
    // Writes the pickup place index it sends back into each item's
    // selectedPickup as idx_htl.
    QString generate(DataPerson *person, const RecordList &items);
    // The booking number the last generate() wrote.
    QString bookingNumber() const;

    // The company index in a tour's detail link: the "comp" piece of its idx
    // query value ("idx=excur:1201|comp:77" gives "77"), the whole idx value
    // when it has no such piece, empty when the link has no idx. The link is
    // read as the server wrote it, nothing decoded.
    static QString getIdxComp(const QString &linkdetail);

    // A field as the record may hold it: "|" and "~" become spaces.
    static QString cleanField(const QString &text);
    // A value of a server object as a field: text unchanged, a number in its
    // shortest round-trip decimal form (1500000, 0.30000000000000004).
    static QString valueText(const QVariant &value);

private:
    // Made once at the start of each generate and written into many sub-records.
    struct Shared
    {
        QString idxMfexcursion;
        QString idxComp;
        QString excNumber;
        QString cdate;
        QString totalAmount;
        QString currencyIdx;
    };

    QString m_bookingNumber;

    QString createHeader(const Shared &shared) const;
    QString createContactDetail(const Shared &shared, const PersonInfo &guest);
    QString createTrans(const Shared &shared, const CartItem &item, bool *pickupChanged);
    QString createTransItem(const Shared &shared, const QString &transaction, const CartItem &item,
                            const QString &code, const QString &count, const QString &age);
    QString createSurcharge(const Shared &shared, const QString &transaction, const SurchargeOption &surcharge);
    QString createPaymentDetail(const Shared &shared, const PaymentInfo &card);

    static QString generateDateFormat(const QDateTime &dateTime);
    // The items' totals added as decimals, in their shortest form ("0.3").
    static QString countTotal(const RecordList &cart);
    QString generateRandomInt();
    // The booking number's code: the near-me entry carries it itself, a search
    // entry in the country record the search screens copied into it.
    static QString internationalCode(const CartItem &firstItem);

    static QString subRecord(const QString &type, const QStringList &fields);

    CartSenderSource *m_source;
    std::unique_ptr<CartSenderSource> m_ownSource;
};
