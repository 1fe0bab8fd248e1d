// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/checkout/BookingFormViewModel.h"

#include "view/component/FieldLimits.h"
#include "view/base/LanguageWatch.h"
#include "view/base/Shell.h"
#include "business/CheckoutService.h"
#include "business/EmailCheck.h"
#include "view/base/Navigator.h"
#include "view/base/ActiveScreenWatch.h"
#include "view/checkout/PaymentViewModel.h"
#include "view/component/Alert.h"
#include "view/component/InputFieldSearch.h"
#include "vo/PersonInfo.h"

using namespace Qt::StringLiterals;

namespace {
// A stored value of blanks only fills the field as empty.
QString filled(const QString &stored)
{
    // Trimming serves only the test: " Ann" is returned with its blank, while a text of three
    // blanks becomes empty.
    return stored.trimmed().isEmpty() ? QString() : stored;
}
}

// Builds four fields and ties them to the guest kept by the checkout service. Each activation of
// the screen fills the fields from that guest, and leaving by next or back saves them there, so
// the text survives a trip to the payment screen and back. Return moves the focus from first name
// to last name, mobile and e-mail, where it acts as next.
BookingFormViewModel::BookingFormViewModel(CheckoutService *checkout, PopUpManager *popUps, Navigator *navigator, int position, QObject *parent)
    : QObject(parent)
    , m_checkout(checkout)
    , m_popUps(popUps)
    , m_navigator(navigator)
    , m_watch(new ActiveScreenWatch(navigator, position, this))
    , m_txtfirstname(makeField("txtfirstname", u"default"_s, u"next"_s, FieldLimits::NAME))
    , m_txtlastname(makeField("txtlastname", u"default"_s, u"next"_s, FieldLimits::NAME))
    , m_txtMobile(makeField("txtMobile", u"phone"_s, u"next"_s, FieldLimits::PHONE))
    , m_txtEmail(makeField("txtEmail", u"email"_s, u"go"_s, FieldLimits::EMAIL))
{
    connect(m_txtfirstname, &InputFieldSearch::onEnter, m_txtlastname, &InputFieldSearch::setFocus);
    connect(m_txtlastname, &InputFieldSearch::onEnter, m_txtMobile, &InputFieldSearch::setFocus);
    connect(m_txtMobile, &InputFieldSearch::onEnter, m_txtEmail, &InputFieldSearch::setFocus);
    connect(m_txtEmail, &InputFieldSearch::onEnter, this, &BookingFormViewModel::nextClick);
    // Connected before the watch starts, so that no activation it reports is missed.
    connect(m_watch, &ActiveScreenWatch::activated, this, &BookingFormViewModel::fill);
    translate();
    connect(new LanguageWatch(this), &LanguageWatch::languageChanged, this, &BookingFormViewModel::translate);
    m_watch->start();
}

InputFieldSearch *BookingFormViewModel::txtfirstname() const
{
    return m_txtfirstname;
}

InputFieldSearch *BookingFormViewModel::txtlastname() const
{
    return m_txtlastname;
}

InputFieldSearch *BookingFormViewModel::txtMobile() const
{
    return m_txtMobile;
}

InputFieldSearch *BookingFormViewModel::txtEmail() const
{
    return m_txtEmail;
}

// Reports the first failure in the order of the fields, so one alert is shown at a time. The
// e-mail's form is tested only once all four fields have text. A null string means that everything
// passed.
QString BookingFormViewModel::check() const
{
    // Only the empty text counts as empty here; blanks pass.
    if (m_txtfirstname->text().isEmpty())
        return NO_FIRST_NAME;
    if (m_txtlastname->text().isEmpty())
        return NO_LAST_NAME;
    if (m_txtMobile->text().isEmpty())
        return NO_MOBILE;
    if (m_txtEmail->text().isEmpty())
        return NO_EMAIL;
    if (!EmailCheck::isValid(m_txtEmail->text()))
        return BAD_EMAIL;
    return {};
}

void BookingFormViewModel::fill()
{
    // With no guest kept, the fields stay as they are. Otherwise all four are overwritten,
    // including text typed since the last save.
    const PersonInfo *guest = m_checkout->guest();
    if (!guest)
        return;
    m_txtfirstname->setText(filled(guest->firstName()));
    m_txtlastname->setText(filled(guest->lastName()));
    m_txtMobile->setText(filled(guest->mobile()));
    m_txtEmail->setText(filled(guest->email()));
}

void BookingFormViewModel::nextClick()
{
    if (!m_navigator)
        return;
    const QString failure = check();
    // Success is the null string from check, so the test is for null and not for a particular
    // message.
    if (!failure.isNull()) {
        Alert::show(m_popUps, failure);
        return;
    }
    // Saved before the push, so the guest is already up to date when the payment screen is made.
    save();
    m_navigator->pushView(PaymentViewModel::SCREEN);
}

void BookingFormViewModel::backClick()
{
    // No check here: going back is allowed with missing or malformed entries, and they are handed
    // over as typed.
    save();
    if (m_navigator)
        m_navigator->popView();
}

void BookingFormViewModel::clearClick()
{
    // Both the kept guest and the fields are emptied. Were the fields left filled, the next save
    // would hand the same details back to the service.
    m_checkout->forgetGuest();
    for (InputFieldSearch *field : {m_txtfirstname, m_txtlastname, m_txtMobile, m_txtEmail})
        field->setText(QString());
}

bool BookingFormViewModel::backKeyHandler()
{
    // The device's back key takes the same path as the back button, so it saves too.
    backClick();
    return true;
}

// Sets only the prompts, so text already typed survives a change of language. The constructor
// calls it once for the first wording.
void BookingFormViewModel::translate()
{
    m_txtfirstname->setPrompt(tr("First name"));
    m_txtlastname->setPrompt(tr("Last name"));
    m_txtMobile->setPrompt(tr("Mobile phone"));
    m_txtEmail->setPrompt(tr("E-mail address"));
}

// Runs inside the constructor's initialiser list, when later members are not yet set, so it must
// use nothing of this object but its QObject base, which becomes the field's parent and owner.
InputFieldSearch *BookingFormViewModel::makeField(const char *name, const QString &keyboard, const QString &returnKey,
                                                  int maxChars)
{
    auto *field = new InputFieldSearch(this);
    field->setObjectName(QString::fromLatin1(name));
    field->setIsEditable(true);
    field->setMaxCharValue(maxChars);
    field->setKeyBoardType(keyboard);
    field->setReturnKeyLabel(returnKey);
    return field;
}

void BookingFormViewModel::save()
{
    // The form has no field for salutation or phone, so constants fill those places. Names go over
    // untrimmed: a first name of blanks passes the check, and if it comes back unchanged, fill
    // shows it as empty.
    m_checkout->keepGuest(SALUTATION, m_txtfirstname->text(), m_txtlastname->text(), NO_PHONE, m_txtMobile->text(),
                          m_txtEmail->text());
}
