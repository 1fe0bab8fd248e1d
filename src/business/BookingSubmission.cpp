// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "business/BookingSubmission.h"

#include "business/AnswerLoader.h"
#include "business/BookedItems.h"
#include "business/CartTotal.h"
#include "business/CartSenderGenerator.h"
#include "business/RepeatableCartSenderSource.h"
#include "model/ModelLocator.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "task/BookingDestination.h"
#include "task/LogCategories.h"
#include "task/NetworkAccess.h"
#include "task/ResourceLoader.h"
#include "task/ServerApi.h"
#include "vo/AnswerShape.h"
#include "vo/CartItem.h"
#include "vo/DataPerson.h"
#include "vo/KeptBooking.h"
#include "vo/PendingCheckout.h"
#include "vo/PersonInfo.h"
#include "vo/TravellerGroup.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace Qt::StringLiterals;

namespace {
constexpr int kRefused = 400;
constexpr int kAlreadyBooked = 409;
}

BookingSubmission::BookingSubmission(ModelLocator *model, const Settings *settings, NetworkAccess *network,
                                     const Platform *platform, bool wholeCart, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_settings(settings)
    , m_platform(platform)
    , m_wholeCart(wholeCart)
    , m_payCart(AnswerLoader::make(RequestKind::Save, network, this))
    , m_checkBooking(AnswerLoader::make(RequestKind::LookUp, network, this))
{
    connect(m_payCart, &Task::complete, this, &BookingSubmission::payAnswered);
    connect(m_payCart, &Task::fault, this, &BookingSubmission::payFailed);
    connect(m_checkBooking, &Task::complete, this, &BookingSubmission::lookUpAnswered);
    connect(m_checkBooking, &Task::fault, this, [this] { fail(OUTCOME_UNKNOWN, true); });
}

RecordList BookingSubmission::itemsToBook() const
{
    const DataPerson *person = m_model->dataPerson();
    return BookedItems::of(person ? person->myCartData() : RecordList(), m_wholeCart);
}

bool BookingSubmission::send()
{
    if (m_sending)
        return false;
    DataPerson *person = m_model->dataPerson();
    const RecordList items = itemsToBook();
    const QString linkSave = CartItem(items.recordAt(0)).data().linksave();
    if (!BookingDestination::isTrusted(NetworkAccess::linkUrl(linkSave), QUrl(m_settings->apiBase()),
                                       m_settings->trustedHosts())) {
        qCWarning(lcNet).noquote() << "Booking not sent: its address is not trusted:"
                                   << NetworkAccess::linkUrl(linkSave).adjusted(QUrl::RemoveQuery).toString();
        fail(NOT_SECURE, false);
        return false;
    }

    SystemCartSenderSource device;
    RepeatableCartSenderSource source(person, items, &device);
    CartSenderGenerator generator(&source);
    const QString record = generator.generate(person, items);
    m_email = person->personInfo() ? person->personInfo()->email() : QString();
    const QString address = ServerApi::bookingLink(linkSave, record, m_email);
    // A save link without its two keys has nowhere to put the booking.
    if (address.isNull()) {
        fail(NOT_CONFIRMED, false);
        return false;
    }
    // A server refuses an address over its limit every time, so it is not
    // sent at all: "Check and retry" could never get it through.
    const qsizetype bytes = NetworkAccess::linkUrl(address).toEncoded().size();
    if (bytes > m_settings->maxRequestBytes()) {
        qCWarning(lcNet).noquote() << "Booking not sent: its address of" << bytes << "bytes is over the"
                                   << m_settings->maxRequestBytes() << "a server takes";
        fail(TOO_LONG, false);
        return false;
    }
    // Kept before it goes out: whatever happens to the answer, a retry is this very booking.
    source.keep(generator.bookingNumber());
    m_items = items;
    m_payCart->setUrl(address);
    m_payCart->execute();
    setSending(true);
    return true;
}

bool BookingSubmission::isSending() const
{
    return m_sending;
}

bool BookingSubmission::isOutcomeUnknown() const
{
    return m_outcomeUnknown;
}

ResourceLoader *BookingSubmission::payCart() const
{
    return m_payCart;
}

void BookingSubmission::payAnswered()
{
    // The loader takes only a confirmation for an answer.
    confirm(m_payCart->resultObject().value<Record>());
}

void BookingSubmission::payFailed()
{
    // The secure connection never came about, so the booking never left.
    if (m_payCart->networkError() == QNetworkReply::SslHandshakeFailedError) {
        fail(NOT_SENT_INSECURE, false);
        return;
    }
    if (ResourceLoader::isUnreadable(m_payCart->faultObject())) {
        // An answer the server wrote in whole and that confirms nothing is
        // its refusal. One that is no JSON at all (cut off, an error page of
        // a proxy, nothing) may have left a booking stored behind it: only a
        // look-up tells.
        const bool readable = AnswerShape::document(m_payCart->answerBody()).has_value();
        fail(readable ? NOT_CONFIRMED : OUTCOME_UNKNOWN, !readable);
        return;
    }
    switch (m_payCart->httpStatus()) {
    case kRefused:
        // Refused as it stands: nothing was booked.
        fail(NOT_CONFIRMED, false);
        return;
    case kAlreadyBooked:
        // Our own booking number is known: an earlier try went through.
        m_checkBooking->setUrl(ServerApi::bookingLookupUrl(m_settings->apiBase(), pendingBookingNumber(), m_email));
        m_checkBooking->execute();
        return;
    default:
        // No answer, or the server failing midway: the booking may have been taken.
        fail(OUTCOME_UNKNOWN, true);
    }
}

void BookingSubmission::lookUpAnswered()
{
    const QJsonDocument answer = m_checkBooking->resultObject().toJsonDocument();
    if (!answer.isArray()) {
        m_checkBooking->reportUnreadableAnswer(AnswerShape::JSON_ARRAY);
        fail(OUTCOME_UNKNOWN, true);
        return;
    }
    if (answer.array().isEmpty()) {
        fail(OUTCOME_UNKNOWN, true);
        return;
    }
    Record confirmation = Record::create();
    confirmation.setValue(u"msg"_s, tr(qUtf8Printable(FOUND_AGAIN)).arg(pendingBookingNumber(), m_email));
    confirm(confirmation);
}

void BookingSubmission::confirm(const Record &confirmation)
{
    // Kept before the cart is trimmed, which is what the booking was made of.
    const KeptBooking kept = keptBookingOf(confirmation);
    m_model->dataPerson()->checkoutConfirmed(kept.record());
    if (!kept.isNull())
        Record(confirmation).setValue(KEPT_BOOKING, kept.record());
    setOutcomeUnknown(false);
    setSending(false);
    emit confirmed(confirmation);
}

KeptBooking BookingSubmission::keptBookingOf(const Record &confirmation) const
{
    // The server's own reference and address where it names them; a booking
    // found again by its number is known by that number.
    const QString answeredReference = confirmation.text(u"ref"_s).trimmed();
    const QString reference = answeredReference.isEmpty() ? pendingBookingNumber() : answeredReference;
    const QString answeredEmail = confirmation.text(u"email"_s).trimmed();
    const QString email = answeredEmail.isEmpty() ? m_email : answeredEmail;
    if (reference.isEmpty() || email.isEmpty())
        return KeptBooking();
    const DataPerson *person = m_model->dataPerson();
    QList<KeptBooking::Tour> tours;
    for (int i = 0; i < m_items.size(); ++i) {
        const CartItem item(m_items.recordAt(i));
        KeptBooking::Tour tour{item.data().nama(), item.date().tgl()};
        tour.travellers = travellersOf(item);
        tour.pickup = item.selectedPickup().pickup();
        tour.pickupTime = item.selectedPickup().pickuptime();
        tour.total = item.totalCount();
        tours.append(tour);
    }
    return KeptBooking::make(reference, email, tours, CartTotal::count(m_items),
                             person->selectedCurrency().text(u"code"_s), m_platform->now());
}

QString BookingSubmission::travellersOf(const CartItem &item)
{
    int counts[3] = {0, 0, 0};
    const RecordList travellers = item.travelers();
    for (int i = 0; i < travellers.size(); ++i) {
        const TravellerGroup group(travellers.recordAt(i));
        counts[group.code() == u"A"_s ? 0 : group.code() == u"C"_s ? 1 : 2] += group.count();
    }
    return tr("Adults: %1, children: %2, infants: %3").arg(counts[0]).arg(counts[1]).arg(counts[2]);
}

QString BookingSubmission::pendingBookingNumber() const
{
    return PendingCheckout(m_model->dataPerson()->pendingCheckout()).bookingNumber();
}

void BookingSubmission::fail(const QString &message, bool outcomeUnknown)
{
    setOutcomeUnknown(outcomeUnknown);
    setSending(false);
    emit failed(message);
}

void BookingSubmission::setSending(bool sending)
{
    if (m_sending == sending)
        return;
    m_sending = sending;
    emit sendingChanged();
}

void BookingSubmission::setOutcomeUnknown(bool unknown)
{
    if (m_outcomeUnknown == unknown)
        return;
    m_outcomeUnknown = unknown;
    emit outcomeUnknownChanged();
}
