// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QString>

// Prices added as the decimals they are written in. Added as binary
// fractions, 0.1 + 0.2 is 0.30000000000000004: the booking would be sent a
// total that is not the one the cart showed, and three prices of 33.33 would
// not make 99.99. Each amount is taken to the nearest millionth, finer than
// the minor unit of any currency, and the millionths are added as whole
// numbers, so the sum is exact.
class DecimalSum
{
public:
    // Amounts beyond a million million millions, and amounts that are not
    // finite, make the sum not a number: no price is that, and a sum that
    // dropped one would under-charge.
    DecimalSum &add(double amount);

    // The shortest decimal text of the sum: "0.3", "400.5", "1500000", "-2".
    QString text() const;
    // The sum as a number: the double read back from text(), so that its own
    // shortest form is that text again.
    double value() const;

private:
    __int128 m_millionths = 0;
    bool m_valid = true;
};
