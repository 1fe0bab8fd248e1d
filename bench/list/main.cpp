// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

// Flings through a long list of search results as a traveller's thumb does,
// and a bare list of rows of the same size beside it, in alternating runs of
// their own processes, so the machine's noise falls on both; prints each
// run's figures and the app / bare ratios.
//
// The app's run draws the real shell over the demo server, with the next
// pages coming over a connection of a given round trip (a latency-adding
// relay in front of the server), and reports
//   - the render thread's time of every frame that moved the list (p50, p95,
//     p99), and how many frames it drew and synchronised,
//   - how long the list waited at its end for its next page, each time,
//   - the memory by rows loaded, and after scrolling back and forth,
//   - the pictures downloaded in each pass, and how many of them had been
//     downloaded before.
// The list moves once for every frame that showed its last move. The demo
// server answers every search page with a page of its own rows, each with a
// picture address of its own, up to the number of results asked.
//   listbench [results] [round trip ms] [picture memory MiB] [runs]   (5000, 40, 24, 3)
//   listbench --child app|bare ...                                    one measured run
// Run it as the app is run: QT_QPA_PLATFORM=offscreen, or under xvfb-run.

#include "AppListRun.h"
#include "BareListRun.h"
#include "FlingResult.h"
#include "MachineFigures.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickStyle>
#include <QtQml/QQmlExtensionPlugin>

#include <algorithm>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(WayfinchPlugin)

namespace {
struct Options
{
    int results = 5000;
    int roundTripMs = 40;
    int pictureMiB = 24;
    int runs = 3;
};

Options optionsFrom(const QStringList &arguments)
{
    Options options;
    const auto number = [&arguments](int at, int fallback) {
        return arguments.size() > at ? arguments.at(at).toInt() : fallback;
    };
    options.results = qMax(50, number(0, options.results));
    options.roundTripMs = qMax(0, number(1, options.roundTripMs));
    options.pictureMiB = qMax(1, number(2, options.pictureMiB));
    options.runs = qMax(1, number(3, options.runs));
    return options;
}

double median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    return values.size() % 2 ? values.at(middle) : (values.at(middle - 1) + values.at(middle)) / 2;
}

// One measured run in a process of its own; its report is passed on, its
// result line read.
bool measure(const QString &which, const QStringList &arguments, FlingResult *result)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), QStringList{QStringLiteral("--child"), which} + arguments);
    bool read = false;
    while (child.waitForReadyRead(900000) || child.canReadLine()) {
        while (child.canReadLine()) {
            const QByteArray line = child.readLine();
            if (FlingResult::read(line, result))
                read = true;
            else
                std::printf("    %s", line.constData());
        }
    }
    child.waitForFinished(30000);
    return read && child.exitCode() == 0;
}

void printResult(const char *name, const FlingResult &result)
{
    std::printf("  %-9s p50 %5.2f ms  p95 %5.2f ms  p99 %5.2f ms  max %5.1f ms  (%d moving frames; %d drawn, %d "
                "synchronised)  memory +%.1f MiB\n",
                name, result.p50Ms, result.p95Ms, result.p99Ms, result.maxMs, result.movingFrames, result.drawnFrames,
                result.synchronisedFrames, result.growthMiB);
}

int runAlternating(const Options &options, const QStringList &arguments)
{
    std::printf("%d results, %d runs each, alternating; render-thread time of the frames that moved the list\n",
                options.results, options.runs);
    QList<double> p50Ratios, p99Ratios, appGrowth, bareGrowth;
    for (int run = 1; run <= options.runs; ++run) {
        FlingResult bare, app;
        std::printf("\nrun %d (load average %s)\n", run, loadAverage().constData());
        if (!measure(QStringLiteral("bare"), arguments, &bare) || !measure(QStringLiteral("app"), arguments, &app)) {
            std::fprintf(stderr, "run %d did not report its frames\n", run);
            return 1;
        }
        printResult("bare list", bare);
        printResult("Wayfinch", app);
        std::printf("  ratio     p50 %.2fx  p99 %.2fx   (load average now %s)\n", app.p50Ms / bare.p50Ms,
                    app.p99Ms / bare.p99Ms, loadAverage().constData());
        p50Ratios << app.p50Ms / bare.p50Ms;
        p99Ratios << app.p99Ms / bare.p99Ms;
        appGrowth << app.growthMiB;
        bareGrowth << bare.growthMiB;
    }
    std::printf("\nmedian of %d runs: ratio p50 %.2fx, p99 %.2fx (goals 1.5x, 2x); memory over the fling "
                "Wayfinch +%.1f MiB, bare +%.1f MiB (goal: the picture budget + 10, +%d)\n",
                options.runs, median(p50Ratios), median(p99Ratios), median(appGrowth), median(bareGrowth),
                options.pictureMiB + 10);
    return 0;
}
}

int main(int argc, char *argv[])
{
    if (argc >= 3 && qstrcmp(argv[1], "--child") == 0) {
        // Frames follow each other as soon as one is asked for, so the time
        // between two is the time one takes.
        qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
        QGuiApplication application(argc, argv);
        QQuickStyle::setStyle(QStringLiteral("Material"));
        const Options options = optionsFrom(QCoreApplication::arguments().mid(3));
        if (qstrcmp(argv[2], "bare") == 0)
            return runBareList(options.results);
        return runAppList(options.results, options.roundTripMs, options.pictureMiB * qint64(1024 * 1024));
    }
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    return runAlternating(optionsFrom(arguments), arguments);
}
