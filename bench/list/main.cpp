// Flings through a long list of search results as a traveller's thumb does,
// with the next pages coming over a connection of a given round trip (a
// latency-adding relay in front of the demo server), and reports
//   - the frame times of the fling (p50, p95, p99),
//   - how long the list waited at its end for its next page, each time,
//   - the memory by rows loaded, and after scrolling back and forth,
//   - the pictures downloaded in each pass, and how many of them had been
//     downloaded before.
// The demo server answers every search page with a page of its own rows,
// each with a picture address of its own, up to the number of results asked.
//   listbench [results] [round trip ms] [picture memory MiB]   (default 5000, 40, 24)
// Run it as the app is run: QT_QPA_PLATFORM=offscreen, or under xvfb-run.

#include "AppRig.h"
#include "BrowseFixture.h"
#include "DrawnShell.h"
#include "LatencyProxy.h"
#include "app/Wayfinch.h"
#include "model/ImageCache.h"
#include "model/ModelLocator.h"
#include "task/NetworkAccess.h"
#include "view/search/result/SearchResultViewModel.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QQuickStyle>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtQml/QQmlExtensionPlugin>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

Q_IMPORT_QML_PLUGIN(WayfinchPlugin)

using namespace Qt::StringLiterals;

namespace {
constexpr int kPageSize = 50;
constexpr int kFlingPxPerFrame = 480;
// The pass back and forth moves slowly enough for the pictures to come.
constexpr int kBrowsePxPerFrame = 60;
constexpr int kBrowseRows = 300;

double residentMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    static const QRegularExpression line(QStringLiteral("^VmRSS:\\s+(\\d+)\\s+kB"),
                                         QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toDouble() / 1024.0 : -1;
}

double percentile(QList<double> values, double fraction)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    return values.at(qMin(values.size() - 1, qsizetype(fraction * double(values.size()))));
}

// The pictures one pass downloaded whole.
struct PicturePass
{
    int downloaded = 0;
    int downloadedBefore = 0;
};

class ListBench : private DrawnShell
{
public:
    ListBench(int results, int roundTripMs, qint64 pictureBytes)
        : m_results(results)
        , m_roundTripMs(roundTripMs)
        , m_pictureBytes(pictureBytes)
    {
    }

    int run()
    {
        if (!bringUp())
            return 1;
        const double startMiB = residentMiB();
        std::printf("%d results, %d per page, round trip %d ms, platform %s\n", m_results, kPageSize, m_roundTripMs,
                    qPrintable(QGuiApplication::platformName()));
        std::printf("memory with the first page shown: %.1f MiB\n", startMiB);

        const PicturePass fling = pass([this] { return flingStep(); });
        std::printf("\nfling down, %d px a frame, %lld frames\n", kFlingPxPerFrame, qint64(m_moveMs.size()));
        std::printf("  frame (render) p50 %.1f ms   p95 %.1f ms   p99 %.1f ms   max %.1f ms   (goal p99 8 ms)\n",
                    percentile(m_frameMs, 0.50), percentile(m_frameMs, 0.95), percentile(m_frameMs, 0.99),
                    percentile(m_frameMs, 1.0));
        std::printf("  move (GUI)     p50 %.1f ms   p95 %.1f ms   p99 %.1f ms   max %.1f ms\n",
                    percentile(m_moveMs, 0.50), percentile(m_moveMs, 0.95), percentile(m_moveMs, 0.99),
                    percentile(m_moveMs, 1.0));
        std::printf("  waits at the end: %lld of %lld pages; median %.0f ms, longest %.0f ms (goal: %d ms)\n",
                    qint64(m_waitsMs.size()), qint64(m_results / kPageSize - 1), percentile(m_waitsMs, 0.5),
                    percentile(m_waitsMs, 1.0), m_roundTripMs + 17);
        for (const auto &[rows, mib] : std::as_const(m_memoryByRows))
            std::printf("  memory at %5d rows: %.1f MiB (+%.1f)\n", rows, mib, mib - startMiB);
        std::printf("  pictures downloaded: %d\n", fling.downloaded);

        m_direction = -1;
        const PicturePass up = pass([this] { return browseStep(); });
        m_direction = 1;
        const PicturePass down = pass([this] { return browseStep(); });
        std::printf("\nthe last %d rows up, then down again, %d px a frame\n", kBrowseRows, kBrowsePxPerFrame);
        std::printf("  pictures downloaded: up %d (%d of them again), down %d (%d of them again)\n", up.downloaded,
                    up.downloadedBefore, down.downloaded, down.downloadedBefore);
        const double endMiB = residentMiB();
        std::printf("  memory after: %.1f MiB (+%.1f over the first page; goal +30)\n", endMiB, endMiB - startMiB);
        std::printf("  decoded pictures held: %.1f MiB of %.1f\n", double(m_rig.model()->imageCache()->bytes()) / 1048576,
                    double(m_rig.model()->imageCache()->maxBytes()) / 1048576);
        closeShell();
        return 0;
    }

private:
    bool bringUp()
    {
        if (!m_rig.startServer())
            return false;
        m_proxy = std::make_unique<LatencyProxy>(m_rig.server().rootUrl().port(), m_roundTripMs / 2);
        if (!m_proxy->listen())
            return false;
        QUrl base = m_rig.server().baseUrl(), root = m_rig.server().rootUrl();
        base.setPort(m_proxy->port());
        root.setPort(m_proxy->port());
        m_rig.settings()->useDemoServer(base.toString(), root.toString());
        if (!m_rig.startApp({.settled = AppRig::Settled::Currency}))
            return false;
        // As the launcher sets up the cache.
        m_rig.model()->imageCache()->setMaxBytes(m_pictureBytes);
        m_rig.model()->imageCache()->useDiskCache(m_pictures.path());
        if (!drawShell(m_rig, Shown::Screens, 30000))
            return false;
        qInstallMessageHandler(nullptr);
        countDownloads();

        m_rig.app()->setSelectedIndex(Wayfinch::SEARCH_TAB);
        const Record real = m_browse.searchHandOn(QStringLiteral("Indonesia"), QStringLiteral("Bali"));
        m_realRows = QJsonDocument::fromJson(BrowseFixture::get(real.text(QStringLiteral("searchUri")) + u'1').toUtf8())
                         .object()
                         .value(QStringLiteral("data"))
                         .toArray();
        if (m_realRows.isEmpty())
            return false;
        answerPage(1);
        m_resultsModel = m_browse.pushResults(m_browse.searchHandOn(QStringLiteral("Indonesia"), QStringLiteral("Bali")));
        QObject::connect(m_resultsModel, &SearchResultViewModel::currentPageChanged, m_resultsModel,
                         [this] { answerPage(m_resultsModel->currentPage()); });
        if (!QTest::qWaitFor([this] { return (m_list = findIn(QStringLiteral("SearchResult"), QStringLiteral("list"))); },
                             10000))
            return false;
        return QTest::qWaitFor([this] { return m_list->property("count").toInt() > 1; }, 10000);
    }

    // The next search page the server gives: rows of their own, each picture an address of its own.
    void answerPage(int page)
    {
        QJsonArray rows;
        const int first = (page - 1) * kPageSize;
        for (int n = first; n < qMin(first + kPageSize, m_results); ++n) {
            QJsonObject row = m_realRows.at(n % m_realRows.size()).toObject();
            row[QStringLiteral("picx400")] = row.value(QStringLiteral("picx400")).toString() + u"&copy=%1"_s.arg(n);
            row[QStringLiteral("nama")] = u"%1 (%2)"_s.arg(row.value(QStringLiteral("nama")).toString()).arg(n + 1);
            rows.append(row);
        }
        const QJsonObject body{{QStringLiteral("data"), rows},
                               {QStringLiteral("item"), kPageSize},
                               {QStringLiteral("page"), page},
                               {QStringLiteral("record"), m_results}};
        DemoServer::Override answer;
        answer.body = QJsonDocument(body).toJson(QJsonDocument::Compact);
        m_rig.server().overrideEndpoint(QStringLiteral("msexcursion.ashx?act=search"), answer);
    }

    void countDownloads()
    {
        QObject::connect(m_rig.app()->network()->manager(), &QNetworkAccessManager::finished, &m_hooks, [this](QNetworkReply *reply) {
            if (reply->error() != QNetworkReply::NoError || !reply->url().path().endsWith(QLatin1String("picture.ashx")))
                return;
            const QString address = reply->url().toString();
            ++m_current.downloaded;
            if (m_downloaded.contains(address))
                ++m_current.downloadedBefore;
            m_downloaded.insert(address);
        });
    }

    qreal maxContentY() const
    {
        const auto real = [this](const char *name) { return m_list->property(name).toReal(); };
        return real("originY") + real("contentHeight") + real("bottomMargin") - real("height");
    }
    qreal minContentY() const
    {
        return m_list->property("originY").toReal() - m_list->property("topMargin").toReal();
    }
    int rows() const { return m_list->property("count").toInt(); }

    // One scripted pass: step() moves the list once a frame and says false
    // once the pass is over.
    PicturePass pass(const std::function<bool()> &step)
    {
        m_current = {};
        m_done = false;
        m_step = step;
        QElapsedTimer clock;
        clock.start();
        // Two clocks per frame: the GUI thread's move (the scroll, rows
        // reused and bound again), and the render thread's frame from the
        // synchronisation, which blocks the GUI thread, to the swap.
        qint64 syncAt = -1; // the render thread's own
        const QMetaObject::Connection synced = QObject::connect(
            window(), &QQuickWindow::beforeSynchronizing, &m_hooks, [&] { syncAt = clock.nsecsElapsed(); },
            Qt::DirectConnection);
        const QMetaObject::Connection swapped = QObject::connect(
            window(), &QQuickWindow::frameSwapped, &m_hooks,
            [&, this] {
                const double renderMs = syncAt < 0 ? -1 : double(clock.nsecsElapsed() - syncAt) / 1e6;
                QMetaObject::invokeMethod(&m_hooks, [&, this, renderMs] {
                    if (m_done)
                        return;
                    QElapsedTimer move;
                    move.start();
                    const bool moved = m_step();
                    if (moved && m_recordFrames) {
                        m_moveMs << double(move.nsecsElapsed()) / 1e6;
                        if (renderMs >= 0)
                            m_frameMs << renderMs;
                    }
                    if (!moved && m_finished)
                        m_done = true;
                });
            },
            Qt::DirectConnection);
        m_finished = false;
        window()->update();
        if (!QTest::qWaitFor([this] { return m_done; }, 600000))
            std::fprintf(stderr, "a pass did not end in ten minutes\n");
        QObject::disconnect(swapped);
        QObject::disconnect(synced);
        m_recordFrames = false;
        return m_current;
    }

    bool flingStep()
    {
        const int count = rows();
        if (count != m_lastCount) {
            if (m_endHit.isValid()) {
                m_waitsMs << double(m_endHit.nsecsElapsed()) / 1e6;
                m_endHit.invalidate();
            }
            for (int mark = (m_lastCount / 1000 + 1) * 1000; mark <= count; mark += 1000)
                m_memoryByRows.append({mark, residentMiB()});
            m_lastCount = count;
        }
        const qreal y = m_list->property("contentY").toReal();
        const qreal end = maxContentY();
        if (y < end - 0.5) {
            m_list->setProperty("contentY", qMin(y + kFlingPxPerFrame, end));
            return true;
        }
        // At the end: either the last page is in, or the list waits for the next.
        if (m_resultsModel->currentPage() >= m_resultsModel->totalPage() && !m_resultsModel->isFiring()) {
            m_finished = true;
            m_browseFrom = y;
            return false;
        }
        if (!m_endHit.isValid())
            m_endHit.start();
        window()->update();
        return false;
    }

    bool browseStep()
    {
        const qreal rowHeight = 120;
        const qreal distance = kBrowseRows * rowHeight;
        const qreal y = m_list->property("contentY").toReal();
        const qreal target = m_direction < 0 ? qMax(minContentY(), m_browseFrom - distance) : m_browseFrom;
        if ((m_direction < 0 && y > target + 0.5) || (m_direction > 0 && y < target - 0.5)) {
            m_list->setProperty("contentY", m_direction < 0 ? qMax(target, y - kBrowsePxPerFrame)
                                                            : qMin(target, y + kBrowsePxPerFrame));
            return true;
        }
        // Let the pictures of the rows where it stopped come in.
        if (!m_settle.isValid())
            m_settle.start();
        if (m_settle.elapsed() < 1000) {
            window()->update();
            return false;
        }
        m_settle.invalidate();
        m_finished = true;
        return false;
    }

    int m_results;
    int m_roundTripMs;
    qint64 m_pictureBytes;
    AppRig m_rig;
    BrowseFixture m_browse{m_rig};
    std::unique_ptr<LatencyProxy> m_proxy;
    QTemporaryDir m_pictures;
    QObject m_hooks;
    QJsonArray m_realRows;
    SearchResultViewModel *m_resultsModel = nullptr;
    QQuickItem *m_list = nullptr;

    std::function<bool()> m_step;
    bool m_done = false;
    bool m_finished = false;
    bool m_recordFrames = true;
    int m_direction = 1;
    qreal m_browseFrom = 0;
    QElapsedTimer m_endHit;
    QElapsedTimer m_settle;
    int m_lastCount = 0;

    QList<double> m_frameMs;
    QList<double> m_moveMs;
    QList<double> m_waitsMs;
    QList<std::pair<int, double>> m_memoryByRows;
    PicturePass m_current;
    QSet<QString> m_downloaded;
};
}

int main(int argc, char *argv[])
{
    // Frames follow each other as soon as one is asked for, so the time
    // between two is the time one takes.
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    QGuiApplication application(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    const int results = argc > 1 ? qMax(kPageSize, QByteArray(argv[1]).toInt()) : 5000;
    const int roundTripMs = argc > 2 ? qMax(0, QByteArray(argv[2]).toInt()) : 40;
    const qint64 pictureBytes = (argc > 3 ? qMax(1, QByteArray(argv[3]).toInt()) : 24) * qint64(1024 * 1024);
    return ListBench(results, roundTripMs, pictureBytes).run();
}
