// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "FlingResult.h"

#include "MachineFigures.h"

#include <QString>

#include <algorithm>

// Turns the frame times of one fling into a summary and carries it between processes as a line of
// text. of fills the figures through percentile, line writes them after TAG, and read takes them
// back in the same order, so a change to the fields has to be made in both.
QByteArray FlingResult::line() const
{
    return QString::asprintf("%s %.3f %.3f %.3f %.3f %d %d %d %.2f", TAG, p50Ms, p95Ms, p99Ms, maxMs, movingFrames,
                             drawnFrames, synchronisedFrames, growthMiB)
        .toLatin1();
}

bool FlingResult::read(const QByteArray &line, FlingResult *result)
{
    // The tag and eight figures make nine fields; with another count or tag, result is left
    // untouched.
    const QList<QByteArray> fields = line.trimmed().split(' ');
    if (fields.size() != 9 || fields.at(0) != TAG)
        return false;
    result->p50Ms = fields.at(1).toDouble();
    result->p95Ms = fields.at(2).toDouble();
    result->p99Ms = fields.at(3).toDouble();
    result->maxMs = fields.at(4).toDouble();
    result->movingFrames = fields.at(5).toInt();
    result->drawnFrames = fields.at(6).toInt();
    result->synchronisedFrames = fields.at(7).toInt();
    result->growthMiB = fields.at(8).toDouble();
    return true;
}

// Takes the list by value, so sorting leaves the caller's order alone.
double FlingResult::percentile(QList<double> values, double fraction)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    // Four values at 0.5 give index 2, the third smallest; at 1.0 index 4 is held to 3, the
    // largest.
    return values.at(qMin(values.size() - 1, qsizetype(fraction * double(values.size()))));
}

FlingResult FlingResult::of(const QList<double> &movingMs, int drawn, int synchronised, double growthMiB)
{
    FlingResult result;
    result.p50Ms = percentile(movingMs, 0.50);
    result.p95Ms = percentile(movingMs, 0.95);
    result.p99Ms = percentile(movingMs, 0.99);
    result.maxMs = percentile(movingMs, 1.0);
    result.movingFrames = int(movingMs.size());
    result.drawnFrames = drawn;
    result.synchronisedFrames = synchronised;
    result.growthMiB = growthMiB;
    return result;
}

double residentMiB()
{
    const qint64 kb = processStatusKb(QStringLiteral("VmRSS"));
    // 51200 kB gives 50 MiB; -1 stands for unknown.
    return kb < 0 ? -1 : double(kb) / 1024.0;
}
