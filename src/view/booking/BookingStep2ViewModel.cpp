// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/booking/BookingStep2ViewModel.h"

#include "business/AnswerLoader.h"
#include "view/base/LanguageWatch.h"
#include "view/base/Shell.h"
#include "business/CartService.h"
#include "model/ModelLocator.h"
#include "platform/Platform.h"
#include "task/ResourceLoader.h"
#include "task/ServerApi.h"
#include "task/WireFormat.h"
#include "view/base/Navigator.h"
#include "view/booking/ActCallout.h"
#include "view/booking/BookingRecap.h"
#include "view/booking/BookingScreen.h"
#include "view/booking/BookingViewModel.h"
#include "view/component/PriceText.h"
#include "view/component/StepAnswer.h"

#include <QLocale>

namespace {
// A day of the month that `month` lies in: today's day in today's month,
// else the 1st.
QDate dayIn(QDate month, QDate today)
{
    // If today is the 15th of May, any day in May gives the 15th of May and any day in June gives
    // the 1st of June.
    if (month.year() == today.year() && month.month() == today.month())
        return today;
    return QDate(month.year(), month.month(), 1);
}

QDate firstEntryDate(const RecordList &list)
{
    // Reads entry 0 unchecked, so callers first make sure that the list is not empty. They also
    // test the result with isValid() before using it as a month.
    return WireFormat::parseServerDate(AvailabilityDate(list.recordAt(0)).tgl());
}
}

// The loaders are connected before setData() runs, because setData() can already start a month
// request through openChosenMonth(). The rows model exists by then too: its member initialiser
// calls makeRows() before this body starts.
BookingStep2ViewModel::BookingStep2ViewModel(ModelLocator *model, PopUpManager *popUps, const CartService *cart,
                                             Platform *platform, Navigator *navigator,
                                             NetworkAccess *network, const Record &record, QDate today, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_popUps(popUps)
    , m_platform(platform)
    , m_navigator(navigator)
    , m_today(today)
    , m_getAvability(AnswerLoader::make(RequestKind::Availability, network, this))
    , m_getPaxData(AnswerLoader::make(RequestKind::Passengers, network, this))
{
    connect(m_getAvability, &Task::complete, this, &BookingStep2ViewModel::avabilityAnswered);
    connect(new LanguageWatch(this), &LanguageWatch::languageChanged, this, [this] {
        emit dateLabelChanged();
        // Allocation and action label are translated while a row is built, so every row has to be
        // built again in the new language.
        for (int row = 0; row < m_rows->rowCount(); ++row)
            m_rows->refresh(row);
    });
    connect(m_getAvability, &Task::fault, this, &BookingStep2ViewModel::requestFailed);
    connect(m_getPaxData, &Task::complete, this, &BookingStep2ViewModel::paxAnswered);
    connect(m_getPaxData, &Task::fault, this, &BookingStep2ViewModel::requestFailed);

    Record item = record;
    // A tour booked again from a detail screen whose record already went
    // into the cart: the new booking must not rewrite the stored one, nor be
    // the same cart entry twice, so it goes on as a record of its own.
    if (!CartItem(item).editSearch() && cart->contains(item))
        item = item.deepCopy();
    setData(item);
}

QDate BookingStep2ViewModel::previousMonth(QDate current, QDate today)
{
    // The invalid date is the signal for "no going back" that canGoBack() and prevMonthClick()
    // test.
    if (current.year() == today.year() && current.month() == today.month())
        return {};
    // addMonths() shortens a day the target month lacks: the 31st of March becomes the last day of
    // February, still the right month for dayIn().
    return dayIn(current.addMonths(-1), today);
}

QDate BookingStep2ViewModel::nextMonth(QDate current, QDate today)
{
    // From the 1st, so that the 31st never runs over into the month after.
    const QDate first(current.year(), current.month(), 1);
    return dayIn(first.addMonths(1), today);
}

QVariantMap BookingStep2ViewModel::rowFor(const AvailabilityDate &entry, const QString &currencyCode, const QString &chosenTgl)
{
    // These keys are the same names that makeRows() lists for the model; a field added here has to
    // be added there as well.
    return {
        {QStringLiteral("tgl"), entry.tgl()},
        {QStringLiteral("priceLine"), PriceText::withCurrency(currencyCode, entry.price())},
        {QStringLiteral("allocation"), BookingRecap::allocation(entry)},
        {QStringLiteral("actionLabel"), tr(qUtf8Printable(entry.statusIs(1) ? BOOK : REQ))},
        {QStringLiteral("status"), entry.status()},
        {QStringLiteral("onRequest"), entry.statusIs(0)},
        {QStringLiteral("chosen"), !chosenTgl.isEmpty() && entry.tgl() == chosenTgl},
    };
}

QString BookingStep2ViewModel::formatMonth(QDate month)
{
    // Uses the application's default locale at the time of the call, so the heading is formatted
    // again when dateLabelChanged is emitted.
    return QLocale().toString(month, QStringLiteral("MMMM yyyy"));
}

CartItem BookingStep2ViewModel::data() const
{
    return m_data;
}

RecordList BookingStep2ViewModel::dateList() const
{
    return m_dateList;
}

QDate BookingStep2ViewModel::currentDate() const
{
    return m_currentDate;
}

ResourceLoader *BookingStep2ViewModel::getAvability() const
{
    return m_getAvability;
}

ResourceLoader *BookingStep2ViewModel::getPaxData() const
{
    return m_getPaxData;
}

QString BookingStep2ViewModel::currentState() const
{
    return m_currentState;
}

QString BookingStep2ViewModel::nama() const
{
    return m_data.data().nama();
}

QString BookingStep2ViewModel::dateLabel() const
{
    return formatMonth(m_headingMonth);
}

RecordListModel *BookingStep2ViewModel::rows() const
{
    return m_rows;
}

RecordListModel *BookingStep2ViewModel::makeRows()
{
    return new RecordListModel({"tgl", "priceLine", "allocation", "actionLabel", "status", "onRequest", "chosen"},
                               [this](const Record &entry) {
                                   // Currency and chosen date are read when a row is built, not
                                   // when the model is made, so a refresh picks up their present
                                   // values.
                                   const QString code =
                                       BookingScreen::displayCurrencyCode(m_model);
                                   // Under edit the item's own date is marked.
                                   const QString chosen = m_data.editSearch() ? m_data.date().tgl() : QString();
                                   return rowFor(AvailabilityDate(entry), code, chosen);
                               },
                               this);
}

bool BookingStep2ViewModel::canGoBack() const
{
    return canChangeMonth() && previousMonth(m_currentDate, today()).isValid();
}

QString BookingStep2ViewModel::recap() const
{
    return m_data.editSearch() ? BookingRecap::line(m_data, BookingScreen::displayCurrencyCode(m_model)) : QString();
}

bool BookingStep2ViewModel::canChangeMonth() const
{
    // Today only serves as a trial date: the link built from it is thrown away and just its being
    // null or not counts.
    return !ServerApi::availabilityMonthLink(m_data.data().linkAvailability(), today()).isNull();
}

void BookingStep2ViewModel::prevMonthClick()
{
    const QDate previous = previousMonth(m_currentDate, today());
    // Checked here as well as in canGoBack(), since the method can be invoked whatever state the
    // control is in.
    if (!previous.isValid() || !canChangeMonth())
        return;
    moveTo(previous);
}

void BookingStep2ViewModel::nextMonthClick()
{
    if (!canChangeMonth())
        return;
    moveTo(nextMonth(m_currentDate, today()));
}

void BookingStep2ViewModel::rowTapped(int index, const QRectF &anchor)
{
    // m_loading is held while a month or passenger request is out. A tap in that time would change
    // the booking's date, or start a second request, before the first one's answer is in.
    if (index < 0 || index >= m_dateList.size() || m_loading.isHeld())
        return;
    AvailabilityDate entry(m_dateList.recordAt(index));
    // The date goes into the booking before the branch because both ways need it: the callout
    // reads its telephone from the record's date, and the passengers step receives the same
    // record.
    m_data.setDate(entry);
    if (m_data.editSearch())
        showChosenDate();
    if (entry.statusIs(0)) {
        ActCallout::show(m_popUps, m_platform, m_data.record(), anchor);
        return;
    }
    // startOfDay() gives the first moment of that day in local time, which is not 00:00 where the
    // clocks change at midnight.
    entry.setTanggal(WireFormat::parseServerDate(entry.tgl()).startOfDay());
    // Taken before execute(), so that even an immediate answer or fault finds a hold for endLoad()
    // to release.
    m_loading = BusyToken(m_popUps);
    m_getPaxData->setUrl(entry.linkmaxpax());
    m_getPaxData->execute();
}

void BookingStep2ViewModel::backClick()
{
    if (m_navigator)
        m_navigator->popView(1);
}

void BookingStep2ViewModel::closeClick()
{
    BookingScreen::closeRoad(m_navigator, m_data);
}

void BookingStep2ViewModel::continueClick()
{
    // A new booking has to go through rowTapped(), which sets the date and loads the passenger
    // categories first.
    if (m_currentState != BookingScreen::UPDATED_CART)
        return;
    openPassengers();
}

// Shows the record's own dates if the first of them can be read, else an empty list on today's
// month. openChosenMonth() has to come last: it compares the item's date with the heading set
// here, and its request may replace the list just shown.
void BookingStep2ViewModel::setData(const Record &record)
{
    m_data = CartItem(record);
    const QString state = BookingScreen::stateFor(m_data.editSearch());
    if (state != m_currentState) {
        m_currentState = state;
        emit currentStateChanged();
    }
    const RecordList avability = m_data.avability();
    if (!avability.isEmpty() && firstEntryDate(avability).isValid()) {
        m_dateList = avability;
        setCurrentDate(firstEntryDate(avability));
    } else {
        m_dateList = RecordList::create();
        setCurrentDate(today());
    }
    m_rows->setList(m_dateList);
    emit dateListChanged();
    emit recapChanged();
    openChosenMonth();
}

void BookingStep2ViewModel::showChosenDate()
{
    // The list itself is unchanged, so the rows are refreshed in place. That builds `chosen` anew
    // and moves the mark from the old date to the tapped one.
    for (int i = 0; i < m_rows->count(); ++i)
        m_rows->refresh(i);
    emit recapChanged();
}

// A cart item under edit opens on its own date's month, where its date is
// marked, rather than on the month its tour's link first named.
void BookingStep2ViewModel::openChosenMonth()
{
    if (!m_data.editSearch() || !canChangeMonth())
        return;
    const QDate chosen = WireFormat::parseServerDate(m_data.date().tgl());
    // When the heading already names the item's month, its dates are on show and no request is
    // needed.
    if (!chosen.isValid() || (chosen.year() == m_headingMonth.year() && chosen.month() == m_headingMonth.month()))
        return;
    const QDate first(chosen.year(), chosen.month(), 1);
    const QDate thisMonth(today().year(), today().month(), 1);
    // A month gone by is not asked for. With today the 15th of May, an item in April stays on the
    // month shown, one on the 20th of June moves to the 1st of June, and one in May moves to the
    // 15th of May.
    if (first < thisMonth)
        return;
    moveTo(dayIn(first, today()));
}

void BookingStep2ViewModel::setCurrentDate(QDate date)
{
    // For dates already in hand: position and heading move together here, whereas moveTo() moves
    // only the position and leaves the heading to the answer.
    m_currentDate = date;
    m_headingMonth = date;
    emit currentDateChanged();
    emit dateLabelChanged();
}

// The heading changes only with an answer that lists the month.
void BookingStep2ViewModel::moveTo(QDate date)
{
    m_currentDate = date;
    emit currentDateChanged();
    getService();
}

void BookingStep2ViewModel::getService()
{
    const QString address = ServerApi::availabilityMonthLink(m_data.data().linkAvailability(), m_currentDate);
    // Leaves before the hold is taken; with no request started, no answer would come to release
    // it.
    if (address.isNull())
        return;
    m_loading = BusyToken(m_popUps);
    m_getAvability->setUrl(address);
    m_getAvability->execute();
}

void BookingStep2ViewModel::avabilityAnswered()
{
    // Released first, so that the early return for an empty answer does not leave the busy
    // indicator up.
    endLoad();
    const RecordList answer = StepAnswer::records(m_getAvability);
    // An empty answer is stored in the booking too, but the dates and heading on screen stay as
    // they were.
    m_data.setAvability(answer);
    if (answer.isEmpty())
        return;
    // The heading follows the answer; the month position stays on the month
    // asked for, so the next press moves on from there.
    const QDate first = firstEntryDate(answer);
    m_dateList = answer;
    // If the answer starts on the 3rd of July, position and heading both become that day, and the
    // next press forward asks for the 1st of August. If the first date cannot be read, both stay
    // put while the new rows are still shown.
    if (first.isValid()) {
        m_currentDate = first;
        m_headingMonth = first;
    }
    m_rows->setList(m_dateList);
    emit currentDateChanged();
    emit dateLabelChanged();
    emit dateListChanged();
}

void BookingStep2ViewModel::paxAnswered()
{
    endLoad();
    // The categories must be in the record before openPassengers() passes it to the next screen.
    m_data.setPax(StepAnswer::records(m_getPaxData, StepAnswer::MAX_PASSENGER_CATEGORIES));
    openPassengers();
}

void BookingStep2ViewModel::requestFailed()
{
    endLoad();
    // Both loaders report their faults here, and sender() tells which one it was. It is null in a
    // plain call, so this should only be reached through a signal.
    StepAnswer::tellIfUnreadable(m_popUps, qobject_cast<Task *>(sender()));
}

void BookingStep2ViewModel::endLoad()
{
    m_loading.release();
}

QDate BookingStep2ViewModel::today() const
{
    // A day given to the constructor wins. Otherwise the platform is asked on each call, so a
    // screen left open past midnight counts from the new day; m_platform is not checked and must
    // then be set.
    return m_today.isValid() ? m_today : m_platform->now().date();
}

void BookingStep2ViewModel::openPassengers()
{
    // The guarded pointer turns null when the navigator is destroyed, so a passenger answer that
    // comes after that opens nothing.
    if (!m_navigator)
        return;
    m_navigator->pushView(NEXT_SCREEN, QVariant::fromValue(m_data.record()));
}
