// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/booking/BookingStep3ViewModel.h"

#include "business/AnswerLoader.h"
#include "platform/Settings.h"
#include "view/base/LanguageWatch.h"
#include "business/CartService.h"
#include "model/ModelLocator.h"
#include "task/ResourceLoader.h"
#include "task/ServerApi.h"
#include "view/base/Navigator.h"
#include "view/base/ScreenNames.h"
#include "view/booking/BookingRecap.h"
#include "view/booking/BookingScreen.h"
#include "view/booking/PaxCaption.h"
#include "view/component/PriceText.h"
#include "view/component/Alert.h"
#include "view/component/FieldLimits.h"
#include "view/component/InputFieldSearch.h"
#include "view/component/ListDropdown.h"
#include "view/component/StepAnswer.h"
#include "view/component/TextAreaSearch.h"
#include "vo/DecimalSum.h"
#include "vo/SurchargeOption.h"
#include "vo/TravellerGroup.h"

#include <QUrl>

namespace {
// Runs the last form before a booking is stored: it keeps one cart record in m_data, lets taps
// change its surcharges, pickup and note, and hands that record to the cart. Rows and total are
// drawn from m_data, so a change is written there first and the models and signals follow. Typed
// pickup text goes out as a request, the answer opens a picker, and the choice made there opens
// the store actions. Add, book and update first copy the fields into the record through
// storeFields(). When a screen above closes, receive() sets the form up again from m_data.
QUrl icon(const char *name)
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Wayfinch/images/%1.svg").arg(QLatin1String(name)));
}
}

// m_data is declared before m_currentState in the class, and members are initialised in
// declaration order, so the state can be worked out from the record already wrapped. Keep that
// order when adding members. The two row models are built by their in-class initialisers and exist
// before this body runs.
BookingStep3ViewModel::BookingStep3ViewModel(ModelLocator *model, PopUpManager *popUps, const Settings *settings, CartService *cart, Navigator *navigator, const Record &record,
                                             NetworkAccess *network, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_popUps(popUps)
    , m_settings(settings)
    , m_cart(cart)
    , m_navigator(navigator)
    , m_data(record)
    , m_currentState(BookingScreen::stateFor(m_data.editSearch()))
    , m_txtEmail(new InputFieldSearch(this))
    , m_txtPickup(new InputFieldSearch(this))
    , m_txtComment(new TextAreaSearch(this))
    , m_network(network)
    , m_getPickup(AnswerLoader::make(RequestKind::Pickups, network, this))
{
    m_txtEmail->setObjectName(QStringLiteral("txtEmail"));
    m_txtEmail->setIsEditable(true);
    m_txtEmail->setIconSource(icon("place"));
    m_txtPickup->setObjectName(QStringLiteral("txtPickup"));
    m_txtPickup->setIsEditable(true);
    m_txtComment->setObjectName(QStringLiteral("txtComment"));
    m_txtComment->setIsEditable(true);
    m_txtEmail->setMaxCharValue(FieldLimits::PLACE);
    m_txtPickup->setMaxCharValue(FieldLimits::MEETING_POINT);
    m_txtComment->setMaxCharValue(FieldLimits::NOTE);
    translate();
    auto *language = new LanguageWatch(this);
    connect(language, &LanguageWatch::languageChanged, this, &BookingStep3ViewModel::translate);
    // The travellers' captions are the app's words, in the language now chosen.
    connect(language, &LanguageWatch::languageChanged, m_boxPass, [this] { m_boxPass->sync(m_data.travelers()); });
    connect(m_txtEmail, &InputFieldSearch::changeEventText, this, &BookingStep3ViewModel::pickupTyped);
    connect(m_getPickup, &Task::complete, this, &BookingStep3ViewModel::pickupAnswered);
    connect(m_getPickup, &Task::fault, this, &BookingStep3ViewModel::pickupFailed);

    if (m_navigator) {
        // Made as its screen is pushed: it stands on top of the stack.
        m_ownDepth = m_navigator->depth();
        connect(m_navigator, &Navigator::depthChanged, this, &BookingStep3ViewModel::navigatorChanged);
    }
    // Comes last because it fills the fields and row models set up above. Nothing outside can be
    // connected to the signals yet, so the values it leaves behind are what a view reads first.
    receive();
}

// Starts from the price and adds the ticked surcharges only. With gtSell 120, a ticked surcharge
// of 15 and an unticked one of 30, the result is 135. An empty surcharge list gives the bare
// price.
double BookingStep3ViewModel::recountTotal(const PriceQuote &price, const RecordList &surcharges)
{
    DecimalSum total;
    total.add(price.gtSell());
    for (int i = 0; i < surcharges.size(); ++i) {
        const SurchargeOption surcharge(surcharges.recordAt(i));
        if (surcharge.selected())
            total.add(surcharge.price());
    }
    return total.value();
}

CartItem BookingStep3ViewModel::data() const
{
    return m_data;
}

QString BookingStep3ViewModel::currentState() const
{
    return m_currentState;
}

QString BookingStep3ViewModel::nama() const
{
    return m_data.data().nama();
}

QString BookingStep3ViewModel::recap() const
{
    return BookingRecap::line(m_data, BookingScreen::displayCurrencyCode(m_model), BookingRecap::Party::Shown);
}

RecordListModel *BookingStep3ViewModel::boxPass() const
{
    return m_boxPass;
}

RecordListModel *BookingStep3ViewModel::dataSurchage() const
{
    return m_dataSurchage;
}

// The caption is worked out from the group's code when a row is made, with the stored label passed
// along, which is why a language change has to sync the rows again.
RecordListModel *BookingStep3ViewModel::makeBoxPass()
{
    return new RecordListModel({"label", "count"}, [](const Record &record) {
        const TravellerGroup group(record);
        return QVariantMap{{QStringLiteral("label"), PaxCaption::shown(group.code(), group.label())}, {QStringLiteral("count"), group.count()}};
    }, this);
}

// The currency code is read from the model for each row as it is made, not kept from construction.
// A surcharge "Boat" with the price line "EUR 15" gets the text "Boat( EUR 15 )". The compulsory
// value is the reverse of the record's enabled flag, so a row that may not be unticked reports
// true.
RecordListModel *BookingStep3ViewModel::makeDataSurchage()
{
    return new RecordListModel({"descr", "priceLine", "text", "selected", "compulsory"}, [this](const Record &record) {
        const QString code = BookingScreen::displayCurrencyCode(m_model);
        const SurchargeOption surcharge(record);
        const QString priceLine = code + u' ' + PriceText::amount(surcharge.price());
        return QVariantMap{
            {QStringLiteral("descr"), surcharge.descr()},
            {QStringLiteral("priceLine"), priceLine},
            {QStringLiteral("text"), surcharge.descr() + QStringLiteral("( ") + priceLine + QStringLiteral(" )")},
            {QStringLiteral("selected"), surcharge.selected()},
            {QStringLiteral("compulsory"), !surcharge.enabled()},
        };
    }, this);
}

double BookingStep3ViewModel::totalCount() const
{
    return m_totalCount;
}

QString BookingStep3ViewModel::totalText() const
{
    return PriceText::withCurrency(BookingScreen::displayCurrencyCode(m_model),
                                   m_totalCount);
}

// Go by the use and not by the name: the value is true after a pickup has been chosen, and
// addToCartClick() and bookNowClick() proceed only while it is true. receive() puts it back to
// false.
bool BookingStep3ViewModel::disabledButton() const
{
    return m_disabledButton;
}

bool BookingStep3ViewModel::meetingPointVisible() const
{
    return m_meetingPointVisible;
}

PickupOption BookingStep3ViewModel::selectedPickup() const
{
    return m_selectedPickup;
}

QString BookingStep3ViewModel::currentUrl() const
{
    return m_currentUrl;
}

InputFieldSearch *BookingStep3ViewModel::txtEmail() const
{
    return m_txtEmail;
}

InputFieldSearch *BookingStep3ViewModel::txtPickup() const
{
    return m_txtPickup;
}

TextAreaSearch *BookingStep3ViewModel::txtComment() const
{
    return m_txtComment;
}

ResourceLoader *BookingStep3ViewModel::getPickup() const
{
    return m_getPickup;
}

// The surcharge object writes through to the record held in m_data, so the recount that follows
// already sees the new tick. An index without a record does nothing. For a compulsory row the
// refresh matters although the value stays ticked: the tap has changed the box on screen, and the
// row must be read again to show it ticked.
void BookingStep3ViewModel::changeCheckbox(int index, bool checked)
{
    SurchargeOption surcharge(m_data.surchage().recordAt(index));
    if (surcharge.isNull())
        return;
    // A compulsory surcharge is ticked again at once.
    if (!surcharge.enabled()) {
        surcharge.setSelected(true);
        m_dataSurchage->refresh(index);
        return;
    }
    // A repeated report of the same tick stops here, so it causes neither a recount nor a call to
    // the cart.
    if (surcharge.selected() == checked)
        return;
    surcharge.setSelected(checked);
    // Counted again from the ticks rather than stepped up and down: a
    // running sum would gather the binary fractions of every tick.
    setTotal(recountTotal(m_data.price(), m_data.surchage()));
    m_dataSurchage->refresh(index);
}

void BookingStep3ViewModel::addToCartClick()
{
    if (m_currentState != BookingScreen::NORMAL || !m_disabledButton)
        return;
    addToCart();
}

// Goes to checkout only if the cart accepts the record through bookNow(). Otherwise the user is
// told and the item takes the ordinary way into the cart, where addToCart() stores the fields a
// second time with the same values. The origin of the booking is set in the model before the
// checkout screen is pushed, so that screen can already read it.
void BookingStep3ViewModel::bookNowClick()
{
    if (m_currentState != BookingScreen::NORMAL || !m_disabledButton)
        return;
    storeFields();
    if (!m_cart->bookNow(m_data.record())) {
        Alert::show(m_popUps, CART_NOT_EMPTY);
        addToCart();
        return;
    }
    m_model->setHistoryBooking(m_data.isNearme() ? ModelLocator::FROM_NEARME : ModelLocator::FROM_SEARCH);
    if (m_navigator)
        m_navigator->pushView(ScreenNames::BookingFormView);
}

// Unlike add and book, this does not wait for a newly chosen pickup: an item under edit may keep
// the one it has. Both outcomes lead back to the cart; only the message differs.
void BookingStep3ViewModel::updateClick()
{
    if (m_currentState != BookingScreen::UPDATED_CART)
        return;
    storeFields();
    // The cart may have changed while the item was under edit: the copy goes
    // back over the item it was taken from, never over whatever now stands
    // at its old position.
    const CartEdit::Outcome outcome = m_cart->writeBack(m_data.record());
    Alert::show(m_popUps, outcome == CartEdit::Outcome::Updated ? UPDATED : ITEM_GONE);
    if (m_navigator)
        m_navigator->popTo(ScreenNames::ShoppingCartView);
}

void BookingStep3ViewModel::backClick()
{
    if (m_navigator)
        m_navigator->popView(1);
}

void BookingStep3ViewModel::closeClick()
{
    BookingScreen::closeRoad(m_navigator, m_data);
}

// Used at construction and each time the form is uncovered. The total is written straight to
// m_data instead of through setTotal(), so setting up the form does not report a changed item to
// the cart. Totals and rows are brought up to date before the signals go out, so a listener reads
// finished values.
void BookingStep3ViewModel::receive()
{
    m_totalCount = recountTotal(m_data.price(), m_data.surchage());
    m_data.setTotalCount(m_totalCount);
    m_txtPickup->setText(QString());
    m_txtComment->setText(QString());
    if (m_data.editSearch()) {
        // A cart item under edit starts from what was stored.
        m_selectedPickup = m_data.selectedPickup();
        m_txtEmail->setText(m_selectedPickup.pickup());
        m_txtComment->setText(m_data.note());
        // Only a pickup with status 1 has a meeting point of its own. For any other status the
        // field stays empty and hidden.
        const bool meeting = !m_selectedPickup.isNull() && m_selectedPickup.statusIs(1);
        if (meeting)
            m_txtPickup->setText(m_selectedPickup.meetingPoint());
        setMeetingPointVisible(meeting);
    } else {
        m_selectedPickup = PickupOption();
        m_txtEmail->setText(QString());
        setMeetingPointVisible(false);
    }
    setDisabledButton(false);
    // The rows of groups and surcharges kept stay as drawn.
    m_boxPass->sync(m_data.travelers());
    m_dataSurchage->sync(m_data.surchage());
    emit totalCountChanged();
    emit received();
}

// Tells a return to this form from other moves on the stack. If the form stands at depth 4, a push
// to 5 marks it covered and the way back to 4 calls receive() once. A depth of 3 means the form
// itself has been popped, and neither branch runs. Without m_covered, a signal at an unchanged
// depth would wipe what the user has typed.
void BookingStep3ViewModel::navigatorChanged()
{
    const int depth = m_navigator->depth();
    if (depth > m_ownDepth) {
        m_covered = true;
    } else if (depth == m_ownDepth && m_covered) {
        m_covered = false;
        receive();
    }
}

// The record gets the total before the cart is told, so the cart is handed the new amount and not
// the previous one. The signal follows last and also refreshes totalText, which shares it.
void BookingStep3ViewModel::setTotal(double total)
{
    m_totalCount = total;
    m_data.setTotalCount(total);
    // A stored item's total is part of the stored record.
    m_cart->itemChanged(m_data.record());
    emit totalCountChanged();
}

void BookingStep3ViewModel::setDisabledButton(bool disabled)
{
    if (m_disabledButton == disabled)
        return;
    m_disabledButton = disabled;
    emit disabledButtonChanged();
}

void BookingStep3ViewModel::setMeetingPointVisible(bool visible)
{
    if (m_meetingPointVisible == visible)
        return;
    m_meetingPointVisible = visible;
    emit meetingPointVisibleChanged();
}

// The choice goes into m_data at once, not only when the form is stored, so while editing a later
// receive() finds it there. A pickup with status 1 shows the meeting point field; any other hides
// it.
void BookingStep3ViewModel::choosePickup(const PickupOption &pickup)
{
    setDisabledButton(true);
    m_selectedPickup = pickup;
    m_data.setSelectedPickup(pickup);
    m_txtEmail->setText(pickup.pickup());
    setMeetingPointVisible(pickup.statusIs(1));
}

// Runs on each change of the pickup text. The length is counted on the raw text, spaces included:
// two characters send nothing, the third sends the first request.
void BookingStep3ViewModel::pickupTyped()
{
    if (m_txtEmail->text().size() < MIN_PICKUP_LENGTH)
        return;
    const TourSummary result = m_data.result();
    // Kept without the typed text because the picker receives the same base address and adds its
    // own search words to it.
    m_currentUrl = ServerApi::pickupBaseUrl(m_settings->apiBase(), result.idxExcur(), result.idxSub());
    m_searching = BusyToken(m_popUps);
    m_getPickup->setUrl(m_currentUrl + ServerApi::encode(m_txtEmail->text()));
    m_getPickup->execute();
}

void BookingStep3ViewModel::pickupAnswered()
{
    m_searching.release();
    const RecordList places = StepAnswer::records(m_getPickup, StepAnswer::MAX_PICKUPS);
    // Typing on in the field asks again: the picker already open shows the
    // latest answer instead of another picker opening over it.
    if (m_picker && m_picker->isOpen()) {
        m_picker->showSearchAnswer(m_txtEmail->text(), places);
        return;
    }
    // The picker can outlive this form. The guarded pointer turns null when the form is destroyed,
    // so a late choice is dropped instead of reaching a deleted object. A picker closed without a
    // choice passes no result and leaves the earlier pickup in place.
    QPointer<BookingStep3ViewModel> self(this);
    m_picker = ListDropdown::show(m_popUps, places, QString(),
                       [self](const std::optional<PickerResult> &result) {
                           if (self && result && !result->item.isNull())
                               self->choosePickup(PickupOption(result->item));
                       },
                       QStringLiteral("pickup"), -1, ListDropdown::WITH_SEARCH, m_currentUrl, m_txtEmail->text(),
                       m_network);
}

// The busy token is released before any message is shown. Pickup and text stay as they were, so
// typing on starts another search.
void BookingStep3ViewModel::pickupFailed()
{
    m_searching.release();
    StepAnswer::tellIfUnreadable(m_popUps, m_getPickup);
}

// Must run before the record is handed to the cart, since the note and meeting point live only in
// the fields until then. A pickup whose status is not 1 gets an empty meeting point, which clears
// text left from an earlier choice. With no pickup chosen, the one in the record is left
// untouched.
void BookingStep3ViewModel::storeFields()
{
    m_data.setNote(m_txtComment->text());
    if (!m_selectedPickup.isNull()) {
        m_selectedPickup.setMeetingPoint(m_selectedPickup.statusIs(1) ? m_txtPickup->text() : QString());
        m_data.setSelectedPickup(m_selectedPickup);
    }
}

// If the cart refuses the item, the form stays open with its fields and no message is shown from
// here. After a successful add the form closes only when the alert is answered, whichever button
// that was, and only if the form still exists by then.
void BookingStep3ViewModel::addToCart()
{
    storeFields();
    if (!m_cart->add(m_data.record()))
        return;
    QPointer<BookingStep3ViewModel> self(this);
    Alert::show(m_popUps, ADDED, QStringLiteral(QT_TRANSLATE_NOOP("Alert", "Information")), Alert::OK, [self](unsigned) {
        if (self)
            self->closeAfterStore();
    });
}

// A tour found near the device shows its detail again; one found in a list
// shows that list (the results, the wishlist).
void BookingStep3ViewModel::closeAfterStore()
{
    if (!m_navigator)
        return;
    if (m_data.isNearme())
        m_navigator->popTo(ScreenNames::SearchDetailView);
    else
        m_navigator->popFrom(ScreenNames::SearchDetailView);
}

// Sets only the prompts, so text already typed survives a change of language.
void BookingStep3ViewModel::translate()
{
    m_txtEmail->setPrompt(tr("Hotel or place of pickup"));
    m_txtPickup->setPrompt(tr("Meeting point"));
    m_txtComment->setPrompt(tr("A note for the tour operator"));
}
