// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QDateTime>
#include <QString>

// Where the booking record gets what is new each time it is written: the
// identifiers, the random digits of the booking number and the moment of
// writing. Tests hand in fixed values to reproduce a record exactly.
class CartSenderSource
{
public:
    virtual ~CartSenderSource() = default;

    // 36 characters: 32 upper-case hexadecimal digits in groups of 8, 4, 4,
    // 4 and 12 joined by hyphens.
    virtual QString uniqueIdentifier() = 0;
    // One decimal digit, 0 to 9, each equally likely.
    virtual int randomDigit() = 0;
    // The device's local date and time.
    virtual QDateTime now() = 0;
};

// The device's own: QUuid, the system's pseudo-random source and its clock.
class SystemCartSenderSource : public CartSenderSource
{
public:
    QString uniqueIdentifier() override;
    int randomDigit() override;
    QDateTime now() override;
};
