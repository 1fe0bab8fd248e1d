// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QDate>
#include <QString>

// What a destination search asks for, in plain values taken from the chosen
// records and the search form.
struct SearchQuery
{
    QString linkSearch;   // the chosen state's `linksearch`, as the server gave it
    QString idxActivity;  // the chosen activity's `idx_activity`; empty or "0" for all
    QString currencyCode; // the stored selected currency's `code`
    QString languageIdx;  // the stored selected language's `idx`
    QString text;         // typed search text
    QString promoCode;    // typed promotion code
    QDate periodStart;    // invalid without a period
    QDate periodEnd;      // invalid without a period
};
