// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/booking/BookingScreen.h"

#include "model/ModelLocator.h"
#include "view/base/Navigator.h"
#include "view/base/ScreenNames.h"
#include "vo/CartItem.h"
#include "vo/DataPerson.h"

namespace BookingScreen {

// The returned constant is also what BookingStep2ViewModel compares against to tell an edit from a
// new booking.
QString stateFor(bool editSearch)
{
    return editSearch ? UPDATED_CART : NORMAL;
}

QString storedCurrencyCode(const ModelLocator *model)
{
    // Without a model the code is empty, so callers need no check of their own.
    return model ? model->storedCurrencyCode() : QString();
}

QString displayCurrencyCode(const ModelLocator *model)
{
    return model ? model->selectedCurrency().text(QStringLiteral("code")) : QString();
}

void closeRoad(Navigator *navigator, const CartItem &record)
{
    if (!navigator)
        return;
    // The record's own flag picks the road, the same one that stateFor() is given, so the state
    // and the close control agree.
    if (record.editSearch())
        navigator->popTo(ScreenNames::ShoppingCartView);
    else
        navigator->popToFirstView();
}

} // namespace BookingScreen
