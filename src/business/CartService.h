// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "model/CartEdit.h"
#include "vo/Record.h"
#include "vo/RecordList.h"

#include <QObject>

class DataPerson;
class ModelLocator;
class StoredRecord;

// The traveller's cart and its rules, for every screen alike: what add to
// cart and book now store, how the cart is emptied, how an item under edit
// goes back. The stored record stays the one truth: the service listens to
// its cart, so whatever changes it (a screen, a checkout, a restored record)
// is told the same way, and no screen has to remember to tell anyone.
class CartService : public QObject
{
    Q_OBJECT

public:
    explicit CartService(ModelLocator *model, QObject *parent = nullptr);

    // The stored cart; an empty list while there is no stored record.
    RecordList items() const;
    int count() const;
    bool isEmpty() const;
    bool contains(const Record &item) const;

    // Add to cart. An item book now stored already (back from the guest
    // form) becomes a cart item where it stands, not a twin of itself.
    // False while there is no stored record to keep it in.
    bool add(const Record &item);
    // Book now: earlier book-now items go, and the item is stored as the one
    // booked directly. False when other items remain in the cart: then
    // nothing is stored, since the booking belongs with them.
    bool bookNow(const Record &item);
    bool removeAt(int index);
    // The one way to empty the cart; its list stays the same list, so what
    // holds it sees it empty.
    void empty();
    // After a booking: the items booked directly go.
    void removeDirectBookings();
    // A field of a stored item was changed in place (its total); it is
    // stored again. Items not in the cart are left alone.
    void itemChanged(const Record &item);

    // Editing an item on a copy, and writing the copy back (see CartEdit).
    Record beginEdit(int index);
    CartEdit::Outcome writeBack(const Record &copy);

signals:
    // "updateCart": the number of items changed, whoever changed it.
    void updateCart();
    // Any change to the stored cart, its items' fields included.
    void changed();

private:
    // Holds the count's news while one rule makes several changes, so that
    // the items replaced in one step are told as one change.
    class Step
    {
    public:
        explicit Step(CartService *cart);
        ~Step();

    private:
        CartService *m_cart;
    };

    DataPerson *person() const;
    void storedCartChanged();

    ModelLocator *m_model;
    StoredRecord *m_stored;
    int m_toldCount = 0;
    int m_openSteps = 0;
};
