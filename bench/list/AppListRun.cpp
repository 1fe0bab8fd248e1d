// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "AppListRun.h"

#include "AppRig.h"
#include "BrowseFixture.h"
#include "DrawnShell.h"
#include "FlingResult.h"
#include "FramePacer.h"
#include "LatencyProxy.h"
#include "app/Wayfinch.h"
#include "model/ImageCache.h"
#include "model/ModelLocator.h"
#include "task/NetworkAccess.h"
#include "view/base/Navigator.h"
#include "view/search/result/SearchResultViewModel.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QSet>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {
// Scrolls the app's real result list and measures it, with the shell drawn over the demo server
// behind a LatencyProxy. AppList::run sets the order: bringUp, the fling to the last row, the last
// rows up and down again, then the tours and the result line. pass hands flingStep or browseStep
// to the FramePacer, and the step ends the pass by setting m_finished. The steps work through
// shared members, so the order of the passes matters: the browsing starts from the m_browseFrom
// that the fling leaves.
constexpr int kPageSize = 50;
constexpr int kFlingPxPerFrame = 480;
// The pass back and forth moves slowly enough for the pictures to come.
constexpr int kBrowsePxPerFrame = 60;
constexpr int kBrowseRows = 300;

// Forwards to FlingResult, so the printed report and the result line rank their values by the same
// rule.
double percentile(const QList<double> &values, double fraction)
{
    return FlingResult::percentile(values, fraction);
}

// The pictures one pass downloaded whole.
struct PicturePass
{
    int downloaded = 0;
    // Counted within downloaded too: 10 downloaded with 3 before means 7 new addresses.
    int downloadedBefore = 0;
};

// One object serves one run: its counts, lists and flags are not reset for a second.
class AppList : private DrawnShell
{
public:
    AppList(int results, int roundTripMs, qint64 pictureBytes)
        : m_results(results)
        , m_roundTripMs(roundTripMs)
        , m_pictureBytes(pictureBytes)
    {
    }

    int run()
    {
        if (!bringUp())
            return 1;
        // Made after bringUp, which draws the window it paces.
        m_pacer = std::make_unique<FramePacer>(window());
        const double startMiB = residentMiB();
        std::printf("%d results, %d per page, round trip %d ms, platform %s\n", m_results, kPageSize, m_roundTripMs,
                    qPrintable(QGuiApplication::platformName()));
        std::printf("memory with the first page shown: %.1f MiB\n", startMiB);

        const PicturePass fling = pass([this] { return flingStep(); });
        // A copy taken now, so it holds the fling's frames alone; the result line at the end is
        // made from it.
        const FramePacer::Frames frames = m_pacer->frames();
        const double flungMiB = residentMiB();
        std::printf("\nfling down, %d px a frame: %lld frames moved the list; the render thread drew %d frames, "
                    "%d of them synchronised\n",
                    kFlingPxPerFrame, qint64(frames.movingMs.size()), frames.drawn, frames.synchronised);
        std::printf("  frame (render) p50 %.1f ms   p95 %.1f ms   p99 %.1f ms   max %.1f ms\n",
                    percentile(frames.movingMs, 0.50), percentile(frames.movingMs, 0.95),
                    percentile(frames.movingMs, 0.99), percentile(frames.movingMs, 1.0));
        std::printf("  move (GUI)     p50 %.1f ms   p95 %.1f ms   p99 %.1f ms   max %.1f ms\n",
                    percentile(m_moveMs, 0.50), percentile(m_moveMs, 0.95), percentile(m_moveMs, 0.99),
                    percentile(m_moveMs, 1.0));
        // With 5000 results there are 100 pages of 50; the first is in before the fling, which
        // leaves 99 to wait for.
        std::printf("  waits at the end: %lld of %lld pages; median %.0f ms, longest %.0f ms (goal: %d ms)\n",
                    qint64(m_waitsMs.size()), qint64(m_results / kPageSize - 1), percentile(m_waitsMs, 0.5),
                    percentile(m_waitsMs, 1.0), m_roundTripMs + 17);
        for (const auto &[rows, mib] : std::as_const(m_memoryByRows))
            std::printf("  memory at %5d rows: %.1f MiB (+%.1f)\n", rows, mib, mib - startMiB);
        std::printf("  pictures downloaded: %d\n", fling.downloaded);

        // Keeps the slow passes out of the pacer's frames.
        m_pacer->setRecording(false);
        // browseStep reads the direction, so it is set before each pass. Up comes first because
        // the fling left the list at its end.
        m_direction = -1;
        const PicturePass up = pass([this] { return browseStep(); });
        m_direction = 1;
        const PicturePass down = pass([this] { return browseStep(); });
        std::printf("\nthe last %d rows up, then down again, %d px a frame\n", kBrowseRows, kBrowsePxPerFrame);
        std::printf("  pictures downloaded: up %d (%d of them again), down %d (%d of them again)\n", up.downloaded,
                    up.downloadedBefore, down.downloaded, down.downloadedBefore);
        const double endMiB = residentMiB();
        // The cache's limit in bytes: at 24 MiB the goal printed is +34 MiB.
        const qint64 budget = m_rig.model()->imageCache()->maxBytes();
        std::printf("  memory after: %.1f MiB (+%.1f over the first page; goal: the picture budget + 10, +%.0f)\n",
                    endMiB, endMiB - startMiB, double(budget) / 1048576 + 10);
        std::printf("  decoded pictures held: %.1f MiB of %.1f\n", double(m_rig.model()->imageCache()->bytes()) / 1048576,
                    double(budget) / 1048576);
        openTours(endMiB);
        // The growth stops at flungMiB, so neither the browsing nor the tours enter the result
        // line.
        std::printf("%s\n", FlingResult::of(frames.movingMs, frames.drawn, frames.synchronised, flungMiB - startMiB)
                                .line()
                                .constData());
        // The pacer hangs on the window's render signals by direct connections, so it goes before
        // the shell is closed.
        m_pacer.reset();
        closeShell();
        return 0;
    }

private:
    // False as soon as a stage fails or times out; the stages build on each other, so their order
    // is fixed.
    bool bringUp()
    {
        if (!m_rig.startServer())
            return false;
        // The proxy needs the server's port, so the server starts first. The delay is per
        // direction: a round trip of 40 ms gives 20 ms each way.
        m_proxy = std::make_unique<LatencyProxy>(m_rig.server().rootUrl().port(), m_roundTripMs / 2);
        if (!m_proxy->listen())
            return false;
        // Only the port changes, which leads the app's requests through the proxy. The addresses
        // have to be in the settings before startApp.
        QUrl base = m_rig.server().baseUrl(), root = m_rig.server().rootUrl();
        base.setPort(m_proxy->port());
        root.setPort(m_proxy->port());
        m_rig.settings()->useDemoServer(base.toString(), root.toString());
        if (!m_rig.startApp({.settled = AppRig::Settled::Currency}))
            return false;
        // As the launcher sets up the cache.
        m_rig.model()->imageCache()->setMaxBytes(m_pictureBytes);
        // The directory is new for each run, so no picture kept by an earlier run saves a
        // download.
        m_rig.model()->imageCache()->useDiskCache(m_pictures.path());
        if (!drawShell(m_rig, Shown::Screens, 30000))
            return false;
        // Puts Qt's default message handler back.
        qInstallMessageHandler(nullptr);
        // Hooked up before the search, so pictures of the first page are already known when the
        // fling starts.
        countDownloads();

        m_rig.app()->setSelectedIndex(Wayfinch::SEARCH_TAB);
        const Record real = m_browse.searchHandOn(QStringLiteral("Indonesia"), QStringLiteral("Bali"));
        // One page of the server's own rows, fetched before the first override is set.
        m_realRows = QJsonDocument::fromJson(BrowseFixture::get(real.text(QStringLiteral("searchUri")) + u'1').toUtf8())
                         .object()
                         .value(QStringLiteral("data"))
                         .toArray();
        // answerPage takes row numbers modulo this count, so an empty page has to stop the run
        // here.
        if (m_realRows.isEmpty())
            return false;
        // In place before the results screen is pushed, so that its first request finds these
        // rows.
        answerPage(1);
        m_resultsModel = m_browse.pushResults(m_browse.searchHandOn(QStringLiteral("Indonesia"), QStringLiteral("Bali")));
        QObject::connect(m_resultsModel, &SearchResultViewModel::currentPageChanged, m_resultsModel,
                         [this] { answerPage(m_resultsModel->currentPage()); });
        // The condition stores the item it finds, so m_list is set once the wait succeeds.
        if (!QTest::qWaitFor([this] { return (m_list = findIn(QStringLiteral("SearchResult"), QStringLiteral("list"))); },
                             10000))
            return false;
        if (!QTest::qWaitFor([this] { return m_list->property("count").toInt() > 1; }, 10000))
            return false;
        // The first screen's pictures come in before the fling starts.
        QTest::qWait(500);
        return true;
    }

    // Tours opened from the list one after the other, each closed again once
    // its pictures are in, then back to the search form: what the popped
    // screens leave behind.
    void openTours(double resultsMiB)
    {
        constexpr int kTours = 30;
        Navigator *search = m_rig.app()->vn2();
        int opened = 0;
        for (int row = 1; row <= kTours && row < rows(); ++row) {
            m_resultsModel->listChange(row);
            // Form, results and tour make a stack of three. A row that opens nothing in ten
            // seconds is passed over and not counted.
            if (!QTest::qWaitFor([search] { return search->depth() == 3; }, 10000))
                continue;
            ++opened;
            // The detail's pictures come in, as a traveller looks at them.
            QTest::qWait(700);
            search->popView(1);
            // With a tour still on the stack, the next row's wait for depth 3 would succeed at
            // once, so the loop ends here.
            if (!QTest::qWaitFor([search] { return search->depth() == 2; }, 5000))
                break;
            QTest::qWait(300);
        }
        const double toursMiB = residentMiB();
        search->popToFirstView();
        QTest::qWait(1500);
        const double formMiB = residentMiB();
        std::printf("\n%d tours opened and closed, then back to the search form\n", opened);
        std::printf("  memory with the results: %.1f MiB, after the tours %.1f (%+.1f), on the form %.1f (%+.1f "
                    "against the results)\n",
                    resultsMiB, toursMiB, toursMiB - resultsMiB, formMiB, formMiB - resultsMiB);
    }

    // The next search page the server gives: rows of their own, each picture an address of its own.
    void answerPage(int page)
    {
        QJsonArray rows;
        // Pages count from 1: page 3 covers rows 100 to 149, and the last page stops at m_results.
        const int first = (page - 1) * kPageSize;
        for (int n = first; n < qMin(first + kPageSize, m_results); ++n) {
            // The real rows repeat: with 20 of them, row 45 is built from real row 5.
            QJsonObject row = m_realRows.at(n % m_realRows.size()).toObject();
            // Without the number, rows built from the same real row would share an address, and
            // one download could serve them all.
            row[QStringLiteral("picx400")] = row.value(QStringLiteral("picx400")).toString() + u"&copy=%1"_s.arg(n);
            row[QStringLiteral("nama")] = u"%1 (%2)"_s.arg(row.value(QStringLiteral("nama")).toString()).arg(n + 1);
            rows.append(row);
        }
        // record carries the total over all pages, while data holds this page's rows alone.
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
        // m_hooks is the context of the connection: declared after m_rig, it is destroyed first
        // and takes the connection with it.
        QObject::connect(m_rig.app()->network()->manager(), &QNetworkAccessManager::finished, &m_hooks, [this](QNetworkReply *reply) {
            if (reply->error() != QNetworkReply::NoError || !reply->url().path().endsWith(QLatin1String("picture.ashx")))
                return;
            const QString address = reply->url().toString();
            ++m_current.downloaded;
            // Looked up before the insert, or each download would count as a repeat.
            if (m_downloaded.contains(address))
                ++m_current.downloadedBefore;
            m_downloaded.insert(address);
        });
    }

    // The contentY at which the last row rests at the bottom: origin 0, content 6000, no margin
    // and height 800 give 5200. It is worked out at each step, as a ListView's origin and content
    // height can shift while rows load.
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

    // One scripted pass: step() moves the list once a frame shown and says
    // false while there is nothing to move; the pass is over once it also
    // set m_finished.
    PicturePass pass(const std::function<bool()> &step)
    {
        // Cleared here, so downloads that finish between two passes count for neither.
        m_current = {};
        m_finished = false;
        const bool ended = m_pacer->run(
            [&step, this] {
                // Times the step on the GUI thread, with the work the list does at once when
                // contentY changes.
                QElapsedTimer move;
                move.start();
                const bool moved = step();
                if (moved && m_recordMoves)
                    m_moveMs << double(move.nsecsElapsed()) / 1e6;
                return moved;
            },
            [this] { return m_finished; });
        // The pass still returns what it counted, and the run goes on.
        if (!ended)
            std::fprintf(stderr, "a pass did not end in ten minutes\n");
        // Off after the first pass, so m_moveMs holds the fling's moves alone.
        m_recordMoves = false;
        return m_current;
    }

    // Books newly loaded rows first, then moves the list or deals with its end. True has to mean
    // that contentY changed: FramePacer then asks for no frame itself and relies on the move to
    // bring one.
    bool flingStep()
    {
        const int count = rows();
        if (count != m_lastCount) {
            // A running m_endHit means the list stood at its end; the new rows end that wait.
            if (m_endHit.isValid()) {
                m_waitsMs << double(m_endHit.nsecsElapsed()) / 1e6;
                m_endHit.invalidate();
            }
            // One reading for each thousand reached since the last count: 950 to 1000 gives the
            // mark 1000, 1000 to 1050 gives none.
            for (int mark = (m_lastCount / 1000 + 1) * 1000; mark <= count; mark += 1000)
                m_memoryByRows.append({mark, residentMiB()});
            m_lastCount = count;
        }
        const qreal y = m_list->property("contentY").toReal();
        const qreal end = maxContentY();
        if (y < end - 0.5) {
            // Held to the end: from 5000 with the end at 5200 it goes to 5200, not 5480.
            m_list->setProperty("contentY", qMin(y + kFlingPxPerFrame, end));
            return true;
        }
        // At the end: either the last page is in, or the list waits for the next.
        if (m_resultsModel->currentPage() >= m_resultsModel->totalPage() && !m_resultsModel->isFiring()) {
            m_finished = true;
            // Both browse passes take their distance from this resting place.
            m_browseFrom = y;
            return false;
        }
        // Only the first step at the end starts the clock; later steps of the same wait leave it
        // running.
        if (!m_endHit.isValid())
            m_endHit.start();
        return false;
    }

    // Moves towards the target, then rests there for a second. Up covers 300 rows of 120 px, 36000
    // px or 600 frames of 60 px, unless the list's top comes first; down returns to m_browseFrom.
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
        // False without m_finished keeps the pass alive: the pacer asks for another frame and
        // calls again.
        if (m_settle.elapsed() < 1000)
            return false;
        // Made invalid so that the next pass times its own rest.
        m_settle.invalidate();
        m_finished = true;
        return false;
    }

    int m_results;
    int m_roundTripMs;
    qint64 m_pictureBytes;
    // Declared before m_browse, which is built from it.
    AppRig m_rig;
    BrowseFixture m_browse{m_rig};
    std::unique_ptr<LatencyProxy> m_proxy;
    QTemporaryDir m_pictures;
    QObject m_hooks;
    QJsonArray m_realRows;
    SearchResultViewModel *m_resultsModel = nullptr;
    QQuickItem *m_list = nullptr;
    std::unique_ptr<FramePacer> m_pacer;

    // Cleared by pass and set by the steps; the pacer looks at it only after a step that returned
    // false.
    bool m_finished = false;
    bool m_recordMoves = true;
    int m_direction = 1;
    qreal m_browseFrom = 0;
    // Valid only while the list waits at its end for more rows.
    QElapsedTimer m_endHit;
    QElapsedTimer m_settle;
    int m_lastCount = 0;

    QList<double> m_moveMs;
    QList<double> m_waitsMs;
    QList<std::pair<int, double>> m_memoryByRows;
    PicturePass m_current;
    // Kept across the passes, unlike m_current, so a later pass can tell a repeated download.
    QSet<QString> m_downloaded;
};
}

int runAppList(int results, int roundTripMs, qint64 pictureBytes)
{
    return AppList(results, roundTripMs, pictureBytes).run();
}
