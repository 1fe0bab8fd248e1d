// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QString>
#include <QStringList>

// One passenger category of a party as the price question needs it: the
// adults travel as one group, children and infants one by one with an age.
struct PriceGroup
{
    QString code;    // "A", "C" or "I"
    int count = 0;   // persons in the group
    QStringList age; // for "C" and "I": each person's age, in order
};
