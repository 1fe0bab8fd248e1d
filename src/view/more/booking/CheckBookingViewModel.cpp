// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/more/booking/CheckBookingViewModel.h"

#include "business/CheckoutService.h"
#include "business/AnswerLoader.h"
#include "business/EmailCheck.h"
#include "platform/Settings.h"
#include "task/ResourceLoader.h"
#include "task/ServerApi.h"
#include "view/base/LanguageWatch.h"
#include "view/base/Navigator.h"
#include "view/component/Alert.h"
#include "view/component/BookingCalendar.h"
#include "view/component/FieldLimits.h"
#include "view/component/PriceText.h"
#include "view/more/booking/LookupResult.h"
#include "vo/AnswerShape.h"
#include "view/component/BookingCalendar.h"
#include "vo/KeptBooking.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>

using namespace Qt::StringLiterals;

// Sends a booking look-up from two text fields and pushes the answer, packed as a LookupResult
// record, as the next screen; a kept booking skips the request and pushes its own record. The
// m_firing token behind isFiring() guards the whole flow: checkClick() takes it, the loader's end
// signals give it back, and an answer that finds it free is dropped. The row list mirrors the
// checkout service's kept bookings, so row numbers from the view are resolved against that list.
// Watching the navigator's depth tells the form when to empty itself.
CheckBookingViewModel::CheckBookingViewModel(CheckoutService *checkout, PopUpManager *popUps, const Settings *settings,
                                             Platform *platform, Navigator *navigator, int position,
                                             NetworkAccess *network, QObject *parent)
    : QObject(parent)
    , m_checkout(checkout)
    , m_popUps(popUps)
    , m_settings(settings)
    , m_platform(platform)
    , m_navigator(navigator)
    , m_ownDepth(position + 1)
    , m_txtCode(makeField("txtCode", "booking-ref.svg", u"default"_s, u"next"_s, FieldLimits::BOOKING_REFERENCE))
    , m_txtEmail(makeField("txtEmail", "mail.svg", u"email"_s, u"go"_s, FieldLimits::EMAIL))
    , m_checkBooking(AnswerLoader::make(RequestKind::LookUp, network, this))
    , m_myBookings(new RecordListModel({"reference", "email", "lines", "total", "confirmed"},
                                       [](const Record &booking) { return rowOf(KeptBooking(booking)); }, this))
{
    translate();
    connect(new LanguageWatch(this), &LanguageWatch::languageChanged, this, &CheckBookingViewModel::translate);
    // Enter walks the form: from the code to the address, then to the check. The second step does
    // not wait for canCheck, which is why checkClick() tests the fields again.
    connect(m_txtCode, &InputFieldSearch::onEnter, m_txtEmail, &InputFieldSearch::setFocus);
    connect(m_txtEmail, &InputFieldSearch::onEnter, this, &CheckBookingViewModel::checkClick);
    for (InputFieldSearch *field : {m_txtCode, m_txtEmail}) {
        // Readiness depends on both fields, so a change in either works it out afresh. A filled
        // code beside an empty address still gives false.
        connect(field, &ChoiceControl::textChanged, this, [this] {
            const bool ready = !m_txtCode->text().isEmpty() && !m_txtEmail->text().isEmpty()
                && EmailCheck::isValid(m_txtEmail->text());
            // The signal goes out only when readiness flips, not on each keystroke.
            if (ready == m_canCheck)
                return;
            m_canCheck = ready;
            emit canCheckChanged();
        });
    }
    connect(m_checkBooking, &Task::complete, this, &CheckBookingViewModel::lookUpAnswered);
    connect(m_checkBooking, &Task::fault, this, &CheckBookingViewModel::lookUpFailed);
    // A cancelled look-up must end like a failed one: otherwise the busy token would stay held,
    // and checkClick() and openBooking() would return early from then on.
    connect(m_checkBooking, &Task::cancel, this, &CheckBookingViewModel::lookUpFailed);
    if (m_navigator)
        connect(m_navigator, &Navigator::depthChanged, this, &CheckBookingViewModel::navigatorChanged);
    connect(m_checkout, &CheckoutService::keptBookingsChanged, this, &CheckBookingViewModel::listBookings);
    // The signal above reports later changes only; this call fills the list with the bookings
    // already kept.
    listBookings();
}

InputFieldSearch *CheckBookingViewModel::txtCode() const
{
    return m_txtCode;
}

InputFieldSearch *CheckBookingViewModel::txtEmail() const
{
    return m_txtEmail;
}

bool CheckBookingViewModel::canCheck() const
{
    return m_canCheck;
}

RecordListModel *CheckBookingViewModel::myBookings() const
{
    return m_myBookings;
}

bool CheckBookingViewModel::isFiring() const
{
    return m_firing.isHeld();
}

ResourceLoader *CheckBookingViewModel::checkBooking() const
{
    return m_checkBooking;
}

// The keys are the five role names the constructor gives m_myBookings, so the two lists have to
// change together.
QVariantMap CheckBookingViewModel::rowOf(const KeptBooking &booking)
{
    QStringList lines;
    // A tour dated "12 May" and named "Reef Trip" gives the line "12 May · Reef Trip"; without a
    // date the name stands alone, with no separator.
    for (const KeptBooking::Tour &tour : booking.tours())
        lines << (tour.date.isEmpty() ? tour.name : tour.date + u" · "_s + tour.name);
    // An invalid time becomes an empty text. The month name comes from the default locale, so the
    // row has to be built again when the language changes.
    const QDateTime confirmed = booking.confirmed();
    return {
        {u"reference"_s, booking.reference()},
        {u"email"_s, booking.email()},
        {u"lines"_s, lines},
        {u"total"_s, PriceText::withCurrency(booking.currency(), booking.total())},
        {u"confirmed"_s, confirmed.isValid() ? QLocale().toString(confirmed, u"d MMM yyyy, HH:mm"_s) : QString()},
    };
}

void CheckBookingViewModel::checkClick()
{
    // The busy indicator covers the screen while a look-up is out.
    if (isFiring() || !m_navigator)
        return;
    const QString code = m_txtCode->text();
    const QString email = m_txtEmail->text();
    if (code.isEmpty() || email.isEmpty() || !EmailCheck::isValid(email))
        return;
    // The address is built from the fields at the moment of the tap, so each look-up has to set it
    // before execute().
    m_checkBooking->setUrl(ServerApi::bookingLookupUrl(m_settings->apiBase(), code, email));
    m_checkBooking->execute();
    setFiring(true);
}

void CheckBookingViewModel::resetClick()
{
    m_txtCode->setText(QString());
    m_txtEmail->setText(QString());
    translate();
}

// The prompt constants hold the source texts, so they are translated here on every run. Refreshing
// the rows makes their dates follow the language too, since rowOf() formats them as text.
void CheckBookingViewModel::translate()
{
    m_txtCode->setPrompt(tr(qUtf8Printable(CODE_PROMPT)));
    m_txtEmail->setPrompt(tr(qUtf8Printable(EMAIL_PROMPT)));
    for (int row = 0; row < m_myBookings->rowCount(); ++row)
        m_myBookings->refresh(row);
}

void CheckBookingViewModel::backClick()
{
    if (m_navigator)
        m_navigator->popView();
}

// Sends no request from this form, so the busy token is not taken here; the check on isFiring()
// keeps a tap from pushing a second screen while a typed look-up is still out.
void CheckBookingViewModel::openBooking(int row)
{
    const KeptBooking booking(keptBookings().recordAt(row));
    if (booking.isNull() || isFiring() || !m_navigator)
        return;
    // The form names the booking as a typed look-up would, until the
    // traveller comes back to it and it empties.
    m_txtCode->setText(booking.reference());
    m_txtEmail->setText(booking.email());
    // Its kept details show at once; the result screen looks it up itself.
    m_navigator->pushView(ScreenNames::ConfirmationBookingView,
                          QVariant::fromValue(LookupResult::ofKept(booking).record()));
}

void CheckBookingViewModel::addToCalendar(int row)
{
    const KeptBooking booking(keptBookings().recordAt(row));
    if (!booking.isNull())
        BookingCalendar::exportTo(booking, BookingCalendar::defaultFolder(), m_platform);
}

void CheckBookingViewModel::removeBooking(int row)
{
    const Record asked = keptBookings().recordAt(row);
    if (asked.isNull())
        return;
    // The answer forgets the booking that was asked about, wherever it stands by then.
    QPointer<CheckoutService> checkout(m_checkout);
    // The question is translated before the reference replaces %1, so the lookup sees the text
    // with its placeholder. The callback holds copies and a guarded pointer rather than this
    // screen, so it can still run after the screen has gone, and does nothing once the service has
    // gone.
    Alert::show(m_popUps, Alert::tr(qUtf8Printable(REMOVE_QUESTION)).arg(KeptBooking(asked).reference()), QStringLiteral(QT_TRANSLATE_NOOP("Alert", "Confirmation")),
                Alert::YES | Alert::NO, [checkout, asked](unsigned pressed) {
                    if (pressed == Alert::YES && checkout)
                        checkout->forgetKeptBooking(asked);
                });
}

InputFieldSearch *CheckBookingViewModel::makeField(const char *name, const char *icon, const QString &keyboard,
                                                   const QString &returnKey, int maxChars)
{
    auto *field = new InputFieldSearch(this);
    field->setObjectName(QString::fromLatin1(name));
    field->setIsEditable(true);
    field->setMaxCharValue(maxChars);
    field->setIconSource(QUrl(u"qrc:/qt/qml/Wayfinch/images/"_s + QString::fromLatin1(icon)));
    field->setKeyBoardType(keyboard);
    field->setReturnKeyLabel(returnKey);
    return field;
}

RecordList CheckBookingViewModel::keptBookings() const
{
    return m_checkout->keptBookings();
}

// removeBooking() does not touch the model; the list changes when the service reports its kept
// bookings changed.
void CheckBookingViewModel::listBookings()
{
    m_myBookings->sync(keptBookings());
}

// With position 1 the form's own depth is 2. Pushing the result makes the depth 3 and sets
// m_covered; popping back to 2 clears it and empties the form. Without the flag, a depth signal at
// 2 that follows no covering would wipe what the traveller typed.
void CheckBookingViewModel::navigatorChanged()
{
    // Covered by the result, the form is done with; uncovered, it starts anew.
    const int depth = m_navigator->depth();
    if (depth > m_ownDepth) {
        m_covered = true;
    } else if (depth == m_ownDepth && m_covered) {
        m_covered = false;
        resetClick();
    }
}

void CheckBookingViewModel::lookUpAnswered()
{
    if (!isFiring())
        return;
    // Released before the push, so this form's busy token is not held over the result screen.
    setFiring(false);
    // Not JSON at all is no answer: the loader failed it, and the form stays
    // as it was, for another try.
    const QJsonDocument answer = m_checkBooking->resultObject().toJsonDocument();
    // JSON that is not an array, such as an object, becomes a null list; make() stores that as
    // null data, and the result screen is pushed all the same.
    const RecordList entries = answer.isArray() ? RecordList::fromJson(answer.array()) : RecordList();
    // The fields as they read now, when the answer is in.
    const LookupResult result = LookupResult::make(m_txtCode->text(), m_txtEmail->text(), entries);
    if (m_navigator)
        m_navigator->pushView(ScreenNames::ConfirmationBookingView, QVariant::fromValue(result.record()));
}

// Serves both fault and cancel. The fields keep their text, so the traveller can try again; a
// signal arriving when no look-up is out changes nothing.
void CheckBookingViewModel::lookUpFailed()
{
    if (!isFiring())
        return;
    setFiring(false);
}

// Assigning an empty token lets go of the held one. The early return keeps a repeated call from
// taking a new token or announcing a change that did not happen.
void CheckBookingViewModel::setFiring(bool firing)
{
    if (isFiring() == firing)
        return;
    m_firing = firing ? BusyToken(m_popUps) : BusyToken();
    emit isFiringChanged();
}
