// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/checkout/PaymentViewModel.h"

#include "platform/Platform.h"
#include "platform/Settings.h"
#include "view/base/LanguageWatch.h"
#include "business/CardCheck.h"
#include "business/CartTotal.h"
#include "business/CheckoutService.h"
#include "model/ModelLocator.h"
#include "task/ResourceLoader.h"
#include "task/ServerApi.h"
#include "view/base/Navigator.h"
#include "view/base/ActiveScreenWatch.h"
#include "business/BookingSubmission.h"
#include "view/checkout/ConfirmationViewModel.h"
#include "view/checkout/TermConditionPopUp.h"
#include "view/component/Alert.h"
#include "view/component/DateComponent.h"
#include "view/component/FieldLimits.h"
#include "view/component/InputFieldSearch.h"
#include "view/component/ListDropdown.h"
#include "view/component/PriceText.h"
#include "vo/CartItem.h"
#include "vo/PaymentInfo.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace {
// A stored value of spaces alone counts as nothing: " " becomes a null string. Other values come
// back untrimmed, so " 12" stays " 12".
QString filled(const QString &stored)
{
    return stored.trimmed().isEmpty() ? QString() : stored;
}

// The name is the image's file name without its ending: "event" gives
// qrc:/qt/qml/Wayfinch/images/event.svg.
QUrl icon(const char *name)
{
    return QUrl(u"qrc:/qt/qml/Wayfinch/images/%1.svg"_s.arg(QLatin1String(name)));
}
}

// Members are built in the order the header declares them, and m_start has to stay ahead of
// m_submission, whose construction asks it whether the whole cart is booked. From here the form is
// driven by signals: the watch calls fill, the fields pass the focus along or open a picker,
// nextClick asks and submit sends, and the submission answers through bookingConfirmed or
// bookingFailed. platform and checkout are used at once, so neither may be null.
PaymentViewModel::PaymentViewModel(ModelLocator *model, PopUpManager *popUps, const Settings *settings, CheckoutService *checkout, Navigator *navigator, int position, Platform *platform, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_popUps(popUps)
    , m_settings(settings)
    , m_checkout(checkout)
    , m_navigator(navigator)
    , m_watch(new ActiveScreenWatch(navigator, position, this))
    , m_start(CheckoutStart::of(navigator, position))
    , m_cmbPayment(makeField("cmbPayment", "credit-card", false))
    , m_txtccnumber(makeField("txtccnumber", nullptr, true))
    , m_txtExpDate(makeField("txtExpDate", "event", false))
    , m_txtvcc(makeField("txtvcc", nullptr, true))
    , m_txtName(makeField("txtName", nullptr, true))
    , m_txtAddress(makeField("txtAddress", nullptr, true))
    , m_txtCity(makeField("txtCity", nullptr, true))
    , m_txtState(makeField("txtState", nullptr, true))
    , m_txtZipCode(makeField("txtZipCode", nullptr, true))
    , m_txtCountry(makeField("txtCountry", nullptr, true))
    , m_dateStart(platform->now().date().startOfDay())
    , m_submission(checkout->submission(m_start.fromCart(), this))
{
    m_txtccnumber->setKeyBoardType(u"number"_s);
    m_txtvcc->setKeyBoardType(u"number"_s);
    const std::pair<InputFieldSearch *, int> limits[] = {
        {m_txtccnumber, FieldLimits::CARD_NUMBER}, {m_txtvcc, FieldLimits::SECURITY_CODE},
        {m_txtName, FieldLimits::CARD_HOLDER}, {m_txtAddress, FieldLimits::ADDRESS}, {m_txtCity, FieldLimits::CITY},
        {m_txtState, FieldLimits::STATE}, {m_txtZipCode, FieldLimits::ZIP_CODE}, {m_txtCountry, FieldLimits::COUNTRY}};
    for (const auto &[field, limit] : limits)
        field->setMaxCharValue(limit);
    m_txtZipCode->setReturnKeyLabel(u"next"_s);
    // Replaces the "next" that makeField gave this field: enter here runs nextClick instead of
    // moving on.
    m_txtCountry->setReturnKeyLabel(u"go"_s);
    // The expiry field is still empty at this point, which parses as no date, so this call also
    // gives it its placeholder.
    translate();
    connect(new LanguageWatch(this), &LanguageWatch::languageChanged, this, &PaymentViewModel::translate);
    // Gives cardType() a value before any card is stored. A later fill replaces it only with a
    // type the form offers.
    chooseCardType(u"Visa"_s);

    connect(m_cmbPayment, &InputFieldSearch::clicked, this, &PaymentViewModel::paymentClick);
    connect(m_txtExpDate, &InputFieldSearch::clicked, this, &PaymentViewModel::expDateClick);
    // Enter follows the form's order. The expiry cannot be typed, so the card number's enter opens
    // its picker, and picking a date hands the focus to the security code.
    connect(m_txtccnumber, &InputFieldSearch::onEnter, this, &PaymentViewModel::expDateClick);
    connect(m_txtvcc, &InputFieldSearch::onEnter, m_txtName, &InputFieldSearch::setFocus);
    connect(m_txtName, &InputFieldSearch::onEnter, m_txtAddress, &InputFieldSearch::setFocus);
    connect(m_txtAddress, &InputFieldSearch::onEnter, m_txtCity, &InputFieldSearch::setFocus);
    connect(m_txtCity, &InputFieldSearch::onEnter, m_txtState, &InputFieldSearch::setFocus);
    connect(m_txtState, &InputFieldSearch::onEnter, m_txtZipCode, &InputFieldSearch::setFocus);
    connect(m_txtZipCode, &InputFieldSearch::onEnter, m_txtCountry, &InputFieldSearch::setFocus);
    connect(m_txtCountry, &InputFieldSearch::onEnter, this, &PaymentViewModel::nextClick);
    connect(m_submission, &BookingSubmission::confirmed, this, &PaymentViewModel::bookingConfirmed);
    connect(m_submission, &BookingSubmission::failed, this, &PaymentViewModel::bookingFailed);
    connect(m_submission, &BookingSubmission::sendingChanged, this, &PaymentViewModel::isFiringChanged);
    // isBookable() depends on isFiring(), so one change of the submission has to announce both
    // properties.
    connect(m_submission, &BookingSubmission::sendingChanged, this, &PaymentViewModel::bookableChanged);
    connect(m_submission, &BookingSubmission::outcomeUnknownChanged, this, &PaymentViewModel::submitLabelChanged);
    connect(m_checkout, &CheckoutService::totalChanged, this, &PaymentViewModel::totalTextChanged);
    connect(m_watch, &ActiveScreenWatch::activated, this, &PaymentViewModel::fill);
    // Started only after fill is connected, so that no activation the watch reports from its start
    // is missed.
    m_watch->start();
}

RecordList PaymentViewModel::cardTypes()
{
    RecordList types = RecordList::create();
    for (const auto &[label, value] : {std::pair{u"VISA"_s, u"Visa"_s}, std::pair{u"MASTERCARD"_s, u"MasterCard"_s}}) {
        Record entry = Record::create();
        entry.setValue(u"label"_s, label);
        entry.setValue(u"value"_s, value);
        types.append(entry);
    }
    return types;
}

QString PaymentViewModel::expiryText(const QDate &date)
{
    // The C locale keeps the text the same in every interface language, so expiryDate can read it
    // back. The day is lost: 17 March 2031 becomes "03 2031" and returns as 1 March 2031.
    return QLocale::c().toString(date, u"MM yyyy"_s);
}

// Splits at the first space: "03 2031" gives month 3 and year 2031, so 1 March 2031. An invalid
// date comes back for text without a space, for parts that are not numbers, such as the prompt
// "Expiration Date", and for a month out of range, as in "13 2031". translate relies on this to
// tell a placeholder from a chosen expiry.
QDate PaymentViewModel::expiryDate(const QString &text)
{
    const qsizetype space = text.indexOf(u' ');
    if (space < 0)
        return {};
    bool monthOk = false;
    bool yearOk = false;
    const int month = text.left(space).toInt(&monthOk);
    const int year = text.mid(space + 1).trimmed().toInt(&yearOk);
    const QDate date(year, month, 1);
    return monthOk && yearOk ? date : QDate();
}

InputFieldSearch *PaymentViewModel::cmbPayment() const { return m_cmbPayment; }
InputFieldSearch *PaymentViewModel::txtccnumber() const { return m_txtccnumber; }
InputFieldSearch *PaymentViewModel::txtExpDate() const { return m_txtExpDate; }
InputFieldSearch *PaymentViewModel::txtvcc() const { return m_txtvcc; }
InputFieldSearch *PaymentViewModel::txtName() const { return m_txtName; }
InputFieldSearch *PaymentViewModel::txtAddress() const { return m_txtAddress; }
InputFieldSearch *PaymentViewModel::txtCity() const { return m_txtCity; }
InputFieldSearch *PaymentViewModel::txtState() const { return m_txtState; }
InputFieldSearch *PaymentViewModel::txtZipCode() const { return m_txtZipCode; }
InputFieldSearch *PaymentViewModel::txtCountry() const { return m_txtCountry; }

bool PaymentViewModel::checkCOnfirm() const
{
    return m_checkCOnfirm;
}

void PaymentViewModel::setCheckCOnfirm(bool checked)
{
    // An unchanged value emits nothing, so a binding that writes back what it has just read goes
    // no further.
    if (m_checkCOnfirm == checked)
        return;
    m_checkCOnfirm = checked;
    emit checkCOnfirmChanged();
}

// The date the expiry picker opens on: today at first, then the stored expiry's month or the date
// last picked.
QDateTime PaymentViewModel::dateStart() const
{
    return m_dateStart;
}

QString PaymentViewModel::termsUrl() const
{
    return m_settings->termsUrl();
}

// The address stands inside a quoted attribute, so it is escaped: "&" becomes "&amp;", and a quote
// in it cannot end the link early.
QString PaymentViewModel::lblName() const
{
    //: Beside the terms box; keep the link around the words that name the terms. %1 is the terms page's address.
    return tr("I have read and agree to the <a href=\"%1\">terms and conditions</a> of this booking.")
        .arg(termsUrl().toHtmlEscaped());
}

bool PaymentViewModel::isFiring() const
{
    return m_submission->isSending();
}

// Two things change this answer, so bookableChanged comes from two places: the submission's
// sendingChanged and bookingConfirmed. Nothing in this class sets m_confirmed back to false.
bool PaymentViewModel::isBookable() const
{
    return !m_confirmed && !isFiring();
}

QString PaymentViewModel::submitLabel() const
{
    return m_submission->isOutcomeUnknown() ? tr("Check and retry") : tr("Book now");
}

// Counts the same items submit looks at before sending. With none it gives an empty string, not a
// price of zero. The currency code is the model's selected one, read at each call.
QString PaymentViewModel::totalText() const
{
    const RecordList items = m_submission->itemsToBook();
    if (items.isEmpty())
        return {};
    return PriceText::withCurrency(m_model->selectedCurrency().text(u"code"_s), CartTotal::count(items));
}

ResourceLoader *PaymentViewModel::payCart() const
{
    return m_submission->payCart();
}

// Reads the record chooseCardType put in the field, so it gives the stored value "MasterCard", not
// the label "MASTERCARD".
QString PaymentViewModel::cardType() const
{
    return m_cmbPayment->selectedData().value<Record>().text(u"value"_s);
}

// Overwrites the whole form with the stored card, so typed text survives the next showing only if
// save ran before. With no card stored the form stays as it is.
void PaymentViewModel::fill()
{
    const PaymentInfo *card = m_checkout->card();
    if (!card)
        return;
    chooseCardType(card->cardType());
    m_txtccnumber->setText(filled(card->cardNumber()));
    m_txtvcc->setText(filled(card->cardIdNumber()));
    m_txtName->setText(filled(card->cardHolderName()));
    m_txtAddress->setText(filled(card->cardBillingAddress()));
    m_txtCity->setText(filled(card->city()));
    m_txtState->setText(filled(card->state()));
    m_txtZipCode->setText(filled(card->zipCode()));
    m_txtCountry->setText(filled(card->country()));
    const QString expiry = filled(card->cardExp());
    m_txtExpDate->setText(expiry.isEmpty() ? tr(qUtf8Printable(EXPIRY_PROMPT)) : expiry);
    // The flag goes with the text just set. While the prompt is showing it must be false, or save
    // would store the prompt as an expiry.
    m_expiryChosen = !expiry.isEmpty();
    const QDate stored = expiryDate(expiry);
    // An expiry that does not parse leaves the picker's opening date alone. "03 2031" moves it to
    // the start of 1 March 2031.
    if (stored.isValid()) {
        m_dateStart = stored.startOfDay();
        emit dateStartChanged();
    }
}

void PaymentViewModel::paymentClick()
{
    // The picker answers later, when this screen may already be gone; the guarded pointer then
    // reads as null. Closing without a choice gives no result and changes nothing.
    QPointer<PaymentViewModel> self(this);
    ListDropdown::show(m_popUps, cardTypes(), QString(), [self](const std::optional<PickerResult> &result) {
        if (!self || !result)
            return;
        self->chooseCardType(result->item.text(u"value"_s));
        self->m_txtccnumber->setFocus();
    });
}

void PaymentViewModel::expDateClick()
{
    QPointer<PaymentViewModel> self(this);
    DateComponent::show(m_popUps, 
        m_dateStart,
        [self](const std::optional<QDateTime> &date) {
            if (!self || !date)
                return;
            // The picked date is kept whole for the picker's next opening, while the field keeps
            // just its month and year.
            self->m_dateStart = *date;
            emit self->dateStartChanged();
            self->setExpiry(date->date());
            self->m_txtvcc->setFocus();
        },
        DateComponent::MONTH_YEAR);
}

// The checks run in a fixed order and the first to fail ends the click with its own alert: the
// card number against the chosen type, then the terms box. Only then comes the question, and
// nothing is sent until it is answered with yes.
void PaymentViewModel::nextClick()
{
    // A confirmed checkout is done: a screen of it uncovered again books nothing.
    if (!isBookable())
        return;
    if (!CardCheck::isValid(m_txtccnumber->text(), cardType())) {
        Alert::show(m_popUps, BAD_CARD);
        return;
    }
    if (!m_checkCOnfirm) {
        Alert::show(m_popUps, NO_TERMS);
        return;
    }
    QPointer<PaymentViewModel> self(this);
    Alert *question = Alert::show(m_popUps, VERIFY_QUESTION, QStringLiteral(QT_TRANSLATE_NOOP("Alert", "Confirmation")), Alert::YES | Alert::NO,
                                  [self](unsigned pressed) {
                                      if (self && pressed == Alert::YES)
                                          self->submit();
                                  });
    // Nobody confirms a payment without seeing what it charges.
    question->setDetail(tr(qUtf8Printable(AMOUNT_TO_PAY)).arg(totalText()));
}

void PaymentViewModel::backClick()
{
    // Stored before the pop, because this object can go with its screen.
    save();
    if (m_navigator)
        m_navigator->popView();
}

void PaymentViewModel::clearClick()
{
    // Without this the next fill would bring the cleared card back from the store.
    m_checkout->forgetCard();
    chooseCardType(u"Visa"_s);
    for (InputFieldSearch *field : {m_txtccnumber, m_txtvcc, m_txtName, m_txtAddress, m_txtCity, m_txtState,
                                    m_txtZipCode, m_txtCountry})
        field->setText(QString());
    m_txtExpDate->setText(tr(qUtf8Printable(EXPIRY_PROMPT)));
    m_expiryChosen = false;
}

bool PaymentViewModel::backKeyHandler()
{
    // Goes through backClick so that the device's key stores the card as well.
    backClick();
    return true;
}

// An empty link opens the terms page from the settings; any other link is opened as given.
void PaymentViewModel::termsClick(const QString &link)
{
    TermConditionPopUp::show(m_popUps, link.isEmpty() ? termsUrl() : link);
}

void PaymentViewModel::translate()
{
    const std::pair<InputFieldSearch *, const char *> prompts[] = {
        {m_txtccnumber, QT_TR_NOOP("Card number")}, {m_txtvcc, QT_TR_NOOP("CVV")},
        {m_txtName, QT_TR_NOOP("Card holder's name")}, {m_txtAddress, QT_TR_NOOP("Billing address")},
        {m_txtCity, QT_TR_NOOP("City")}, {m_txtState, QT_TR_NOOP("State")},
        {m_txtZipCode, QT_TR_NOOP("Zip code")}, {m_txtCountry, QT_TR_NOOP("Country")}};
    // The table holds only marked source texts. They are looked up here, so each language change
    // runs the lookup again.
    for (const auto &[field, prompt] : prompts)
        field->setPrompt(tr(prompt));
    // An expiry not chosen yet shows its placeholder.
    if (!expiryDate(m_txtExpDate->text()).isValid())
        m_txtExpDate->setText(tr(qUtf8Printable(EXPIRY_PROMPT)));
    // Both labels are translated in their getters, so they change only for a reader that is told
    // to read them again.
    emit submitLabelChanged();
    emit lblNameChanged();
}

// The view-model owns the field as its parent. An editable field gets "next" as its return key,
// which the constructor may replace; a null iconName means no icon.
InputFieldSearch *PaymentViewModel::makeField(const char *name, const char *iconName, bool editable)
{
    auto *field = new InputFieldSearch(this);
    field->setObjectName(QString::fromLatin1(name));
    field->setIsEditable(editable);
    if (iconName)
        field->setIconSource(icon(iconName));
    if (editable)
        field->setReturnKeyLabel(u"next"_s);
    return field;
}

// Matches the stored value exactly, case included: "Visa" is found, "VISA" is not. The whole
// record becomes the field's data, for cardType to read.
void PaymentViewModel::chooseCardType(const QString &value)
{
    const RecordList types = cardTypes();
    for (int i = 0; i < types.size(); ++i) {
        if (types.recordAt(i).text(u"value"_s) == value) {
            m_cmbPayment->setSelectedData(QVariant::fromValue(types.recordAt(i)));
            return;
        }
    }
    // A stored type the form does not offer leaves the choice as it was.
}

// Text and flag are set together, since save goes by the flag to decide whether the text is an
// expiry.
void PaymentViewModel::setExpiry(const QDate &date)
{
    m_txtExpDate->setText(expiryText(date));
    m_expiryChosen = true;
}

void PaymentViewModel::save()
{
    // The prompt is no expiry: an unchosen one is stored as none.
    const QString expiry = m_expiryChosen ? m_txtExpDate->text() : QString();
    m_checkout->keepCard(cardType(), m_txtccnumber->text(), expiry, m_txtvcc->text(), m_txtName->text(),
                         m_txtAddress->text(), m_txtCity->text(), m_txtState->text(), m_txtZipCode->text(),
                         m_txtCountry->text());
}

void PaymentViewModel::submit()
{
    // send() is handed nothing from the form, so the form is stored first. It stays stored when
    // there is nothing to book.
    save();
    // Back from the confirmation finds this screen over an emptied cart, or
    // a direct booking whose item has left the cart on its own tab.
    if (m_submission->itemsToBook().isEmpty()) {
        Alert::show(m_popUps, EMPTY_CART);
        return;
    }
    // The busy token is taken only when send() accepts the booking. bookingConfirmed and
    // bookingFailed each release it.
    if (m_submission->send())
        m_sending = BusyToken(m_popUps);
}

void PaymentViewModel::bookingConfirmed(const Record &confirmation)
{
    m_sending.release();
    // Set before the signal, so that whoever reads bookable again on hearing it gets false. The
    // confirmation is pushed last and lands on top of this screen, where it looks down the stack
    // for the checkout's start.
    m_confirmed = true;
    emit bookableChanged();
    m_checkout->bookingConfirmed(m_start.fromCart());
    if (m_navigator)
        m_navigator->pushView(ConfirmationViewModel::SCREEN, QVariant::fromValue(confirmation));
}

// m_confirmed stays false here, so the form can be submitted again once the submission is no
// longer sending.
void PaymentViewModel::bookingFailed(const QString &message)
{
    m_sending.release();
    // The cart stays as it was for another try.
    Alert::show(m_popUps, message, QStringLiteral(QT_TRANSLATE_NOOP("Alert", "Information")));
}
