// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QDate>
#include <QString>

// The date texts of the booking interface, all in the C locale.
namespace ServerDate {

// "05-Jan-2027": dates the server hands out (tgl).
QString format(QDate date);
// "2027-Jan-05": the search period.
QDate parseSearchDate(const QString &text);
// "1/05/2027" (a one-digit day is taken too): availability and surcharges.
QDate parseUsDate(const QString &text);
QString formatUsDate(QDate date);
// "2027-01-05": price records and booking records.
QDate parseIsoDate(const QString &text);

} // namespace ServerDate
