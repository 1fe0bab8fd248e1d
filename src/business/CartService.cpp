// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "business/CartService.h"

#include "business/StoredRecord.h"
#include "model/ModelLocator.h"
#include "vo/CartItem.h"
#include "vo/DataPerson.h"

// Puts the cart's rules on top of the stored record and keeps no items itself, only the count it
// last announced. Each operation asks StoredRecord for the person anew, since there may be none.
// News comes back through StoredRecord's signals: storedCartChanged compares counts and emits
// updateCart if they differ, and an open Step holds that comparison back.
CartService::CartService(ModelLocator *model, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_stored(new StoredRecord(model, this))
{
    connect(m_stored, &StoredRecord::cartChanged, this, &CartService::storedCartChanged);
    // A field written into a stored item is told only as a change of the record.
    connect(m_stored, &StoredRecord::changed, this, &CartService::changed);
    // Takes over the count of a cart that is already stored, so that only later differences are
    // announced.
    storedCartChanged();
}

RecordList CartService::items() const
{
    const DataPerson *stored = person();
    return stored ? stored->myCartData() : RecordList::create();
}

int CartService::count() const
{
    return int(items().size());
}

bool CartService::isEmpty() const
{
    return items().isEmpty();
}

bool CartService::contains(const Record &item) const
{
    return items().indexOf(item) >= 0;
}

bool CartService::add(const Record &item)
{
    DataPerson *stored = person();
    if (!stored)
        return false;
    // Cleared before the lookup, so an item already stored loses its direct mark too and then only
    // needs saving.
    CartItem(item).setDirectBooking(false);
    if (contains(item))
        stored->notifyChanged();
    else
        stored->addCartItem(item);
    return true;
}

bool CartService::bookNow(const Record &item)
{
    DataPerson *stored = person();
    if (!stored)
        return false;
    // Opened before the removal: replacing one direct item by another takes the count from 1 to 0
    // and back to 1, which is then no news. The early return below also closes it, and the
    // removals are told.
    const Step step(this);
    stored->removeDirectBookings();
    if (!stored->myCartData().isEmpty())
        return false;
    // Marked only after the refusal above, so a refused item keeps the mark it had.
    CartItem(item).setDirectBooking(true);
    stored->addCartItem(item);
    return true;
}

bool CartService::removeAt(int index)
{
    DataPerson *stored = person();
    return stored && stored->removeCartItemAt(index);
}

void CartService::empty()
{
    if (DataPerson *stored = person())
        stored->clearCart();
}

void CartService::removeDirectBookings()
{
    if (DataPerson *stored = person())
        stored->removeDirectBookings();
}

void CartService::itemChanged(const Record &item)
{
    if (DataPerson *stored = person(); stored && contains(item))
        stored->notifyChanged();
}

Record CartService::beginEdit(int index)
{
    return m_model->cartEdit().begin(person(), index);
}

CartEdit::Outcome CartService::writeBack(const Record &copy)
{
    return m_model->cartEdit().writeBack(person(), copy);
}

DataPerson *CartService::person() const
{
    return m_stored->person();
}

void CartService::storedCartChanged()
{
    if (m_openSteps > 0)
        return;
    const int now = count();
    if (now == m_toldCount)
        return;
    // Kept before the signal goes out, so that a slot changing the cart again is compared with the
    // new count.
    m_toldCount = now;
    emit updateCart();
}

CartService::Step::Step(CartService *cart)
    : m_cart(cart)
{
    ++m_cart->m_openSteps;
}

CartService::Step::~Step()
{
    // With nested steps only the outermost one makes the comparison that was held back.
    if (--m_cart->m_openSteps == 0)
        m_cart->storedCartChanged();
}
