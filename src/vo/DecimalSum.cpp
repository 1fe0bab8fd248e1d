// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "vo/DecimalSum.h"

#include <QLocale>

#include <cmath>

namespace {
// Adds amounts as whole millionths in a 128-bit integer and turns the sum back into text or a
// double. One unusable amount marks the sum invalid for good: later calls to add() do nothing,
// text() gives "nan" and value() a NaN.
constexpr double kLargest = 1e18;
constexpr int kPlaces = 6;
}

DecimalSum &DecimalSum::add(double amount)
{
    if (!m_valid)
        return *this;
    if (!std::isfinite(amount) || std::abs(amount) >= kLargest) {
        m_valid = false;
        return *this;
    }
    // The correctly rounded decimal digits of the amount, to the millionth.
    const QString digits = QLocale::c().toString(std::abs(amount), 'f', kPlaces).remove(u'.');
    // With the point removed, 0.1 arrives as "0100000" and becomes 100000. Amounts below 1e18 stay
    // within about 1e24 millionths, far under the 128-bit limit of about 1.7e38.
    __int128 millionths = 0;
    for (const QChar digit : digits)
        millionths = millionths * 10 + (digit.unicode() - u'0');
    m_millionths += amount < 0 ? -millionths : millionths;
    return *this;
}

QString DecimalSum::text() const
{
    if (!m_valid)
        return QStringLiteral("nan");
    // Negated as unsigned, because the lowest signed value has no positive counterpart.
    unsigned __int128 magnitude = m_millionths < 0 ? -static_cast<unsigned __int128>(m_millionths)
                                                   : static_cast<unsigned __int128>(m_millionths);
    QString digits;
    do {
        digits.prepend(QChar(u'0' + int(magnitude % 10)));
        magnitude /= 10;
    } while (magnitude != 0);
    // Padding guarantees a digit before the point: 300000 becomes "0300000", split into "0" and
    // "300000", giving "0.3".
    digits = digits.rightJustified(kPlaces + 1, u'0');
    const QString whole = digits.left(digits.size() - kPlaces);
    QString fraction = digits.right(kPlaces);
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    const QString sign = m_millionths < 0 ? QStringLiteral("-") : QString();
    return fraction.isEmpty() ? sign + whole : sign + whole + u'.' + fraction;
}

double DecimalSum::value() const
{
    if (!m_valid)
        return std::nan("");
    return QLocale::c().toDouble(text());
}
