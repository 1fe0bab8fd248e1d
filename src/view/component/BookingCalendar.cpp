// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/component/BookingCalendar.h"

#include "platform/Platform.h"
#include "task/LogCategories.h"
#include "task/WireFormat.h"

#include <QCryptographicHash>
#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>
#include <QTextDocumentFragment>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// Parsing as HTML decodes entities as well as dropping tags, and simplified() folds line breaks
// and runs of spaces into one space: "<b>City</b><br>Tour" becomes "City Tour".
QString plainText(const QString &markup)
{
    return QTextDocumentFragment::fromHtml(markup).toPlainText().simplified();
}

QTime pickupTimeOf(const QString &text)
{
    const QString trimmed = text.trimmed();
    QTime time = QTime::fromString(trimmed, u"H:mm"_s);
    // "9:05" is read by the first format, "9:05:30" only by this one. Any other text leaves the
    // time invalid, and eventsOf() passes it on like that.
    if (!time.isValid())
        time = QTime::fromString(trimmed, u"H:mm:ss"_s);
    return time;
}

// The reference as part of a file name: it comes from the server, so only
// letters, digits, "-" and "_" of it are used.
QString fileNameOf(const QString &reference)
{
    static const QRegularExpression unsafe(u"[^A-Za-z0-9_-]"_s);
    QString name = reference;
    name.remove(unsafe);
    // "AB/12" becomes "booking-AB12.ics". A reference with no usable character falls back to
    // "booking-tour.ics", and a long one is cut to 64 characters.
    return u"booking-%1.ics"_s.arg(name.isEmpty() ? u"tour"_s : name.left(64));
}

} // namespace

QList<IcsCalendar::Event> BookingCalendar::eventsOf(const KeptBooking &booking)
{
    QList<IcsCalendar::Event> events;
    for (const KeptBooking::Tour &tour : booking.tours()) {
        const QDate date = WireFormat::parseServerDate(tour.date);
        // A tour without a readable date gives no event, so the list can be shorter than the
        // tours, or empty.
        if (!date.isValid())
            continue;
        QStringList description{tr("Booking reference: %1").arg(booking.reference())};
        if (!tour.travellers.isEmpty())
            description << tr("Travellers: %1").arg(tour.travellers);
        events.append({uidOf(booking.reference(), tour), plainText(tour.name), date, pickupTimeOf(tour.pickupTime),
                       plainText(tour.pickup), description.join(u'\n')});
    }
    return events;
}

QString BookingCalendar::uidOf(const QString &reference, const KeptBooking::Tour &tour)
{
    // The key takes the name with its markup and the date as text, so a change to either gives the
    // tour a new identifier.
    const QByteArray tourKey = (tour.name + u'\n' + tour.date).toUtf8();
    const QString tourHash =
        QString::fromLatin1(QCryptographicHash::hash(tourKey, QCryptographicHash::Sha256).toHex().left(16));
    // Both values go into one arg() call because the encoded reference can hold "%2", as in
    // "A%2F1"; a second, chained arg() would take that for its own placeholder.
    return u"%1-%2@wayfinch.example"_s.arg(QString::fromLatin1(QUrl::toPercentEncoding(reference)), tourHash);
}

QString BookingCalendar::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + u"/calendar"_s;
}

QString BookingCalendar::exportTo(const KeptBooking &booking, const QString &folder, Platform *platform)
{
    const QList<IcsCalendar::Event> events = eventsOf(booking);
    // With no events the folder is not even created.
    if (events.isEmpty() || !QDir().mkpath(folder))
        return QString();
    const QString path = QDir(folder).filePath(fileNameOf(booking.reference()));
    // QSaveFile replaces the target only at commit(), so a failed write leaves an earlier export
    // as it was.
    QSaveFile file(path);
    const QByteArray content = IcsCalendar::write(events, QDateTime::currentDateTimeUtc()).toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit()) {
        qCWarning(lcUi).noquote() << "the calendar file" << path << "could not be written:" << file.errorString();
        return QString();
    }
    // The file is opened only after the commit, when it is complete under its final name. platform
    // must not be null here.
    platform->openUrl(QUrl::fromLocalFile(path));
    return path;
}
