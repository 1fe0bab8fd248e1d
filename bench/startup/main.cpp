// Measures the time from process start to the first frame and to the first
// frame that shows the News screen, and the peak memory by then, of the app
// and of a bare window (ready at its first frame), in alternation.
//   startup [runs]           prints the medians and the ratios
//   startup --child app|bare one measured start (used by the runs above)

#include "app/Launcher.h"
#include "StartupProbe.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/QQmlExtensionPlugin>
#include <algorithm>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(WayfinchPlugin)

namespace {
struct Sample
{
    double firstFrameMs = 0;
    double readyMs = 0;
    double peakMb = 0;
};

bool showsItem(const QQuickItem *item, const QString &name)
{
    if (!item->isVisible())
        return false;
    if (item->objectName() == name)
        return true;
    const QList<QQuickItem *> children = item->childItems();
    return std::any_of(children.cbegin(), children.cend(),
                       [&name](const QQuickItem *child) { return showsItem(child, name); });
}

int runChild(int argc, char *argv[], const QByteArray &which)
{
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Wayfinch"));
    QQuickStyle::setStyle(QStringLiteral("Material"));

    if (which == "app") {
        Launcher launcher;
        if (!launcher.start())
            return 1;
        QQuickWindow *window = launcher.window();
        new StartupProbe(window, [window] { return showsItem(window->contentItem(), QStringLiteral("NewsView")); });
        return QGuiApplication::exec();
    }
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/WayfinchBench/BareWindow.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    new StartupProbe(qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst()), [] { return true; });
    return QGuiApplication::exec();
}

// Reads one "<name> <peak kB>" line of the child; returns the peak in MB, or
// a negative number when the child ended or wrote something else.
double readReport(QProcess &child, const char *name)
{
    while (!child.canReadLine() && child.waitForReadyRead(30000)) {
    }
    const QList<QByteArray> fields = child.readLine().trimmed().split(' ');
    if (fields.size() != 2 || fields.at(0) != name)
        return -1;
    return fields.at(1).toDouble() / 1024.0;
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
    const bool framed = readReport(child, StartupProbe::FRAME_LINE) >= 0;
    sample->firstFrameMs = double(clock.nsecsElapsed()) / 1e6;
    sample->peakMb = readReport(child, StartupProbe::READY_LINE);
    sample->readyMs = double(clock.nsecsElapsed()) / 1e6;
    child.waitForFinished(10000);
    return framed && sample->peakMb >= 0;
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

    QList<double> appTimes, appReady, appMemory, bareTimes, bareReady, bareMemory;
    for (int run = 0; run < runs; ++run) {
        for (const QString &which : {QStringLiteral("bare"), QStringLiteral("app")}) {
            QTemporaryDir dataHome;
            Sample sample;
            if (!measure(program, which, dataHome.path(), &sample)) {
                std::fprintf(stderr, "the %s run %d did not report its frames\n", qPrintable(which), run + 1);
                return 1;
            }
            (which == QLatin1String("app") ? appTimes : bareTimes) << sample.firstFrameMs;
            (which == QLatin1String("app") ? appReady : bareReady) << sample.readyMs;
            (which == QLatin1String("app") ? appMemory : bareMemory) << sample.peakMb;
        }
    }

    const double appTime = median(appTimes), bareTime = median(bareTimes);
    const double appNews = median(appReady), bareNews = median(bareReady);
    const double appPeak = median(appMemory), barePeak = median(bareMemory);
    std::printf("platform: %s, %d runs each (medians)\n", qPrintable(qEnvironmentVariable("QT_QPA_PLATFORM", "default")),
                runs);
    std::printf("%-12s %12s %14s %14s\n", "", "first frame", "News shown", "peak memory");
    std::printf("%-12s %9.1f ms %11.1f ms %11.1f MB\n", "bare window", bareTime, bareNews, barePeak);
    std::printf("%-12s %9.1f ms %11.1f ms %11.1f MB\n", "Wayfinch", appTime, appNews, appPeak);
    std::printf("%-12s %11.2fx %13.2fx %13.2fx   (goal: first frame 1.30x, memory 1.50x at most)\n", "ratio",
                appTime / bareTime, appNews / bareNews, appPeak / barePeak);
    return 0;
}
