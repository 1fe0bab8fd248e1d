// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "StartupProbe.h"

#include "MachineFigures.h"

#include <QCoreApplication>
#include <QDir>
#include <QQuickWindow>
#include <cstdio>
#include <sys/resource.h>

namespace {
qint64 peakResidentKb()
{
    return processStatusKb(QStringLiteral("VmHWM"));
}

// User and system time of every thread of the process so far.
qint64 cpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval &time) { return qint64(time.tv_sec) * 1000 + time.tv_usec / 1000; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// The shader programs compiled so far, when Mesa logs each shader it
// compiles into the working folder (MESA_GLSL=log): one fragment shader a
// program. -1 when it does not.
int programsCompiled()
{
    if (!qEnvironmentVariable("MESA_GLSL").contains(QLatin1String("log")))
        return -1;
    return int(QDir::current().entryList({QStringLiteral("shader_*.frag")}, QDir::Files).size());
}

void report(const char *line)
{
    std::printf("%s %lld %lld %d\n", line, peakResidentKb(), cpuMs(), programsCompiled());
    std::fflush(stdout);
}
}

StartupProbe::StartupProbe(QQuickWindow *window, ReadyCheck isReady)
    : QObject(window)
    , m_isReady(std::move(isReady))
{
    // What a frame shows is settled when the scene is synchronised, after
    // the animations of that frame: a state reached later is in the next one.
    connect(window, &QQuickWindow::afterAnimating, this, [this] { m_readyInThisFrame = m_isReady(); });
    connect(window, &QQuickWindow::frameSwapped, this, &StartupProbe::frameShown);
}

void StartupProbe::frameShown()
{
    if (!m_firstFrameReported) {
        report(FRAME_LINE);
        m_firstFrameReported = true;
    }
    // Frames swapped before the event loop ends are not content again.
    if (m_readyInThisFrame && !m_contentReported) {
        report(CONTENT_LINE);
        m_contentReported = true;
        QCoreApplication::exit(0);
    }
}
