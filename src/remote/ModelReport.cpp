// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "remote/ModelReport.h"

#include "model/ModelLocator.h"
#include "remote/CardMask.h"
#include "vo/CartItem.h"
#include "vo/DataPerson.h"
#include "vo/PaymentInfo.h"
#include "vo/PersonInfo.h"
#include "vo/TravellerGroup.h"

#include <QJsonArray>

namespace {
// Builds a JSON snapshot of the traveller's data. modelOf reads the model and its person, wraps
// each cart and wishlist record in a CartItem, and leaves the cart lines, guest, card and selected
// codes to the helpers. A missing object or a null record becomes JSON null, and textOrNull keeps
// the same difference between an unset text and an empty one. The card is the one part that is cut
// down on the way, in paymentOf.
QJsonValue textOrNull(const QString &text)
{
    return text.isNull() ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
}

// Walks two levels of records: the traveller groups of the item and, within each, its ages. Both
// keep the order of their lists, and a group without ages still gets an empty "ages" array, so a
// reader need not test for the key.
QJsonArray travellersOf(const CartItem &item)
{
    QJsonArray travellers;
    const RecordList groups = item.travelers();
    for (int i = 0; i < groups.size(); ++i) {
        const TravellerGroup group(groups.recordAt(i));
        QJsonArray ages;
        const RecordList ageList = group.age();
        for (int a = 0; a < ageList.size(); ++a)
            ages.append(ageList.recordAt(a).text(QStringLiteral("label")));
        travellers.append(QJsonObject{{QStringLiteral("code"), group.code()},
                                      {QStringLiteral("label"), group.label()},
                                      {QStringLiteral("count"), group.count()},
                                      {QStringLiteral("ages"), ages}});
    }
    return travellers;
}

QJsonObject cartItemOf(const CartItem &item)
{
    // The name comes from data and falls back to result when data has none; the tour's id is taken
    // from result in either case.
    const QString name = item.data().nama().isEmpty() ? item.result().nama() : item.data().nama();
    return {{QStringLiteral("tour"), name},
            {QStringLiteral("tourId"), item.result().idxExcur()},
            {QStringLiteral("date"), item.date().tgl()},
            {QStringLiteral("travellers"), travellersOf(item)},
            {QStringLiteral("totalCount"), item.totalCount()},
            {QStringLiteral("directBooking"), item.directBooking()}};
}

// No person gives null, which a test can tell from a person whose fields are still empty.
QJsonValue personOf(const PersonInfo *person)
{
    if (!person)
        return QJsonValue::Null;
    return QJsonObject{{QStringLiteral("salutation"), person->salutation()},
                       {QStringLiteral("firstName"), person->firstName()},
                       {QStringLiteral("lastName"), person->lastName()},
                       {QStringLiteral("phone"), person->phone()},
                       {QStringLiteral("mobile"), person->mobile()},
                       {QStringLiteral("email"), person->email()}};
}

// Named field by field: a field added to the card later is not shown until
// someone decides it may be.
QJsonValue paymentOf(const PaymentInfo *payment)
{
    if (!payment)
        return QJsonValue::Null;
    // Of the security code only its presence is told: a filled one gives true. A card number of
    // four digits or fewer appears as an empty text, and the other fields go out whole.
    return QJsonObject{{QStringLiteral("cardType"), payment->cardType()},
                       {QStringLiteral("cardNumber"), lastFourDigits(payment->cardNumber())},
                       {QStringLiteral("cardExp"), payment->cardExp()},
                       {QStringLiteral("hasCardIdNumber"), !payment->cardIdNumber().isEmpty()},
                       {QStringLiteral("cardHolderName"), payment->cardHolderName()},
                       {QStringLiteral("cardBillingAddress"), payment->cardBillingAddress()},
                       {QStringLiteral("city"), payment->city()},
                       {QStringLiteral("state"), payment->state()},
                       {QStringLiteral("zipCode"), payment->zipCode()},
                       {QStringLiteral("country"), payment->country()}};
}

// field names the entry of the record that identifies the choice, "code" for a currency and "idx"
// for a language. A null record, with nothing chosen, gives null instead of an empty text.
QJsonValue codeOf(const Record &record, const char *field)
{
    return record.isNull() ? QJsonValue(QJsonValue::Null) : QJsonValue(record.text(QLatin1String(field)));
}
}

QJsonObject modelOf(const ModelLocator *model)
{
    // model must not be null, but the person may be. The cart and wishlist are then empty arrays
    // and the entries read from the person are null, while those read from the model are still
    // filled in.
    const DataPerson *person = model->dataPerson();
    QJsonArray cart;
    QJsonArray wishlist;
    if (person) {
        const RecordList items = person->myCartData();
        for (int i = 0; i < items.size(); ++i)
            cart.append(cartItemOf(CartItem(items.recordAt(i))));
        const RecordList wished = person->datawishlist();
        // A wish is wrapped as a CartItem too, but only its tour id is reported, so "wishlist" is
        // a flat array of ids.
        for (int i = 0; i < wished.size(); ++i)
            wishlist.append(CartItem(wished.recordAt(i)).result().idxExcur());
    }
    // "currency" and "displayLanguage" come from the model, "storedCurrency" and "language" from
    // the person, so a test can see when the two sides differ.
    return {{QStringLiteral("cart"), cart},
            {QStringLiteral("wishlist"), wishlist},
            {QStringLiteral("currency"), codeOf(model->selectedCurrency(), "code")},
            {QStringLiteral("storedCurrency"), person ? codeOf(person->selectedCurrency(), "code") : QJsonValue()},
            {QStringLiteral("language"), person ? codeOf(person->selectedLanguage(), "idx") : QJsonValue()},
            {QStringLiteral("displayLanguage"), codeOf(model->selectedLanguage(), "idx")},
            {QStringLiteral("historyBooking"), textOrNull(model->historyBooking())},
            {QStringLiteral("personInfo"), person ? personOf(person->personInfo()) : QJsonValue()},
            {QStringLiteral("paymentInfo"), person ? paymentOf(person->paymentInfo()) : QJsonValue()}};
}
