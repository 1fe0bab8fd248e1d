// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTime>

// An iCalendar file (RFC 5545) of plain events, as calendar programs import
// it: CRLF line ends, lines folded at 75 octets, TEXT values escaped.
namespace IcsCalendar {

struct Event
{
    // Stays the same for the same event, so a second import updates the
    // first instead of adding another.
    QString uid;
    QString summary;
    QDate date;
    // The local time it starts; invalid: an all-day event.
    QTime time;
    QString location;
    QString description;
};

// stamp: when the file is written (DTSTAMP), in any time zone.
QString write(const QList<Event> &events, const QDateTime &stamp);

// A TEXT value: backslash, semicolon, comma and line ends escaped.
QString escapedText(const QString &text);
// A content line folded so that no line is longer than 75 octets of UTF-8,
// never inside a character.
QString folded(const QString &line);

} // namespace IcsCalendar
