// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "ServerDate.h"

#include <QLocale>

namespace ServerDate {

// Converts dates through QLocale::c(), so month names stay English whatever language the host
// uses. Text that does not fit its pattern gives an invalid QDate and no other sign, so callers
// must test isValid().
QString format(QDate date)
{
    return QLocale::c().toString(date, QStringLiteral("dd-MMM-yyyy"));
}

QDate parseSearchDate(const QString &text)
{
    return QLocale::c().toDate(text, QStringLiteral("yyyy-MMM-d"));
}

QDate parseUsDate(const QString &text)
{
    return QLocale::c().toDate(text, QStringLiteral("M/d/yyyy"));
}

QString formatUsDate(QDate date)
{
    return QLocale::c().toString(date, QStringLiteral("M/dd/yyyy"));
}

QDate parseIsoDate(const QString &text)
{
    return QLocale::c().toDate(text, QStringLiteral("yyyy-MM-dd"));
}

} // namespace ServerDate
