// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "business/CardCheck.h"

// Decides by calculation alone whether a typed card number fits its card type. The type text
// becomes a Type, the number is reduced to bare digits, then prefix and length are tested for that
// type, and the Luhn checksum comes last. The methods share no state and work from their arguments
// only.
CardCheck::Type CardCheck::typeOf(const QString &cardType)
{
    if (cardType.compare(QLatin1String("visa"), Qt::CaseInsensitive) == 0)
        return Type::Visa;
    if (cardType.compare(QLatin1String("mastercard"), Qt::CaseInsensitive) == 0)
        return Type::MasterCard;
    return Type::Unknown;
}

bool CardCheck::isValid(const QString &number, const QString &cardType)
{
    return isValid(number, typeOf(cardType));
}

bool CardCheck::isValid(const QString &number, Type type)
{
    // An empty input, separators alone and a foreign character all come back empty, so one test
    // refuses all three.
    const QString digits = digitsOf(number);
    if (digits.isEmpty())
        return false;
    switch (type) {
    case Type::Visa:
        if (!digits.startsWith(u'4') || (digits.size() != 13 && digits.size() != 16 && digits.size() != 19))
            return false;
        break;
    case Type::MasterCard: {
        if (digits.size() != 16)
            return false;
        const int two = digits.left(2).toInt();
        // Two digits settle 51 to 55, but the other range needs four: 22 alone would also let in
        // 2200, which lies below 2221.
        const int four = digits.left(4).toInt();
        if (!(two >= 51 && two <= 55) && !(four >= 2221 && four <= 2720))
            return false;
        break;
    }
    case Type::Unknown:
        return false;
    }
    return passesLuhn(digits);
}

QString CardCheck::digitsOf(const QString &number)
{
    QString digits;
    for (QChar c : number) {
        // Compared with the ASCII range on purpose: QChar::isDigit also accepts digits of other
        // scripts, which passesLuhn could not turn into values by subtracting '0'.
        if (c >= u'0' && c <= u'9')
            digits += c;
        else if (c != u' ' && c != u'-')
            return {};
    }
    return digits;
}

bool CardCheck::passesLuhn(const QString &digits)
{
    if (digits.isEmpty())
        return false;
    int sum = 0;
    bool doubled = false;
    // Runs from the right because the doubling is counted from the last digit, which stays single
    // whatever the length. For "18" that gives 8 + 1 * 2 = 10, which passes.
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        const QChar c = digits.at(i);
        if (c < u'0' || c > u'9')
            return false;
        int digit = c.unicode() - u'0';
        if (doubled) {
            digit *= 2;
            // Taking 9 off equals adding the two digits of the product: 7 doubled is 14, and 14 -
            // 9 = 5 = 1 + 4.
            if (digit > 9)
                digit -= 9;
        }
        sum += digit;
        doubled = !doubled;
    }
    return sum % 10 == 0;
}
