// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QByteArray>
#include <QList>

// What one measured run of a list reports to the run that started it, as one
// line: the render thread's time of the frames that moved the list, how many
// frames it drew and synchronised, and how much the memory grew over the fling.
struct FlingResult
{
    double p50Ms = 0;
    double p95Ms = 0;
    double p99Ms = 0;
    double maxMs = 0;
    int movingFrames = 0;
    int drawnFrames = 0;
    int synchronisedFrames = 0;
    double growthMiB = 0;

    static constexpr const char *TAG = "@fling";

    QByteArray line() const;
    // False when line is no result line.
    static bool read(const QByteArray &line, FlingResult *result);

    static double percentile(QList<double> values, double fraction);
    static FlingResult of(const QList<double> &movingMs, int drawn, int synchronised, double growthMiB);
};

// The resident memory of this process, in MiB.
double residentMiB();
