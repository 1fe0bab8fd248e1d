// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

// A recorded position log as a receiver writes it, for the tests that replay
// one through Qt's nmea plugin: a fix a second at one place, each as a GGA
// and an RMC sentence with their checksums.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cmath>

namespace NmeaLog {

// "ddmm.mmmm,N" or "dddmm.mmmm,E": degrees and decimal minutes, then the side.
inline QByteArray angle(double degrees, int degreeDigits, char positive, char negative)
{
    const double value = std::abs(degrees);
    const int whole = int(value);
    const QByteArray text = QByteArray::number(whole).rightJustified(degreeDigits, '0')
        + QByteArray::number((value - whole) * 60, 'f', 4).rightJustified(7, '0');
    return text + ',' + (degrees < 0 ? negative : positive);
}

inline QByteArray sentence(const QByteArray &body)
{
    char sum = 0;
    for (const char c : body)
        sum ^= c;
    return '$' + body + '*' + QByteArray::number(uchar(sum), 16).toUpper().rightJustified(2, '0') + "\r\n";
}

inline QByteArray fixesAt(double latitude, double longitude, int fixes)
{
    const QByteArray where = angle(latitude, 2, 'N', 'S') + ',' + angle(longitude, 3, 'E', 'W');
    QByteArray log;
    for (int second = 0; second < fixes; ++second) {
        const QByteArray time = "1015" + QByteArray::number(second).rightJustified(2, '0') + ".00";
        log += sentence("GPGGA," + time + ',' + where + ",1,09,0.8,12.0,M,-18.2,M,,");
        log += sentence("GPRMC," + time + ",A," + where + ",0.0,0.0,140327,,,A");
    }
    return log;
}

// Such a log written to a file; false when it could not be.
inline bool write(const QString &path, double latitude, double longitude, int fixes)
{
    QFile log(path);
    return log.open(QIODevice::WriteOnly) && log.write(fixesAt(latitude, longitude, fixes)) > 0;
}

} // namespace NmeaLog
