// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

// Measures the start-up of the app against a bare window (a tab bar and a
// label, the app's size and style) as a traveller meets it: from process
// start to the first frame, and to content, the first frame drawn once the
// first news tile has its picture and the splash is gone; the CPU time and
// the peak memory at content. Each run is a new user (a fresh HOME, its data,
// settings and cache folders included), started twice: the first start
// compiles shaders and fills caches, the second finds them. The app and the
// bare window alternate, run by run.
//   startup [runs]           prints the medians and the ratios
//   startup --child app|bare one measured start (used by the runs above)

#include "MachineFigures.h"
#include "StartupProbe.h"
#include "app/Launcher.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlProperty>
#include <QQuickItem>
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
    double firstFrameMs = 0;
    double contentMs = 0;
    double cpuMs = 0;
    double peakMb = 0;
    // Shader programs compiled by the first frame and by content; -1 when not known.
    int firstFramePrograms = -1;
    int contentPrograms = -1;
};

// One report line of the child: "<name> <peak kB> <cpu ms> <programs>".
struct Report
{
    double peakMb = 0;
    double cpuMs = 0;
    int programs = -1;
};

// The visible item named name in the tree under item, if any.
QQuickItem *findVisible(QQuickItem *item, const QString &name)
{
    if (!item || !item->isVisible())
        return nullptr;
    if (item->objectName() == name)
        return item;
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = findVisible(child, name))
            return found;
    }
    return nullptr;
}

// The News screen shows its first tile with the picture decoded, and no splash covers it.
bool showsContent(QQuickWindow *window)
{
    // The window's own root, which holds the splash and the pop-ups over the screens.
    QQuickItem *root = window->contentItem();
    if (findVisible(root, QStringLiteral("splash")))
        return false;
    QQuickItem *news = findVisible(root, QStringLiteral("NewsView"));
    QQuickItem *picture = news ? findVisible(news, QStringLiteral("img")) : nullptr;
    return picture && QQmlProperty::read(picture, QStringLiteral("status")).toInt() == 1; // Image.Ready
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
        new StartupProbe(window, [window] { return showsContent(window); });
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

// Reads the child's report line called name; false when the child ended or
// wrote something else.
bool readReport(QProcess &child, const char *name, Report *report)
{
    while (!child.canReadLine() && child.waitForReadyRead(30000)) {
    }
    const QList<QByteArray> fields = child.readLine().trimmed().split(' ');
    if (fields.size() != 4 || fields.at(0) != name)
        return false;
    report->peakMb = fields.at(1).toDouble() / 1024.0;
    report->cpuMs = fields.at(2).toDouble();
    report->programs = fields.at(3).toInt();
    return true;
}

// One start of which with that HOME. With shaderLog, Mesa logs every shader
// it compiles into a folder of its own, which the child counts: a run to
// count, not to time.
bool measure(const QString &program, const QString &which, const QString &home, Sample *sample,
             bool shaderLog = false)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A user of its own: data, settings and caches (Qt's pipeline cache and
    // Mesa's shader cache among them) all live under this HOME.
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    environment.remove(QStringLiteral("MESA_SHADER_CACHE_DIR"));
    QTemporaryDir shaders;
    if (shaderLog) {
        environment.insert(QStringLiteral("MESA_GLSL"), QStringLiteral("log"));
        child.setWorkingDirectory(shaders.path());
    } else {
        environment.remove(QStringLiteral("MESA_GLSL"));
    }
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);

    QElapsedTimer clock;
    clock.start();
    child.start(program, {QStringLiteral("--child"), which});
    Report frame, content;
    const bool framed = readReport(child, StartupProbe::FRAME_LINE, &frame);
    sample->firstFrameMs = double(clock.nsecsElapsed()) / 1e6;
    const bool contentShown = readReport(child, StartupProbe::CONTENT_LINE, &content);
    sample->contentMs = double(clock.nsecsElapsed()) / 1e6;
    sample->peakMb = content.peakMb;
    sample->cpuMs = content.cpuMs;
    sample->firstFramePrograms = frame.programs;
    sample->contentPrograms = content.programs;
    child.waitForFinished(10000);
    return framed && contentShown;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    return values.size() % 2 ? values.at(middle) : (values.at(middle - 1) + values.at(middle)) / 2;
}

// Every sample of one program at one start.
struct Series
{
    QList<double> firstFrame, content, cpu, peak;

    void add(const Sample &sample)
    {
        firstFrame << sample.firstFrameMs;
        content << sample.contentMs;
        cpu << sample.cpuMs;
        peak << sample.peakMb;
    }
};

void printStart(const char *start, const Series &bare, const Series &app)
{
    const double bareFrame = median(bare.firstFrame), appFrame = median(app.firstFrame);
    const double bareContent = median(bare.content), appContent = median(app.content);
    const double bareCpu = median(bare.cpu), appCpu = median(app.cpu);
    const double barePeak = median(bare.peak), appPeak = median(app.peak);
    std::printf("%s start\n", start);
    std::printf("  %-12s %12s %12s %12s %12s\n", "", "first frame", "content", "CPU time", "peak memory");
    std::printf("  %-12s %9.0f ms %9.0f ms %9.0f ms %9.1f MiB\n", "bare window", bareFrame, bareContent, bareCpu,
                barePeak);
    std::printf("  %-12s %9.0f ms %9.0f ms %9.0f ms %9.1f MiB\n", "Wayfinch", appFrame, appContent, appCpu, appPeak);
    std::printf("  %-12s %11.2fx %11.2fx %11.2fx %11.2fx\n", "ratio", appFrame / bareFrame, appContent / bareFrame,
                appCpu / bareCpu, appPeak / barePeak);
}
}

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], "--child") == 0)
        return runChild(argc, argv, argv[2]);

    QCoreApplication application(argc, argv);
    const int runs = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 7;
    const QString program = QCoreApplication::applicationFilePath();

    const QByteArray loadBefore = loadAverage();
    Series bareFirst, bareSecond, appFirst, appSecond;
    for (int run = 0; run < runs; ++run) {
        for (const QString &which : {QStringLiteral("bare"), QStringLiteral("app")}) {
            const bool app = which == QLatin1String("app");
            QTemporaryDir home;
            for (int start = 0; start < 2; ++start) {
                Sample sample;
                if (!measure(program, which, home.path(), &sample)) {
                    std::fprintf(stderr, "the %s run %d did not report its frames\n", qPrintable(which), run + 1);
                    return 1;
                }
                (start == 0 ? (app ? appFirst : bareFirst) : (app ? appSecond : bareSecond)).add(sample);
            }
        }
    }

    std::printf("platform: %s, %d runs each (medians); ratios against the bare window's first frame,\n"
                "its CPU time and its peak memory; load average %s before the runs, %s after\n",
                qPrintable(qEnvironmentVariable("QT_QPA_PLATFORM", "default")), runs, loadBefore.constData(),
                loadAverage().constData());
    printStart("first", bareFirst, appFirst);
    printStart("second", bareSecond, appSecond);
    std::printf("goals: content 1.60x (first start) and 1.30x (second start), CPU time 2.00x, peak memory 1.20x\n");

    // A first start of each again, to count the shader programs it compiles.
    std::printf("shader programs compiled on a first start, by the first frame / by content:\n");
    for (const QString &which : {QStringLiteral("bare"), QStringLiteral("app")}) {
        QTemporaryDir home;
        Sample sample;
        if (!measure(program, which, home.path(), &sample, true))
            return 1;
        if (sample.firstFramePrograms < 0)
            std::printf("  %-12s not known (Mesa logs no shaders here)\n", qPrintable(which));
        else
            std::printf("  %-12s %d / %d\n", qPrintable(which == QLatin1String("app") ? QStringLiteral("Wayfinch")
                                                                                      : QStringLiteral("bare window")),
                        sample.firstFramePrograms, sample.contentPrograms);
    }
    return 0;
}
