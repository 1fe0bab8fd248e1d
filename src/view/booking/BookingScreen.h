// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QString>

class CartItem;
class ModelLocator;
class Navigator;

// What the three booking screens share.
namespace BookingScreen {

inline const QString NORMAL = QStringLiteral("normal");
inline const QString UPDATED_CART = QStringLiteral("updatedcart");
inline const QString TITLE = QStringLiteral("BOOKING");

// The state a booking screen takes from its record: "updatedcart" while the
// record is a cart item under edit, else "normal".
QString stateFor(bool editSearch);

// The stored selected currency's code. A first run can reach the booking
// screens before the currency answer has settled the stored choice; the
// model's display currency stands in then.
QString storedCurrencyCode(const ModelLocator *model);
// The display currency's code (the model's selected currency).
QString displayCurrencyCode(const ModelLocator *model);

// The close control of every booking step: a cart item under edit goes back
// to the cart, a new booking to the first screen of its tab (the search
// form, the near-me list, the More screen of the wishlist).
void closeRoad(Navigator *navigator, const CartItem &record);

} // namespace BookingScreen
