// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "business/IcsCalendar.h"

using namespace Qt::StringLiterals;

namespace IcsCalendar {

namespace {

constexpr int kMaxLineOctets = 75;
const QString kLineEnd = u"\r\n"_s;

QString property(const QString &name, const QString &value)
{
    return folded(name + u':' + value) + kLineEnd;
}

QString eventText(const Event &event, const QString &stamp)
{
    QString text = u"BEGIN:VEVENT"_s + kLineEnd;
    text += property(u"UID"_s, escapedText(event.uid));
    text += property(u"DTSTAMP"_s, stamp);
    if (event.time.isValid()) {
        // A floating time: the pickup is at that hour wherever the tour is,
        // whatever zone the traveller's device is in while planning.
        text += property(u"DTSTART"_s, QDateTime(event.date, event.time).toString(u"yyyyMMdd'T'HHmmss"_s));
    } else {
        text += property(u"DTSTART;VALUE=DATE"_s, event.date.toString(u"yyyyMMdd"_s));
        text += property(u"DTEND;VALUE=DATE"_s, event.date.addDays(1).toString(u"yyyyMMdd"_s));
    }
    text += property(u"SUMMARY"_s, escapedText(event.summary));
    if (!event.location.isEmpty())
        text += property(u"LOCATION"_s, escapedText(event.location));
    if (!event.description.isEmpty())
        text += property(u"DESCRIPTION"_s, escapedText(event.description));
    text += u"END:VEVENT"_s + kLineEnd;
    return text;
}

} // namespace

QString write(const QList<Event> &events, const QDateTime &stamp)
{
    const QString stampText = stamp.toUTC().toString(u"yyyyMMdd'T'HHmmss'Z'"_s);
    QString text = u"BEGIN:VCALENDAR"_s + kLineEnd;
    text += property(u"VERSION"_s, u"2.0"_s);
    text += property(u"PRODID"_s, u"-//Wayfinch//Bookings//EN"_s);
    text += property(u"CALSCALE"_s, u"GREGORIAN"_s);
    for (const Event &event : events)
        text += eventText(event, stampText);
    text += u"END:VCALENDAR"_s + kLineEnd;
    return text;
}

QString escapedText(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\\' || c == u';' || c == u',') {
            escaped += u'\\';
            escaped += c;
        } else if (c == u'\r') {
            if (i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            escaped += u"\\n"_s;
        } else if (c == u'\n') {
            escaped += u"\\n"_s;
        } else if (c.category() == QChar::Other_Control) {
            // Controls other than line ends may not stand in a TEXT value.
            escaped += u' ';
        } else {
            escaped += c;
        }
    }
    return escaped;
}

QString folded(const QString &line)
{
    QString result;
    int octets = 0;
    int i = 0;
    while (i < line.size()) {
        // A surrogate pair is one character and is never split.
        const int length = line.at(i).isHighSurrogate() && i + 1 < line.size() ? 2 : 1;
        const QString character = line.mid(i, length);
        const int size = int(character.toUtf8().size());
        if (octets + size > kMaxLineOctets) {
            result += kLineEnd + u' ';
            // The space that starts a continuation line counts.
            octets = 1;
        }
        result += character;
        octets += size;
        i += length;
    }
    return result;
}

} // namespace IcsCalendar
