// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QString>

// The credit-card number test of the payment form. The number may hold
// digits, spaces and hyphens (the separators are ignored, anything else
// fails); the digit count and the leading digits must fit the card type; the
// digits must pass the Luhn checksum.
//
//   Visa        starts with 4; 13, 16 or 19 digits
//   MasterCard  starts with 51 to 55 or 2221 to 2720; 16 digits
class CardCheck
{
public:
    enum class Type { Unknown, Visa, MasterCard };

    // "VISA" and "Visa" (what the form shows and what it stores) are Visa,
    // "MASTERCARD" and "MasterCard" are MasterCard, in any case; anything
    // else is Unknown, for which no number is valid.
    static Type typeOf(const QString &cardType);

    static bool isValid(const QString &number, Type type);
    static bool isValid(const QString &number, const QString &cardType);

    // The digits of a number that holds only digits and separators; a null
    // string when it holds anything else.
    static QString digitsOf(const QString &number);
    static bool passesLuhn(const QString &digits);
};
