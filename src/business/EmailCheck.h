// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QString>

// The standard e-mail address shape: exactly one "@"; before it a name of
// letters, digits, the characters !#$%&'*+-/=?^_`{|}~ and dots (no dot at
// either end, no two in a row); after it a domain of at least two labels
// joined by dots, each label letters, digits and hyphens, not starting or
// ending with a hyphen. Blanks and any other character fail.
class EmailCheck
{
public:
    static bool isValid(const QString &address);
};
