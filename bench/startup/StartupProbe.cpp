#include "StartupProbe.h"

#include <QCoreApplication>
#include <QFile>
#include <QQuickWindow>
#include <QRegularExpression>
#include <cstdio>

namespace {
// VmHWM of /proc/self/status, in kB.
qint64 peakResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    static const QRegularExpression line(QStringLiteral("^VmHWM:\\s+(\\d+)\\s+kB"),
                                         QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toLongLong() : -1;
}

void report(const char *line)
{
    std::printf("%s %lld\n", line, peakResidentKb());
    std::fflush(stdout);
}
}

StartupProbe::StartupProbe(QQuickWindow *window, ReadyCheck isReady)
    : QObject(window)
    , m_isReady(std::move(isReady))
{
    connect(window, &QQuickWindow::frameSwapped, this, &StartupProbe::frameShown);
}

void StartupProbe::frameShown()
{
    if (!m_firstFrameReported) {
        report(FRAME_LINE);
        m_firstFrameReported = true;
    }
    if (m_isReady()) {
        report(READY_LINE);
        disconnect();
        QCoreApplication::exit(0);
    }
}
