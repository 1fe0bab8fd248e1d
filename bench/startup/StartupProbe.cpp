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
}

StartupProbe::StartupProbe(QQuickWindow *window)
    : QObject(window)
{
    connect(window, &QQuickWindow::frameSwapped, this, &StartupProbe::reportAndQuit, Qt::SingleShotConnection);
}

void StartupProbe::reportAndQuit()
{
    std::printf("%s %lld\n", FRAME_LINE, peakResidentKb());
    std::fflush(stdout);
    QCoreApplication::exit(0);
}
