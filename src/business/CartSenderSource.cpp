// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "business/CartSenderSource.h"

#include <QRandomGenerator>
#include <QUuid>

// Supplies the live values for a booking record from Qt's UUID, random and clock functions.
QString SystemCartSenderSource::uniqueIdentifier()
{
    // Qt writes the hexadecimal digits in lower case, hence toUpper.
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

int SystemCartSenderSource::randomDigit()
{
    // The bound is exclusive, so the result is 0 to 9.
    return int(QRandomGenerator::global()->bounded(10));
}

QDateTime SystemCartSenderSource::now()
{
    return QDateTime::currentDateTime();
}
