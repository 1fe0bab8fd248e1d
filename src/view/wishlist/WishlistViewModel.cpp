// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/wishlist/WishlistViewModel.h"

#include "business/WishlistService.h"
#include "model/ModelLocator.h"
#include "view/base/ActiveScreenWatch.h"
#include "view/base/Navigator.h"
#include "view/component/Alert.h"
#include "view/component/RowData.h"
#include "view/component/SearchResultRenderer.h"
#include "vo/CartItem.h"

using namespace Qt::StringLiterals;

// Lists the saved tours as rows and lets the user open or remove one. Activation reads the stored
// list, fills the row model and derives the state from its count. The row actions read the stored
// list again and look their row up in it. The watch calls activate through its signal, so the
// constructor does so itself only while the watch is inactive, before starting it.
WishlistViewModel::WishlistViewModel(ModelLocator *model, WishlistService *wishlist, PopUpManager *popUps,
                                     Navigator *navigator, int position, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_wishlist(wishlist)
    , m_popUps(popUps)
    , m_navigator(navigator)
    , m_watch(new ActiveScreenWatch(navigator, position, this))
{
    connect(m_watch, &ActiveScreenWatch::activated, this, &WishlistViewModel::activate);
    // Listed when made, and again whenever shown; once when both at once.
    if (!m_watch->isActive())
        activate();
    m_watch->start();
}

RecordListModel *WishlistViewModel::listData() const
{
    return m_listData;
}

QString WishlistViewModel::currentState() const
{
    return m_currentState;
}

int WishlistViewModel::selectedIndex() const
{
    return m_selectedIndex;
}

QVariantMap WishlistViewModel::rowOf(const CartItem &entry, const QString &displayCode)
{
    const TourSummary tour = entry.result();
    // A tour saved under another currency keeps the price it was found at;
    // the code beside it says which.
    const QString quoted = tour.record().text(u"curr"_s);
    // With displayCode "USD", a tour whose curr is "EUR" is still labelled EUR; one with an empty
    // curr is labelled USD.
    const QString code = quoted.isEmpty() ? displayCode : quoted;
    return {
        {u"picture"_s, RowData::pictureSource(tour.picx400())},
        {u"nama"_s, tour.nama()},
        {u"departs"_s, SearchResultRenderer::departsText(tour.state())},
        {u"price"_s, SearchResultRenderer::priceText(code, tour.record().text(u"price"_s))},
    };
}

void WishlistViewModel::activate()
{
    // The selection is dropped first, since an old row number need not fit the new list. The state
    // comes last because it reads the row model's count.
    setSelectedIndex(-1);
    m_listData->setList(wishlist());
    updateState();
}

void WishlistViewModel::booking(int row)
{
    const RecordList entries = wishlist();
    // Rows outside the stored list are ignored. The navigator is held by a QPointer, so it tests
    // null once destroyed.
    if (row < 0 || row >= entries.size() || !m_navigator)
        return;
    setSelectedIndex(row);
    m_navigator->pushView(NEXT_SCREEN, QVariant::fromValue(entries.recordAt(row)));
}

void WishlistViewModel::deletedData(int row)
{
    const RecordList entries = wishlist();
    if (row < 0 || row >= entries.size())
        return;
    setSelectedIndex(row);
    // The tour's id is taken before the question is shown. The answer then removes that tour even
    // if the rows have moved in the meantime.
    const QString tour = CartItem(entries.recordAt(row)).result().idxExcur();
    QPointer<WishlistViewModel> self(this);
    Alert::show(m_popUps, REMOVE_QUESTION, QStringLiteral(QT_TRANSLATE_NOOP("Alert", "Confirmation")), Alert::OK | Alert::CANCEL,
                [self, tour](unsigned pressed) {
                    // The captured QPointer is null if the view model is gone by the time the
                    // answer comes. Any answer but OK removes nothing and leaves the row selected.
                    if (!self || pressed != Alert::OK)
                        return;
                    self->m_wishlist->remove(tour);
                    self->setSelectedIndex(-1);
                    // Only the removed rows leave; the others stay as drawn.
                    self->m_listData->sync(self->wishlist());
                    self->updateState();
                });
}

void WishlistViewModel::backClick()
{
    if (m_navigator)
        m_navigator->popView();
}

RecordListModel *WishlistViewModel::makeListData()
{
    // This runs as the initializer of m_listData, which is declared after m_model. The currency
    // code is read inside the lambda, at each conversion, so a row gets the code selected when it
    // is made. Passing this as parent ties the model's lifetime to the view model.
    return new RecordListModel({"picture", "nama", "departs", "price"},
                               [this](const Record &item) {
                                   CartItem entry(item);
                                   // Opened from here, an entry is a tour to look at, never a
                                   // cart item under change.
                                   entry.setEditSearch(false);
                                   return rowOf(entry, m_model->selectedCurrency().text(u"code"_s));
                               },
                               this);
}

RecordList WishlistViewModel::wishlist() const
{
    return m_wishlist->items();
}

void WishlistViewModel::setSelectedIndex(int index)
{
    if (m_selectedIndex == index)
        return;
    m_selectedIndex = index;
    emit selectedIndexChanged();
}

void WishlistViewModel::updateState()
{
    // Call this after each change of the row model. The state starts as NO_DATA, so a first
    // activation with an empty list emits no signal.
    const QString state = m_listData->count() == 0 ? NO_DATA : DEFAULT_STATE;
    if (m_currentState == state)
        return;
    m_currentState = state;
    emit currentStateChanged();
}
