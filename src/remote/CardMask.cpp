// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "remote/CardMask.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>

namespace {
// Decides when a field's content must be hidden and how much of it may still show. holdsCardSecret
// looks for an echo mode other than the plain one on an item or the items around it;
// maskedCardSecret rewrites a JSON value, passing each text in it through lastFourDigits.
constexpr int kShownDigits = 4;
// TextInput.Normal: what is typed is shown as it is.
constexpr int kEchoShown = 0;
}

QString lastFourDigits(const QString &cardNumber)
{
    QString digits;
    for (QChar character : cardNumber) {
        if (character.isDigit())
            digits.append(character);
    }
    // Exactly four digits give nothing either, as they would show the number whole: "12 34-56"
    // becomes "3456", "1234" becomes an empty text.
    return digits.size() > kShownDigits ? digits.right(kShownDigits) : QString();
}

bool holdsCardSecret(const QQuickItem *item)
{
    for (; item; item = item->parentItem()) {
        const QVariant echoMode = item->property("echoMode");
        if (echoMode.isValid() && echoMode.toInt() != kEchoShown)
            return true;
    }
    return false;
}

QJsonValue maskedCardSecret(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return lastFourDigits(value.toString());
    case QJsonValue::Array: {
        QJsonArray masked;
        for (const QJsonValue &element : value.toArray())
            masked.append(maskedCardSecret(element));
        return masked;
    }
    case QJsonValue::Object: {
        QJsonObject masked = value.toObject();
        for (auto it = masked.begin(); it != masked.end(); ++it)
            it.value() = maskedCardSecret(it.value());
        return masked;
    }
    default:
        return value;
    }
}
