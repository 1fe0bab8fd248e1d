// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "business/CartSenderGenerator.h"

#include "business/CartTotal.h"
#include "model/ModelLocator.h"
#include "task/WireFormat.h"
#include "vo/AgeOption.h"
#include "vo/DataPerson.h"
#include "vo/PaymentInfo.h"
#include "vo/PersonInfo.h"
#include "vo/RecordValue.h"
#include "vo/SurchargeOption.h"
#include "vo/TravellerGroup.h"

using namespace Qt::StringLiterals;

namespace {

// Builds the booking text in one pass. generate first fixes the values that the sub-records have
// in common (identifiers, booking number, time, total, currency) in a Shared, then appends header,
// contact, cart items and payment in that order. The create methods only choose fields and their
// positions; subRecord does the joining and cleaning for all of them. Identifiers, digits and the
// time come from the CartSenderSource, so the order of the calls decides which value lands in
// which field.
const QString creator = u"GUEST"_s;
const QString dot = u"."_s;

// Fields are told apart by position alone, and an empty optional one is written as "." here.
// Fields that do not pass through this function can be written empty.
QString orDot(const QString &text)
{
    return text.isEmpty() ? dot : text;
}

} // namespace

CartSenderGenerator::CartSenderGenerator(CartSenderSource *source)
    : m_source(source)
{
    // From here on m_source is never null. A source handed in must outlive the generator;
    // m_ownSource is filled only for the default one and frees it.
    if (!m_source) {
        m_ownSource = std::make_unique<SystemCartSenderSource>();
        m_source = m_ownSource.get();
    }
}

CartSenderGenerator::~CartSenderGenerator() = default;

QString CartSenderGenerator::generate(DataPerson *person, const RecordList &cart)
{
    if (!person)
        return {};

    Shared shared;
    // Drawn once per record, so that sub-records carrying the same key agree. A source with
    // prepared values must serve them in this order: two identifiers, then the nine digits, then
    // the time.
    shared.idxComp = m_source->uniqueIdentifier();
    shared.idxMfexcursion = m_source->uniqueIdentifier();
    shared.excNumber = internationalCode(CartItem(cart.recordAt(0))) + generateRandomInt();
    m_bookingNumber = shared.excNumber;
    // The clock is read once; otherwise the created and changed times could differ between
    // sub-records of one booking.
    shared.cdate = generateDateFormat(m_source->now());
    shared.totalAmount = countTotal(cart);
    shared.currencyIdx = valueText(person->selectedCurrency().value(u"idx"_s));

    // Missing guest or card details write empty fields rather than fail.
    const PersonInfo noGuest;
    const PaymentInfo noCard;
    const PersonInfo &guest = person->personInfo() ? *person->personInfo() : noGuest;
    const PaymentInfo &card = person->paymentInfo() ? *person->paymentInfo() : noCard;

    QString text = createHeader(shared) + createContactDetail(shared, guest);
    // One flag serves all items, so several rewritten pickups lead to a single notification after
    // the loop.
    bool pickupChanged = false;
    for (int i = 0; i < cart.size(); ++i)
        text += createTrans(shared, CartItem(cart.recordAt(i)), &pickupChanged);
    text += createPaymentDetail(shared, card);

    // The write-back went straight into records the cart holds; tell the
    // stored record so that it is saved.
    if (pickupChanged)
        person->notifyChanged();
    return text;
}

QString CartSenderGenerator::getIdxComp(const QString &linkdetail)
{
    // A text without "?" is read as a bare query. With several, only what follows the last one
    // counts.
    const qsizetype question = linkdetail.lastIndexOf(u'?');
    const QString query = question < 0 ? linkdetail : linkdetail.mid(question + 1);
    QString idx;
    bool found = false;
    for (const QString &piece : query.split(u'&')) {
        if (piece.section(u'=', 0, 0) == u"idx") {
            idx = piece.section(u'=', 1, 1);
            found = true;
            break;
        }
    }
    if (!found)
        return {};
    // The idx value may itself be a list of name:value pairs separated by "|", hence the second
    // split. "excur:1201|comp:77" gives "77", while a plain "77" has no comp pair and is returned
    // whole below.
    for (const QString &pair : idx.split(u'|')) {
        if (pair.section(u':', 0, 0) == u"comp")
            return pair.section(u':', 1, 1);
    }
    return idx;
}

QString CartSenderGenerator::cleanField(const QString &text)
{
    QString clean = text;
    return clean.replace(u'|', u' ').replace(u'~', u' ');
}

QString CartSenderGenerator::valueText(const QVariant &value)
{
    // Whole numbers are printed from the integer itself, since a double cannot hold each one above
    // 2^53 exactly. Doubles go through WireFormat to get its number form, and other kinds are left
    // to RecordValue.
    switch (value.metaType().id()) {
    case QMetaType::LongLong:
        return QString::number(value.toLongLong());
    case QMetaType::Double:
        return WireFormat::number(value.toDouble());
    default:
        return RecordValue::toText(value);
    }
}

QString CartSenderGenerator::createHeader(const Shared &s) const
{
    // The list order is the format: a dot holds the place of a field with no value, so leaving one
    // out would shift those behind it. The shared cdate fills both the leading date fields and the
    // closing creator and date pairs.
    return subRecord(u"INSERT_MFExcursionHeader"_s,
                     {s.excNumber, s.cdate, s.cdate, s.currencyIdx, s.totalAmount, creator, u"R"_s,
                      s.idxMfexcursion, s.idxComp, u"HEADOFFICE"_s, dot, dot, creator, s.cdate, creator, s.cdate});
}

QString CartSenderGenerator::createContactDetail(const Shared &s, const PersonInfo &guest)
{
    return subRecord(u"INSERT_MFExcursionContactDetail"_s,
                     {s.idxMfexcursion, s.excNumber, guest.salutation().toUpper(), guest.firstName(),
                      guest.lastName(), orDot(guest.email()), orDot(guest.email()), orDot(guest.phone()),
                      orDot(guest.mobile()), dot, m_source->uniqueIdentifier(), creator, s.cdate, creator, s.cdate});
}

QString CartSenderGenerator::createTrans(const Shared &s, const CartItem &item, bool *pickupChanged)
{
    const TourSummary result = item.result();
    const AvailabilityDate date = item.date();
    Record pickup = item.selectedPickup().record();
    const PickupOption pickupView(pickup);

    // With status 1 the place is taken from idx_city, otherwise from idx_htl. The H line sends
    // this value, and the pickup record is brought into line with it.
    const QVariant place = pickupView.statusIs(1) ? pickup.value(u"idx_city"_s) : pickup.value(u"idx_htl"_s);
    // Written only when it differs, so that a pickup already in line does not cause the stored
    // record to be saved again.
    if (pickup.value(u"idx_htl"_s) != place) {
        pickup.setValue(u"idx_htl"_s, place);
        *pickupChanged = true;
    }

    const QString transaction = m_source->uniqueIdentifier();
    const QString when = WireFormat::isoDate(date.tanggal().date()) + u' ' + pickupView.pickuptime();
    const QString meetingPoint = pickupView.statusIs(2) ? dot : pickupView.meetingPoint();
    // "PP" is sent as 0 and any other allocation type, an empty one included, as 1.
    const QString allocation = date.typeAllocation() == u"PP" ? u"0"_s : u"1"_s;

    QString text = subRecord(
        u"H"_s, {s.idxMfexcursion, s.excNumber, getIdxComp(result.linkdetail()), valueText(result.record().value(u"idx_excur"_s)),
                 orDot(valueText(result.record().value(u"idx_sub"_s))), dot, when, valueText(place), meetingPoint, dot,
                 dot, dot, dot + item.note(), allocation, dot, u"PR"_s, transaction, dot, dot, u"0"_s, creator,
                 s.cdate, creator, s.cdate});

    const RecordList travelers = item.travelers();
    for (int i = 0; i < travelers.size(); ++i) {
        const TravellerGroup group(travelers.recordAt(i));
        const int count = group.count();
        // A group nobody was chosen for writes no line at all.
        if (count <= 0)
            continue;
        const QString code = group.code();
        if (code == u"C" || code == u"I") {
            const RecordList ages = group.age();
            for (int k = 0; k < count; ++k) {
                const QString age = valueText(ages.recordAt(k).value(u"label"_s));
                text += createTransItem(s, transaction, item, code, u"1"_s, age);
            }
        } else {
            text += createTransItem(s, transaction, item, code, QString::number(count), u"0"_s);
        }
    }

    const RecordList surcharges = item.surchage();
    for (int i = 0; i < surcharges.size(); ++i) {
        const SurchargeOption surcharge(surcharges.recordAt(i));
        // The item lists the unselected surcharges too; only the selected ones are booked.
        if (surcharge.selected())
            text += createSurcharge(s, transaction, surcharge);
    }
    return text;
}

QString CartSenderGenerator::createTransItem(const Shared &s, const QString &transaction, const CartItem &item,
                                             const QString &code, const QString &count, const QString &age)
{
    return subRecord(u"I"_s, {transaction, s.idxMfexcursion, dot, code, count, age, dot, dot,
                              valueText(item.date().record().value(u"price"_s)), s.currencyIdx, dot, dot,
                              valueText(item.price().record().value(u"gt_sell"_s)), m_source->uniqueIdentifier(),
                              creator, s.cdate, creator, s.cdate});
}

QString CartSenderGenerator::createSurcharge(const Shared &s, const QString &transaction,
                                             const SurchargeOption &surcharge)
{
    return subRecord(u"S"_s, {s.idxMfexcursion, s.excNumber, transaction,
                              valueText(surcharge.record().value(u"idx_surcharge"_s)),
                              valueText(surcharge.record().value(u"price"_s)), m_source->uniqueIdentifier(), creator,
                              s.cdate, creator, s.cdate});
}

QString CartSenderGenerator::createPaymentDetail(const Shared &s, const PaymentInfo &card)
{
    // The amount is the same prepared text the header carries, so the two cannot disagree.
    return subRecord(u"MFExcursionPaymentDetail"_s,
                     {s.idxMfexcursion, s.excNumber, u"cc"_s, card.cardHolderName(), card.cardBillingAddress(), dot,
                      card.country(), card.state(), card.zipCode(), card.cardType(), card.cardNumber(),
                      card.cardExp(), card.cardIdNumber(), s.totalAmount, s.currencyIdx, dot,
                      m_source->uniqueIdentifier(), creator, s.cdate, creator, s.cdate});
}

QString CartSenderGenerator::bookingNumber() const
{
    return m_bookingNumber;
}

QString CartSenderGenerator::generateDateFormat(const QDateTime &dateTime)
{
    // A source may return a time in another zone; it is turned into local time before it is
    // written.
    return WireFormat::isoDateTime(dateTime.toLocalTime());
}

QString CartSenderGenerator::countTotal(const RecordList &cart)
{
    // The text is taken from the decimal sum directly, without a detour through double.
    return CartTotal::sum(cart).text();
}

QString CartSenderGenerator::generateRandomInt()
{
    QString digits;
    // The bound keeps every position a single digit whatever the source returns: 12 becomes 9, -1
    // becomes 0. Being text, the number keeps its leading zeros.
    for (int i = 0; i < 9; ++i)
        digits += QChar(u'0' + qBound(0, m_source->randomDigit(), 9));
    return digits;
}

QString CartSenderGenerator::internationalCode(const CartItem &firstItem)
{
    const TourSummary result = firstItem.result();
    return firstItem.isNearme() ? result.intl() : result.country().text(u"intl"_s);
}

QString CartSenderGenerator::subRecord(const QString &type, const QStringList &fields)
{
    // Every field is closed by "|", the last one too, so sub-records can be appended without a
    // joiner: type S with the fields "a" and "b|c" gives "~S|a|b c|". The type is not cleaned and
    // must hold neither special character.
    QString text = u'~' + type + u'|';
    for (const QString &field : fields)
        text += cleanField(field) + u'|';
    return text;
}
