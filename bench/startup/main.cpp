// Measures the time from process start to the first frame, and the peak
// memory at that frame, of the app and of a bare window, in alternation.
//   startup [runs]           prints the medians and the ratios
//   startup --child app|bare one measured start (used by the runs above)

#include "Launcher.h"
#include "StartupProbe.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/QQmlExtensionPlugin>
#include <algorithm>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(WayfinchPlugin)

namespace {
struct Sample
{
    double milliseconds = 0;
    double peakMb = 0;
};

int runChild(int argc, char *argv[], const QByteArray &which)
{
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Wayfinch"));
    QQuickStyle::setStyle(QStringLiteral("Material"));

    if (which == "app") {
        Launcher launcher;
        if (!launcher.start())
            return 1;
        new StartupProbe(launcher.window());
        return QGuiApplication::exec();
    }
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/WayfinchBench/BareWindow.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    new StartupProbe(qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst()));
    return QGuiApplication::exec();
}

bool measure(const QString &program, const QString &which, const QString &dataHome, Sample *sample)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A store of its own, so every run starts as a first run.
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dataHome);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);

    QElapsedTimer clock;
    clock.start();
    child.start(program, {QStringLiteral("--child"), which});
    QByteArray line;
    while (!line.contains('\n') && child.waitForReadyRead(30000))
        line += child.readAll();
    sample->milliseconds = double(clock.nsecsElapsed()) / 1e6;
    child.waitForFinished(10000);

    const QList<QByteArray> fields = line.trimmed().split(' ');
    if (fields.size() != 2 || fields.at(0) != StartupProbe::FRAME_LINE)
        return false;
    sample->peakMb = fields.at(1).toDouble() / 1024.0;
    return true;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    return values.size() % 2 ? values.at(middle) : (values.at(middle - 1) + values.at(middle)) / 2;
}
}

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], "--child") == 0)
        return runChild(argc, argv, argv[2]);

    QCoreApplication application(argc, argv);
    const int runs = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 7;
    const QString program = QCoreApplication::applicationFilePath();

    QList<double> appTimes, appMemory, bareTimes, bareMemory;
    for (int run = 0; run < runs; ++run) {
        for (const QString &which : {QStringLiteral("bare"), QStringLiteral("app")}) {
            QTemporaryDir dataHome;
            Sample sample;
            if (!measure(program, which, dataHome.path(), &sample)) {
                std::fprintf(stderr, "the %s run %d did not report a first frame\n", qPrintable(which), run + 1);
                return 1;
            }
            (which == QLatin1String("app") ? appTimes : bareTimes) << sample.milliseconds;
            (which == QLatin1String("app") ? appMemory : bareMemory) << sample.peakMb;
        }
    }

    const double appTime = median(appTimes), bareTime = median(bareTimes);
    const double appPeak = median(appMemory), barePeak = median(bareMemory);
    std::printf("platform: %s, %d runs each (medians)\n", qPrintable(qEnvironmentVariable("QT_QPA_PLATFORM", "default")),
                runs);
    std::printf("%-12s %12s %14s\n", "", "first frame", "peak memory");
    std::printf("%-12s %9.1f ms %11.1f MB\n", "bare window", bareTime, barePeak);
    std::printf("%-12s %9.1f ms %11.1f MB\n", "Wayfinch", appTime, appPeak);
    std::printf("%-12s %11.2fx %13.2fx   (goal: at most 1.30x and 1.50x)\n", "ratio", appTime / bareTime,
                appPeak / barePeak);
    return 0;
}
