// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "task/WireFormat.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace WireFormat {

namespace {

// Turns dates and numbers into text through QLocale::c() and reads one date form back by hand:
// parseServerDate() checks the digits with isDigits() and takes the month from its place in this
// list. The order of the list therefore carries meaning, and it is the only thing the functions
// share.
const QStringList &monthAbbreviations()
{
    static const QStringList months{u"Jan"_s, u"Feb"_s, u"Mar"_s, u"Apr"_s, u"May"_s, u"Jun"_s,
                                    u"Jul"_s, u"Aug"_s, u"Sep"_s, u"Oct"_s, u"Nov"_s, u"Dec"_s};
    return months;
}

// Only ASCII digits pass, where QChar::isDigit() would also let in those of other scripts. Both
// length bounds are inclusive.
bool isDigits(const QString &text, qsizetype minLength, qsizetype maxLength)
{
    if (text.size() < minLength || text.size() > maxLength)
        return false;
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

QString searchDate(QDate date)
{
    return QLocale::c().toString(date, u"yyyy-MMM-dd");
}

QString availabilityDate(QDate date)
{
    return QLocale::c().toString(date, u"M/dd/yyyy");
}

QString isoDate(QDate date)
{
    return QLocale::c().toString(date, u"yyyy-MM-dd");
}

QString isoDateTime(const QDateTime &dateTime)
{
    return QLocale::c().toString(dateTime, u"yyyy-MM-dd HH:mm:ss");
}

QDate parseServerDate(const QString &tgl)
{
    const QStringList parts = tgl.split(u'-');
    // The digit check comes before toInt(), which by itself would accept signs and surrounding
    // blanks.
    if (parts.size() != 3 || !isDigits(parts[0], 1, 2) || !isDigits(parts[2], 4, 4))
        return {};
    const qsizetype month = monthAbbreviations().indexOf(parts[1]);
    if (month < 0)
        return {};
    // "05-Jan-2027" finds index 0 and so month 1. A day its month does not have, as in
    // "31-Feb-2027", makes QDate invalid by itself.
    return QDate(parts[2].toInt(), int(month) + 1, parts[0].toInt());
}

QString number(double value)
{
    // Negative zero would otherwise come out as "-0".
    if (value == 0)
        return u"0"_s;
    return QLocale::c().toString(value, 'f', QLocale::FloatingPointShortest);
}

QString coordinate(double degrees)
{
    // -0.0000001 becomes "-0.000000": without its sign, zeros and point nothing is left, so the
    // sign goes. "-8.506900" leaves "8569" and keeps it.
    const QString text = QLocale::c().toString(degrees, 'f', 6);
    // A degree that rounds to zero from below would otherwise come out as "-0.000000".
    return text.startsWith(u'-') && text.mid(1).remove(u'0').remove(u'.').isEmpty() ? text.mid(1) : text;
}

} // namespace WireFormat
