// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QList>
#include <QString>

#include <optional>

// Reads the price records of a price request: each "~|" and seven fields,
// every field ended by "|": date, tour, sub-tour ("." for none), group code,
// persons, age, currency.
class PriceRecordReader
{
public:
    struct Record
    {
        QString date;
        QString idxExcur;
        QString idxSub;     // empty for "."
        QString code;       // "A", "C" or "I"
        int count = 0;
        int age = 0;
        QString currency;
    };

    // No value, and the reason in error, when the text is not a sequence of
    // well-formed records.
    static std::optional<QList<Record>> read(const QString &text, QString *error);
};
