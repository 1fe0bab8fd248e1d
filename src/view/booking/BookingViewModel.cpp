// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/booking/BookingViewModel.h"

#include "business/AnswerLoader.h"
#include "platform/Settings.h"
#include "view/base/Shell.h"
#include "model/ModelLocator.h"
#include "task/ParalelTask.h"
#include "task/ResourceLoader.h"
#include "task/ServerApi.h"
#include "view/base/Navigator.h"
#include "view/booking/BookingRecap.h"
#include "view/booking/BookingScreen.h"
#include "view/booking/BookingStep3ViewModel.h"
#include "view/booking/ComponentPax.h"
#include "view/booking/PaxCaption.h"
#include "view/booking/RenderAgeDropDown.h"
#include "view/component/Alert.h"
#include "view/component/StepAnswer.h"
#include "vo/AgeOption.h"
#include "vo/SurchargeOption.h"

#include <cmath>

namespace {
// Gathers the party for a tour and gets it priced. Each passenger category becomes a counter row,
// and when a row reports children or infants, one age picker is made per person. nextClick()
// checks the ages, writes the party into m_data and sends the price and surcharge requests as one
// parallel task. When both are answered, surcharges and price join the same record, which is
// passed to the next screen if the price is above zero. A held busy token keeps a second request
// from starting meanwhile.
bool allHaveAges(const QList<RenderAgeDropDown *> &pickers)
{
    for (const RenderAgeDropDown *picker : pickers) {
        if (!picker->hasAge())
            return false;
    }
    return true;
}
}

BookingViewModel::BookingViewModel(ModelLocator *model, PopUpManager *popUps, const Settings *settings, Navigator *navigator, const Record &record, NetworkAccess *network, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_popUps(popUps)
    , m_settings(settings)
    , m_navigator(navigator)
    , m_data(record)
    , m_currentState(BookingScreen::stateFor(m_data.editSearch()))
    , m_getPrice(AnswerLoader::make(RequestKind::Price, network, this))
    , m_getSurchage(AnswerLoader::make(RequestKind::Surcharges, network, this))
    , m_parTask(new ParalelTask(this))
{
    // The two requests run under one task, so the view model handles a single complete or a single
    // fault for the pair and need not track which answer came first.
    m_parTask->setTasks({m_getPrice, m_getSurchage});
    m_parTask->initialized();
    connect(m_parTask, &Task::complete, this, &BookingViewModel::bothAnswered);
    connect(m_parTask, &Task::fault, this, &BookingViewModel::requestFailed);

    const bool editMode = m_data.editSearch();
    const RecordList pax = m_data.pax();
    const RecordList travelers = m_data.travelers();
    for (int i = 0; i < pax.size(); ++i) {
        PassengerCategory category(pax.recordAt(i));
        // A category without a record gets no row, and so no group when rebuildTravelers() walks
        // the rows.
        if (category.isNull())
            continue;
        // Only an item under edit has a stored party to start from. With three categories and two
        // stored groups, the first two take their groups by position and the third loses its
        // traveler entry, so no leftover group is read as its count or ages. The removal works on
        // a Record made from the category's own and relies on both meaning the same data.
        if (editMode) {
            // The group at the same position; none when the stored party is shorter.
            if (i < travelers.size())
                category.setTraveler(TravellerGroup(travelers.recordAt(i)));
            else
                Record(category.record()).remove(QStringLiteral("traveler"));
        }
        auto *row = new ComponentPax(m_popUps, category, editMode, this);
        connect(row, &ComponentPax::generateAge, this, &BookingViewModel::generateAge);
        connect(row, &ComponentPax::generateAgeInfant, this, &BookingViewModel::generateAgeInfant);
        m_boxTravelers.append(row);
    }
    showAdultsFrom();
    m_boxTravelerRows->setControls(m_boxTravelers);
    // Started in a loop of its own, after the rows are connected, listed and given their adult
    // age, so that anything a row reports on starting finds its handler and the complete set of
    // rows.
    for (ComponentPax *row : std::as_const(m_boxTravelers))
        row->start();
}

// Turns the stored party into the form the price request takes. Two children with the age labels 4
// and 7 become one group with the code C, the count 2 and both labels in order. A group without
// ages, such as the adults, gets an empty list.
QList<PriceGroup> BookingViewModel::priceGroups(const RecordList &travelers)
{
    QList<PriceGroup> groups;
    for (int i = 0; i < travelers.size(); ++i) {
        const TravellerGroup group(travelers.recordAt(i));
        PriceGroup price{group.code(), group.count(), {}};
        const RecordList ages = group.age();
        for (int k = 0; k < ages.size(); ++k)
            price.age << AgeOption(ages.recordAt(k)).label();
        groups.append(price);
    }
    return groups;
}

// Kept apart from the link because nextClick() also uses it to find out whether there is anyone to
// price. Both uses read the party from the record, so rebuildTravelers() has to run first.
QString BookingViewModel::priceRecordsOf(const CartItem &record, const QString &currencyCode)
{
    const TourSummary result = record.result();
    return ServerApi::priceRecords(record.date().tanggal().date(), result.idxExcur(), result.idxSub(),
                                   priceGroups(record.travelers()), currencyCode);
}

QString BookingViewModel::generatelinkPrice(const CartItem &record, const QString &currencyCode)
{
    return ServerApi::priceLink(record.date().linkpricepax(), priceRecordsOf(record, currencyCode));
}

// Takes the tour and date from the same record as the price request, so both answers concern the
// same departure. Infants are not part of this question.
QString BookingViewModel::surchargeAddress(const QString &apiBase, const CartItem &record,
                                           const QString &currencyCode, int adults, int children)
{
    const TourSummary result = record.result();
    return ServerApi::surchargeUrl(apiBase, result.idxExcur(), result.idxSub(), currencyCode,
                                   record.date().tanggal().date(), adults, children);
}

// Changes the records in the list in place. Mandatory surcharges are ticked and locked whatever
// was chosen before; the others stay free and take over their earlier tick by idxSurcharge. If 7
// was ticked and the new answer holds 7, 8 and a mandatory 9, then 7 and 9 end up ticked, 8 does
// not, and only 9 is locked. With no earlier list, all optional ones start unticked.
void BookingViewModel::markSurcharges(const RecordList &surcharges, const RecordList &earlier)
{
    for (int i = 0; i < surcharges.size(); ++i) {
        SurchargeOption surcharge(surcharges.recordAt(i));
        if (surcharge.isNull())
            continue;
        surcharge.setEnabled(true);
        if (surcharge.isMandatory()) {
            surcharge.setSelected(true);
            surcharge.setEnabled(false);
            continue;
        }
        bool selected = false;
        for (int k = 0; k < earlier.size(); ++k) {
            const SurchargeOption before(earlier.recordAt(k));
            if (!before.isNull() && before.idxSurcharge() == surcharge.idxSurcharge())
                selected = before.selected();
        }
        surcharge.setSelected(selected);
    }
}

CartItem BookingViewModel::data() const
{
    return m_data;
}

QString BookingViewModel::currentState() const
{
    return m_currentState;
}

QString BookingViewModel::nama() const
{
    return m_data.data().nama();
}

QString BookingViewModel::recap() const
{
    return BookingRecap::line(m_data, BookingScreen::displayCurrencyCode(m_model), BookingRecap::Party::Left);
}

QList<ComponentPax *> BookingViewModel::boxTravelers() const
{
    return m_boxTravelers;
}

QList<RenderAgeDropDown *> BookingViewModel::contBox() const
{
    return m_contBox;
}

QList<RenderAgeDropDown *> BookingViewModel::contBoxInfant() const
{
    return m_contBoxInfant;
}

ControlListModel *BookingViewModel::boxTravelerRows() const
{
    return m_boxTravelerRows;
}

ControlListModel *BookingViewModel::contBoxRows() const
{
    return m_contBoxRows;
}

ControlListModel *BookingViewModel::contBoxInfantRows() const
{
    return m_contBoxInfantRows;
}

bool BookingViewModel::boxAgeChildVisible() const
{
    return m_children > 0;
}

bool BookingViewModel::boxAgeInfantVisible() const
{
    return m_infants > 0;
}

int BookingViewModel::adults() const
{
    return m_adults;
}

int BookingViewModel::children() const
{
    return m_children;
}

int BookingViewModel::infants() const
{
    return m_infants;
}

ResourceLoader *BookingViewModel::getPrice() const
{
    return m_getPrice;
}

ResourceLoader *BookingViewModel::getSurchage() const
{
    return m_getSurchage;
}

ParalelTask *BookingViewModel::parTask() const
{
    return m_parTask;
}

// Leaves at the first thing that is missing, so the user sees one alert at a time, children before
// infants. While a request is out the call does nothing, which keeps a double tap from sending the
// pair twice.
void BookingViewModel::nextClick()
{
    if (m_loading.isHeld())
        return;
    if (m_children > 0 && !allHaveAges(m_contBox)) {
        Alert::show(m_popUps, NO_CHILD_AGE, CHECK_TITLE);
        return;
    }
    if (m_infants > 0 && !allHaveAges(m_contBoxInfant)) {
        Alert::show(m_popUps, NO_INFANT_AGE, CHECK_TITLE);
        return;
    }
    // Has to come before the addresses are built: the price link reads the party from m_data, and
    // the surcharge address uses the counts set here.
    rebuildTravelers();

    // The requests use the stored currency code, while recap() uses the display code. The two are
    // separate lookups and should not be swapped.
    const QString currency = BookingScreen::storedCurrencyCode(m_model);
    // No one to price (no adults' category, and no child or infant chosen):
    // an empty question would be answered with a price for nobody.
    if (priceRecordsOf(m_data, currency).isEmpty()) {
        Alert::show(m_popUps, NO_TRAVELLERS, CHECK_TITLE);
        return;
    }
    const QString priceAddress = generatelinkPrice(m_data, currency);
    // A price link without its records key cannot be asked; nothing is sent.
    if (priceAddress.isNull())
        return;
    // Taken only after the last early return, so no refused attempt leaves the screen marked as
    // busy.
    m_loading = BusyToken(m_popUps);
    m_getPrice->setUrl(priceAddress);
    m_getSurchage->setUrl(surchargeAddress(m_settings->apiBase(), m_data, currency, m_adults, m_children));
    m_parTask->execute();
}

void BookingViewModel::backClick()
{
    if (m_navigator)
        m_navigator->popView(1);
}

void BookingViewModel::closeClick()
{
    BookingScreen::closeRoad(m_navigator, m_data);
}

// Called when the children's row reports its category. The count and the row model are updated
// before the signal, so a listener finds the number, the pickers and the visibility of the age box
// in agreement.
void BookingViewModel::generateAge(const Record &category)
{
    const PassengerCategory children(category);
    m_children = children.pax();
    rebuildPickers(m_contBox, children);
    m_contBoxRows->setControls(m_contBox);
    emit contBoxChanged();
}

void BookingViewModel::generateAgeInfant(const Record &category)
{
    const PassengerCategory infants(category);
    m_infants = infants.pax();
    rebuildPickers(m_contBoxInfant, infants);
    m_contBoxInfantRows->setControls(m_contBoxInfant);
    emit contBoxInfantChanged();
}

// Replaces the whole list for any new count instead of adding or removing single pickers. The
// callers must pass the new list to the row model straight afterwards, because that model still
// holds the old pickers, which live on until the event loop deletes them.
void BookingViewModel::rebuildPickers(QList<RenderAgeDropDown *> &pickers, const PassengerCategory &category)
{
    // Ages chosen so far are cleared with their pickers.
    // Later, so that a drawing still bound to one never sees it vanish mid-update.
    for (RenderAgeDropDown *picker : std::as_const(pickers))
        picker->deleteLater();
    pickers.clear();
    const int count = category.pax();
    if (count <= 0)
        return;
    const RecordList choices = RenderAgeDropDown::generateAge(category.agefrom(), category.ageto());
    // Ages return by position, and only while editing. With stored ages 4 and 7 and a new count of
    // three, the first two pickers show 4 and 7 and the third waits for a choice. A new booking
    // starts with all pickers unset.
    const RecordList stored = m_data.editSearch() ? category.traveler().age() : RecordList();
    for (int k = 1; k <= count; ++k) {
        auto *picker = new RenderAgeDropDown(m_popUps, choices, k, this);
        const Record age = stored.recordAt(k - 1);
        if (!age.isNull())
            picker->setSelectedAge(age);
        pickers.append(picker);
    }
}

// A child category ending at 11 makes adults start at 12. The test for the ageto key separates a
// missing limit from a limit of 0, which would give 1. If no C row has the key, the adult rows are
// given -1.
void BookingViewModel::showAdultsFrom()
{
    // Whoever is older than the oldest child counts as an adult.
    int adultsFrom = -1;
    for (const ComponentPax *row : std::as_const(m_boxTravelers)) {
        if (row->aci() == u"C" && row->category().record().contains(QStringLiteral("ageto")))
            adultsFrom = int(std::lround(row->category().ageto())) + 1;
    }
    for (ComponentPax *row : std::as_const(m_boxTravelers)) {
        if (row->aci() == u"A")
            row->setAdultsFrom(adultsFrom);
    }
}

void BookingViewModel::rebuildTravelers()
{
    RecordList travelers = RecordList::create();
    const RecordList pax = m_data.pax();
    for (const ComponentPax *row : std::as_const(m_boxTravelers)) {
        TravellerGroup group(Record::create());
        const QString code = row->aci();
        group.setCode(code);
        group.setCount(row->sumPax());
        group.setLabel(PaxCaption::stored(code));
        if (code == u"C" || code == u"I") {
            RecordList ages = RecordList::create();
            for (const RenderAgeDropDown *picker : code == u"C" ? m_contBox : m_contBoxInfant)
                ages.append(picker->selectedAge());
            group.setAge(ages);
        }
        if (code == u"A")
            m_adults = row->sumPax();
        else if (code == u"C")
            m_children = row->sumPax();
        else if (code == u"I")
            m_infants = row->sumPax();
        travelers.append(group.record());
    }
    m_data.setTravelers(travelers);
}

void BookingViewModel::bothAnswered()
{
    endLoad();
    // Both are read before either is written: a price without its
    // compulsory surcharges would book the tour for less than it costs.
    const PriceQuote price = StepAnswer::price(m_getPrice);
    const RecordList surcharges = StepAnswer::records(m_getSurchage, StepAnswer::MAX_SURCHARGES);
    // Must run before setSurchage(), which replaces the list holding the earlier ticks. Outside
    // editing an empty list is passed, so going back and asking again does not carry over old
    // ticks.
    markSurcharges(surcharges, m_data.editSearch() ? m_data.surchage() : RecordList());
    m_data.setSurchage(surcharges);
    m_data.setPrice(price);
    // A price of zero or less keeps the user on this screen, although the record already holds the
    // new answers. Another press of next replaces them.
    if (!(m_data.price().gtSell() > 0) || !m_navigator)
        return;
    m_navigator->pushView(NEXT_SCREEN, QVariant::fromValue(m_data.record()));
}

// Nothing is written to the record's price or surcharges here. Releasing the token lets
// nextClick() send the pair again with the same party.
void BookingViewModel::requestFailed()
{
    // The composite has stopped the other request already.
    endLoad();
    StepAnswer::tellIfUnreadable(m_popUps, m_parTask);
}

// Called on success and on failure alike. A path that skipped it would leave nextClick() returning
// at its first test.
void BookingViewModel::endLoad()
{
    m_loading.release();
}
