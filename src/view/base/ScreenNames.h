// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QString>

// The class name of every screen, as navigators push them. A screen names
// the next one from here rather than from that screen's own folder, so the
// screens' folders stay apart; the screen registry maps each to its drawing.
namespace ScreenNames {
inline const QString NewsView = QStringLiteral("NewsView");
inline const QString NearMeView = QStringLiteral("NearMeView");
inline const QString SearchView = QStringLiteral("SearchView");
inline const QString ShoppingCartView = QStringLiteral("ShoppingCartView");
inline const QString MoreView = QStringLiteral("MoreView");
inline const QString SearchResult = QStringLiteral("SearchResult");
inline const QString SearchDetailView = QStringLiteral("SearchDetailView");
inline const QString BookingStep2View = QStringLiteral("BookingStep2View");
inline const QString BookingView = QStringLiteral("BookingView");
inline const QString BookingStep3View = QStringLiteral("BookingStep3View");
inline const QString BookingFormView = QStringLiteral("BookingFormView");
inline const QString PaymentView = QStringLiteral("PaymentView");
inline const QString ConfirmationView = QStringLiteral("ConfirmationView");
inline const QString CheckBookingView = QStringLiteral("CheckBookingView");
inline const QString ConfirmationBookingView = QStringLiteral("ConfirmationBookingView");
inline const QString WishlistView = QStringLiteral("WishlistView");
inline const QString ContactUsView = QStringLiteral("ContactUsView");
inline const QString PostReviewView = QStringLiteral("PostReviewView");
} // namespace ScreenNames
