// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QString>

// Amounts as travellers read them on the booking screens: digit groups, and
// cents only when there are any ("1,250", "65.03", "3,408,600"). Wire values
// never go through here.
namespace PriceText {

QString amount(double value);
// The display currency's code, one space and the amount: "USD 65.03".
QString withCurrency(const QString &currencyCode, double value);

} // namespace PriceText
