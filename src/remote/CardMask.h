// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QJsonValue>
#include <QString>

class QQuickItem;

// The one way the inspector hides the card's secrets, whichever command
// would show them: the card number as its last four digits, the security
// code not at all.

// The last four digits of a card number; nothing for a number too short to
// keep any digit back (a security code among them).
QString lastFourDigits(const QString &cardNumber);

// A field that hides what is typed into it (the card number, the security
// code), or any part of one: the screens mark their secrets so, and the
// inspector believes them.
bool holdsCardSecret(const QQuickItem *item);

// What a secret field may show of a value read from it: every text as its
// last four digits, inside lists and objects too; numbers and flags (its echo
// mode, its length) as they are.
QJsonValue maskedCardSecret(const QJsonValue &value);
