// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/more/MoreViewModel.h"

#include "model/ModelLocator.h"
#include "view/base/Navigator.h"
#include "business/CartService.h"
#include "business/WishlistService.h"
#include "view/component/Alert.h"
#include "view/component/InputFieldSearch.h"
#include "view/component/ListDropdown.h"
#include "vo/DataPerson.h"

using namespace Qt::StringLiterals;

namespace {
// Currencies are compared by this field, and it stands in as the text of a currency without a
// name.
const QString CODE = u"code"_s;

// The choice the traveller's record holds, or, before the first answer of
// a first run has filled it in, the one this run shows.
Record shownChoice(const Record &stored, const Record &display)
{
    // Only a null stored record gives way; a stored choice wins even where the model's differs.
    return stored.isNull() ? display : stored;
}
}

// Builds the six entries, each wired to its own click method, then fills the two pickers from the
// current choices. From then on a change of either choice, in the model or in the traveller's
// record, runs showSelections() again.
MoreViewModel::MoreViewModel(ModelLocator *model, PopUpManager *popUps, CartService *cart,
                             WishlistService *wishlist, Navigator *navigator, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_popUps(popUps)
    , m_cart(cart)
    , m_wishlist(wishlist)
    , m_navigator(navigator)
    , m_cmbCurrency(makeEntry("cmbCurrency", "currency", &MoreViewModel::currencyClick))
    , m_cmbLanguage(makeEntry("cmbLanguage", "language", &MoreViewModel::languageClick))
    , m_btnBook(makeEntry("btnBook", "check-booking", &MoreViewModel::bookClick))
    , m_btnCart(makeEntry("btnCart", "wishlist", &MoreViewModel::cartClick))
    , m_btnReview(makeEntry("btnReview", "rate-review", &MoreViewModel::reviewClick))
    , m_btnContact(makeEntry("btnContact", "contact", &MoreViewModel::contactClick))
{
    // The label fields are set before showSelections(), which fills the entries and then checks
    // whether the currency gave a text.
    m_cmbCurrency->setLabelField(u"currency"_s);
    m_cmbLanguage->setLabelField(u"language"_s);
    showSelections();
    // The first run's answers may settle the choices while the screen shows.
    connect(m_model, &ModelLocator::selectedCurrencyChanged, this, &MoreViewModel::showSelections);
    connect(m_model, &ModelLocator::selectedLanguageChanged, this, &MoreViewModel::showSelections);
    // Without a traveller's record only the model's own signals are followed.
    if (DataPerson *person = m_model->dataPerson()) {
        connect(person, &DataPerson::selectedCurrencyChanged, this, &MoreViewModel::showSelections);
        connect(person, &DataPerson::selectedLanguageChanged, this, &MoreViewModel::showSelections);
    }
    connect(m_wishlist, &WishlistService::changed, this, &MoreViewModel::wishlistCountChanged);
}

InputFieldSearch *MoreViewModel::cmbCurrency() const
{
    return m_cmbCurrency;
}

InputFieldSearch *MoreViewModel::cmbLanguage() const
{
    return m_cmbLanguage;
}

InputFieldSearch *MoreViewModel::btnBook() const
{
    return m_btnBook;
}

InputFieldSearch *MoreViewModel::btnCart() const
{
    return m_btnCart;
}

InputFieldSearch *MoreViewModel::btnReview() const
{
    return m_btnReview;
}

InputFieldSearch *MoreViewModel::btnContact() const
{
    return m_btnContact;
}

// Read from the entry's selected record rather than from the model, so the code is that of the
// currency the entry holds.
QString MoreViewModel::currencyCode() const
{
    return m_cmbCurrency->selectedData().value<Record>().text(CODE);
}

int MoreViewModel::wishlistCount() const
{
    return m_wishlist->count();
}

void MoreViewModel::currencyClick()
{
    // The list is taken from the model at each tap, so one that was replaced in the meantime is
    // offered the next time.
    openPicker(m_model->dataCurrency(), u"currency"_s, &MoreViewModel::currencyChosen);
}

void MoreViewModel::languageClick()
{
    openPicker(m_model->dataLanguage(), u"language"_s, &MoreViewModel::languageChosen);
}

void MoreViewModel::bookClick()
{
    openScreen(ScreenNames::CheckBookingView);
}

void MoreViewModel::cartClick()
{
    openScreen(ScreenNames::WishlistView);
}

void MoreViewModel::reviewClick()
{
    openScreen(ScreenNames::PostReviewView);
}

void MoreViewModel::contactClick()
{
    openScreen(ScreenNames::ContactUsView);
}

// Runs from the constructor's initialiser list, when later members are not yet set, so it uses
// only its arguments and the QObject base. The entry is a child of this object and is deleted with
// it. The icon "contact" becomes qrc:/qt/qml/Wayfinch/images/contact.svg.
InputFieldSearch *MoreViewModel::makeEntry(const char *name, const char *icon, void (MoreViewModel::*tapped)())
{
    auto *entry = new InputFieldSearch(this);
    entry->setObjectName(QLatin1String(name));
    entry->setIconSource(QUrl(u"qrc:/qt/qml/Wayfinch/images/%1.svg"_s.arg(QLatin1String(icon))));
    connect(entry, &InputFieldSearch::clicked, this, tapped);
    return entry;
}

void MoreViewModel::openPicker(const RecordList &list, const QString &labelField,
                               void (MoreViewModel::*chosen)(const Record &))
{
    // The picker answers through a callback that may outlive this object; the guarded pointer then
    // turns null and the answer is dropped.
    QPointer<MoreViewModel> self(this);
    ListDropdown::show(
        m_popUps, list, QString(),
        [self, chosen](const std::optional<PickerResult> &result) {
            // No result means nothing was picked, and the present choice stays.
            if (self && result)
                (self->*chosen)(result->item);
        },
        labelField);
}

// Applies the currency at once when the code is unchanged, there is no traveller's record or the
// cart is empty; otherwise it asks first, since a yes empties the cart. With USD stored and a
// filled cart, picking USD applies at once and keeps the cart, while picking EUR brings up the
// question.
void MoreViewModel::currencyChosen(const Record &currency)
{
    // Even the same code sends the Search tab back to its form: the traveller
    // asked for prices in this currency, and the results may be older.
    m_model->setIsChangeCurr(true);
    DataPerson *person = m_model->dataPerson();
    // Compared by code, so a different record with the same code still counts as the same
    // currency.
    const bool sameCode = person && currency.text(CODE) == person->selectedCurrency().text(CODE);
    if (sameCode || !person || m_cart->isEmpty()) {
        applyCurrency(currency);
        return;
    }
    QPointer<MoreViewModel> self(this);
    // The callback holds its own copy of the currency, because the reference passed in may be gone
    // when the answer comes.
    Alert::show(m_popUps, CHANGE_CURRENCY_QUESTION, QStringLiteral(QT_TRANSLATE_NOOP("Alert", "Confirmation")), Alert::YES | Alert::NO,
                [self, currency](unsigned pressed) {
                    // Anything but YES leaves both the currency and the cart as they are.
                    if (!self || pressed != Alert::YES)
                        return;
                    self->applyCurrency(currency);
                    // The cart's prices are in the old currency: they cannot be paid in the new one.
                    self->m_cart->empty();
                });
}

// Brings the model, the traveller's record and the entry to the same currency. The model's change
// signal can run showSelections() while the traveller's record still holds the old choice, which
// would show the old one again; setting the entry last leaves it on the new one.
void MoreViewModel::applyCurrency(const Record &currency)
{
    m_model->setSelectedCurrency(currency);
    storeChoice(&DataPerson::selectedCurrency, &DataPerson::setSelectedCurrency, currency);
    m_cmbCurrency->setSelectedData(QVariant::fromValue(currency));
}

// Follows the same order as applyCurrency(), but without a question, and the cart is not touched.
void MoreViewModel::languageChosen(const Record &language)
{
    m_model->setSelectedLanguage(language);
    storeChoice(&DataPerson::selectedLanguage, &DataPerson::setSelectedLanguage, language);
    m_cmbLanguage->setSelectedData(QVariant::fromValue(language));
}

// The getter and setter are passed in so that currency and language share one path. Where the
// record already holds this very choice, it is only told to announce a change; otherwise the
// setter stores it. Without a traveller's record the choice lives in the model alone.
void MoreViewModel::storeChoice(Record (DataPerson::*stored)() const, void (DataPerson::*store)(const Record &),
                                const Record &choice)
{
    DataPerson *person = m_model->dataPerson();
    if (!person)
        return;
    // One record for the model and the traveller's record alike.
    if ((person->*stored)().isSameAs(choice))
        person->notifyChanged();
    else
        (person->*store)(choice);
}

void MoreViewModel::showSelections()
{
    const DataPerson *person = m_model->dataPerson();
    const Record currency =
        shownChoice(person ? person->selectedCurrency() : Record(), m_model->selectedCurrency());
    const Record language =
        shownChoice(person ? person->selectedLanguage() : Record(), m_model->selectedLanguage());
    // The selected data goes in before the text is checked: a record with only the code USD yields
    // no text, so USD itself is shown.
    m_cmbCurrency->setSelectedData(QVariant::fromValue(currency));
    // The display default is a bare code, without a name to show.
    if (m_cmbCurrency->text().isEmpty())
        m_cmbCurrency->setText(currency.text(CODE));
    m_cmbLanguage->setSelectedData(QVariant::fromValue(language));
    // Emitted on every run, even if both choices are as before.
    emit selectionsShown();
}

void MoreViewModel::openScreen(const QString &screen)
{
    // Without a navigator, or with a screen it does not know, the tap does nothing.
    if (m_navigator && m_navigator->knows(screen))
        m_navigator->pushView(screen);
}
