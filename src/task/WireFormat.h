// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// How dates and numbers are written on the wire to the booking server. All
// patterns use the C locale, whatever language the device shows.
namespace WireFormat {

// "2015-Jan-05": the search period.
QString searchDate(QDate date);
// "3/05/2015": month without a leading zero; availability and surcharges.
QString availabilityDate(QDate date);
// "2015-03-05": price records and the booking record.
QString isoDate(QDate date);
// "2015-03-05 14:07:09", 24-hour clock: the booking record.
QString isoDateTime(const QDateTime &dateTime);

// The server's own date text ("05-Jan-2027": day, English three-letter month
// in exactly that case, four-digit year). Anything else gives an invalid date.
QDate parseServerDate(const QString &tgl);

// Plain decimal text: "2" for 2.0, "1.5" for 1.5, never a digit group
// separator nor an exponent.
QString number(double value);

// A latitude or longitude in degrees: plain decimal text with a point and
// six decimals (about a tenth of a metre), "-8.506900".
QString coordinate(double degrees);

} // namespace WireFormat
