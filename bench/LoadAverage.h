#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>

// The machine's load average over 1, 5 and 15 minutes, as the kernel gives
// it: the benches run on a shared machine and print it beside their figures.
inline QByteArray loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return "unknown";
    const QList<QByteArray> fields = file.readAll().split(' ');
    return fields.size() >= 3 ? fields.at(0) + ' ' + fields.at(1) + ' ' + fields.at(2) : "unknown";
}
