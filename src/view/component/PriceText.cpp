// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/component/PriceText.h"

#include <QLocale>

#include <cmath>

namespace PriceText {

QString amount(double value)
{
    // Rounding to cents first lets the test below judge the amount as shown: 64.999 becomes 6500
    // cents and reads "65", not "65.00".
    const double cents = std::round(value * 100.0);
    const bool whole = std::fmod(cents, 100.0) == 0.0;
    return QLocale().toString(cents / 100.0, 'f', whole ? 0 : 2);
}

QString withCurrency(const QString &currencyCode, double value)
{
    return currencyCode + u' ' + amount(value);
}

} // namespace PriceText
