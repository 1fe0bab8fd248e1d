// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/more/shop/ShoppingCartViewModel.h"

#include "business/CartService.h"
#include "business/AnswerLoader.h"
#include "business/CartSenderGenerator.h"
#include "business/CartTotal.h"
#include "model/ImageCache.h"
#include "model/ModelLocator.h"
#include "task/ResourceLoader.h"
#include "view/base/LanguageWatch.h"
#include "view/base/Navigator.h"
#include "view/base/ScreenNames.h"
#include "view/base/ActiveScreenWatch.h"
#include "view/component/Alert.h"
#include "view/component/StepAnswer.h"
#include "vo/CartItem.h"
#include "vo/SurchargeOption.h"
#include "vo/TravellerGroup.h"

#include <QLocale>
#include <cmath>

using namespace Qt::StringLiterals;

// Shows the cart with its total and the total in a local currency, and starts the removal, editing
// and checkout of items. Each activation of the screen runs activate(), which syncs the rows,
// recounts and asks for the conversion; a removal runs the same round. Two loaders work side by
// side: m_changeCurr under the busy token m_loading, and m_getAvability under m_editing. An edit
// works on a copy in m_selectedBook, which gets fresh availability and is then handed to the
// booking step.
ShoppingCartViewModel::ShoppingCartViewModel(ModelLocator *model, PopUpManager *popUps, CartService *cart,
                                             Navigator *navigator, NetworkAccess *network, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_popUps(popUps)
    , m_cart(cart)
    , m_navigator(navigator)
    , m_watch(new ActiveScreenWatch(navigator, 0, this))
    , m_changeCurr(AnswerLoader::make(RequestKind::LocalCurrency, network, this))
    , m_getAvability(AnswerLoader::make(RequestKind::Availability, network, this))
{
    connect(m_changeCurr, &Task::complete, this, &ShoppingCartViewModel::currencyAnswered);
    connect(m_changeCurr, &Task::fault, this, &ShoppingCartViewModel::currencyFailed);
    connect(m_getAvability, &Task::complete, this, &ShoppingCartViewModel::avabilityAnswered);
    connect(m_getAvability, &Task::fault, this, &ShoppingCartViewModel::avabilityFailed);
    connect(m_getAvability, &Task::cancel, this, &ShoppingCartViewModel::avabilityFailed);
    connect(m_watch, &ActiveScreenWatch::activated, this, &ShoppingCartViewModel::activate);
    connect(new LanguageWatch(this), &LanguageWatch::languageChanged, this, &ShoppingCartViewModel::translate);
    // Started after the connections, so an activation reported from here on reaches activate().
    m_watch->start();
}

RecordListModel *ShoppingCartViewModel::listData() const
{
    return m_listData;
}

double ShoppingCartViewModel::count() const
{
    return m_count;
}

QString ShoppingCartViewModel::totalText() const
{
    return currencyCode() + u' ' + amountText(m_count);
}

QVariantMap ShoppingCartViewModel::localCurr() const
{
    return m_localCurr.toVariantMap();
}

QString ShoppingCartViewModel::localCurrText() const
{
    // Nothing converted yet gives an empty line. Otherwise the answer's own text is preferred, and
    // a blank one is replaced by currency and price put together here.
    if (m_localCurr.isNull())
        return {};
    const QString text = m_localCurr.text(u"text"_s);
    if (!text.trimmed().isEmpty())
        return text;
    return m_localCurr.text(u"local_curr"_s) + u' ' + amountText(m_localCurr.number(u"local_price"_s));
}

bool ShoppingCartViewModel::hiddenLocalCurr() const
{
    // True means the converted line is shown: convertTotal() sets it when there is a link to ask,
    // and an empty cart or a missing link clears it.
    return m_hiddenLocalCurr;
}

int ShoppingCartViewModel::selectedIndex() const
{
    return m_selectedIndex;
}

void ShoppingCartViewModel::setSelectedIndex(int index)
{
    if (m_selectedIndex == index)
        return;
    m_selectedIndex = index;
    emit selectedIndexChanged();
}

ResourceLoader *ShoppingCartViewModel::changeCurr() const
{
    return m_changeCurr;
}

ResourceLoader *ShoppingCartViewModel::getAvability() const
{
    return m_getAvability;
}

Record ShoppingCartViewModel::selectedBook() const
{
    return m_selectedBook;
}

QString ShoppingCartViewModel::personsText(const CartItem &item)
{
    QString groups;
    const RecordList travelers = item.travelers();
    for (int i = 0; i < travelers.size(); ++i) {
        const TravellerGroup group(travelers.recordAt(i));
        // The separator follows the last group as well, so the translated pattern receives "2A,
        // 1C, " with its trailing comma and space.
        groups += QString::number(group.count()) + group.code() + u", "_s;
    }
    //: The party of a cart item; %1 lists each group as count and code ("2A, 1C, ").
    return tr("Persons : [ %1 ]").arg(groups);
}

QString ShoppingCartViewModel::pickupText(const CartItem &item)
{
    // Status 2 adds a time, status 1 a meeting point, and any other status leaves the place alone.
    // Both values go into one arg() call, so a "%2" inside a place name is not taken for a
    // placeholder.
    const PickupOption pickup = item.selectedPickup();
    if (pickup.statusIs(2))
        //: %1 is the pickup place, %2 its time.
        return tr("Pickup info : %1 at %2").arg(pickup.pickup(), pickup.pickuptime());
    if (pickup.statusIs(1))
        //: %1 is the pickup place, %2 the meeting point there.
        return tr("Pickup info : %1 on %2").arg(pickup.pickup(), pickup.meetingPoint());
    return tr("Pickup info : %1").arg(pickup.pickup());
}

QStringList ShoppingCartViewModel::surchargeLines(const CartItem &item, const QString &code)
{
    QStringList lines;
    const RecordList surcharges = item.surchage();
    for (int i = 0; i < surcharges.size(); ++i) {
        const SurchargeOption surcharge(surcharges.recordAt(i));
        if (!surcharge.selected())
            continue;
        // The price is written by CartSenderGenerator::valueText(), not by amountText(), so the
        // rounding to two decimals there does not apply to surcharges.
        lines << surcharge.descr() + u" [ "_s + code + u' '
                     + CartSenderGenerator::valueText(surcharge.record().value(u"price"_s)) + u" ] "_s;
    }
    return lines;
}

QString ShoppingCartViewModel::amountText(double amount)
{
    // std::round, not qRound64: a total past the 64-bit range (a broken price) must still format.
    const bool whole = qFuzzyCompare(amount + 1.0, std::round(amount) + 1.0);
    return QLocale().toString(amount, 'f', whole ? 0 : 2);
}

QVariantMap ShoppingCartViewModel::rowOf(const CartItem &item, const QString &code)
{
    // The keys must match the role names given in makeListData().
    return {
        {u"picture"_s, ImageCache::sourceFor(item.data().pic())},
        {u"nama"_s, item.data().nama()},
        {u"persons"_s, personsText(item)},
        {u"date"_s, item.date().tgl()},
        {u"price"_s, code + u' ' + amountText(item.totalCount())},
        {u"pickup"_s, pickupText(item)},
        {u"surcharges"_s, surchargeLines(item, code)},
    };
}

void ShoppingCartViewModel::activate()
{
    const RecordList items = cart();
    // The items kept keep their rows: a removal or a change elsewhere moves
    // or redraws only the rows it touched.
    m_listData->sync(items);
    // Row numbers may have shifted since the last visit, so an old selection could point at
    // another item.
    setSelectedIndex(-1);
    // Goes before convertTotal(), which puts m_count into the conversion link.
    recount();
    if (!items.isEmpty()) {
        convertTotal();
    } else {
        // An empty cart sends no request. The last conversion stays in m_localCurr, hidden by this
        // flag.
        m_hiddenLocalCurr = false;
        emit localCurrChanged();
    }
}

void ShoppingCartViewModel::deleteCart(int row)
{
    if (row < 0 || row >= cart().size())
        return;
    // Stays selected if the question is declined; a removal clears the selection through
    // activate().
    setSelectedIndex(row);
    // The question may stay open while the cart changes elsewhere: the
    // answer removes the item that was asked about, wherever it is then.
    const Record asked = cart().recordAt(row);
    QPointer<ShoppingCartViewModel> self(this);
    Alert::show(m_popUps, REMOVE_QUESTION, QStringLiteral(QT_TRANSLATE_NOOP("Alert", "Confirmation")), Alert::OK | Alert::CANCEL, [self, asked](unsigned pressed) {
        if (!self || pressed != Alert::OK)
            return;
        // A negative index means the item has left the cart in the meantime, and nothing is
        // removed.
        const int at = self->cart().indexOf(asked);
        if (at >= 0)
            self->removeRow(at);
    });
}

void ShoppingCartViewModel::editedCart(int row)
{
    // A second tap while the availability is out would push the steps twice.
    if (m_editing.isHeld() || row < 0 || row >= cart().size())
        return;
    setSelectedIndex(row);
    m_selectedBook = m_cart->beginEdit(row);
    // Tested before the busy token is taken, so there is nothing to release on this way out.
    if (m_selectedBook.isNull())
        return;
    // Besides showing that work is under way, the held token marks the edit as pending: it blocks
    // a second one, and the answer handlers do nothing without it.
    m_editing = BusyToken(m_popUps);
    // Dates fill and empty by the hour: the copy is offered what is bookable now.
    m_getAvability->setUrl(CartItem(m_selectedBook).data().linkAvailability());
    m_getAvability->execute();
}

void ShoppingCartViewModel::checkoutClick()
{
    if (cart().isEmpty()) {
        Alert::show(m_popUps, EMPTY_CART);
        return;
    }
    // Stored before the push, so the booking form can already read where the booking came from.
    m_model->setHistoryBooking(ModelLocator::FROM_CART);
    m_navigator->pushView(ScreenNames::BookingFormView);
}

void ShoppingCartViewModel::translate()
{
    // The row texts are made by rowOf() with tr() and the default locale, so every row has to be
    // refreshed to take on the new language.
    for (int row = 0; row < m_listData->rowCount(); ++row)
        m_listData->refresh(row);
}

RecordListModel *ShoppingCartViewModel::makeListData()
{
    return new RecordListModel({"picture", "nama", "persons", "date", "price", "pickup", "surcharges"},
                               [this](const Record &item) { return rowOf(CartItem(item), currencyCode()); }, this);
}

RecordList ShoppingCartViewModel::cart() const
{
    return m_cart->items();
}

QString ShoppingCartViewModel::currencyCode() const
{
    return m_model->selectedCurrency().text(u"code"_s);
}

void ShoppingCartViewModel::recount()
{
    // The total is kept for totalText() and for the conversion link; after a change to the cart
    // both are stale until this has run.
    m_count = CartTotal::count(cart());
    emit listDataChanged();
}

void ShoppingCartViewModel::convertTotal()
{
    const QString link = CartTotal::localCurrencyLink(cart(), currencyCode(), m_count);
    // A first item without availability entries has no conversion link:
    // there is nothing to convert with, so the line is not shown.
    if (link.isNull()) {
        m_hiddenLocalCurr = false;
        emit localCurrChanged();
        return;
    }
    // Raised before the answer is in: until then the line shows the previous conversion, or an
    // empty text if there was none.
    m_hiddenLocalCurr = true;
    emit localCurrChanged();
    m_loading = BusyToken(m_popUps);
    m_changeCurr->setUrl(link);
    m_changeCurr->execute();
}

void ShoppingCartViewModel::removeRow(int row)
{
    // A refused removal changes nothing on the screen; a successful one needs the whole round,
    // since rows, total and conversion all depend on the items.
    if (m_cart->removeAt(row))
        activate();
}

void ShoppingCartViewModel::currencyAnswered()
{
    // Comes first, so the early return below cannot leave the busy token held.
    endLoad();
    const RecordList answer = m_changeCurr->resultObject().value<RecordList>();
    // An answer that holds no conversion keeps the line as it was.
    const Record converted = answer.recordAt(0);
    if (converted.isNull())
        return;
    m_localCurr = converted;
    emit localCurrChanged();
}

void ShoppingCartViewModel::currencyFailed()
{
    // No alert is shown, and the earlier conversion and its visibility stay as they were.
    endLoad();
}

void ShoppingCartViewModel::avabilityAnswered()
{
    // An answer that arrives when no edit is pending must not push a booking step.
    if (!m_editing.isHeld())
        return;
    m_editing.release();
    CartItem copy(m_selectedBook);
    m_selectedBook = Record();
    // The copy is dropped, as for a load that failed outright: the item in
    // the cart was never touched.
    copy.setAvability(StepAnswer::records(m_getAvability));
    // The step receives the copy's record with the new availability. m_selectedBook is already
    // empty by now, so selectedBook() gives a null record once the step is open.
    m_navigator->pushView(ScreenNames::BookingStep2View, QVariant::fromValue(copy.record()));
}

void ShoppingCartViewModel::avabilityFailed()
{
    // Fault and cancel both lead here. If one request gives both, the second finds the token
    // released and the traveller is not told twice.
    if (!m_editing.isHeld())
        return;
    m_editing.release();
    m_selectedBook = Record();
    StepAnswer::tellIfUnreadable(m_popUps, m_getAvability);
}

void ShoppingCartViewModel::endLoad()
{
    // Ends the conversion's busy state alone; an edit waiting for availability holds its own token
    // and is not affected.
    m_loading.release();
}
