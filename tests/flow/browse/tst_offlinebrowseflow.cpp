// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "BrowseFixture.h"
#include "app/ConnectionStatus.h"
#include "task/AnswerCache.h"
#include "view/detail/SearchDetailViewModel.h"
#include "view/news/NewsViewModel.h"
#include "vo/TourDetail.h"

#include "ServerOutage.h"

#include <QtTest>

using namespace Qt::StringLiterals;

// What was browsed, shown again from the kept copies once the booking
// service can no longer be reached, also after a restart; the booking steps
// still ask the server and fail without it.
class TestOfflineBrowseFlow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_rig.startServer());
        QVERIFY(m_folder.isValid());
    }
    void init()
    {
        m_cache = std::make_unique<AnswerCache>(m_folder.path() + u"/answers"_s);
        m_cache->clear();
        m_rig.useAnswerCache(m_cache.get());
        QVERIFY(m_rig.startApp({.settled = AppRig::Settled::Currency}));
    }
    void cleanup()
    {
        m_rig.stopApp();
        m_rig.server().resetOverrides();
        m_rig.useAnswerCache(nullptr);
        m_cache.reset();
    }

    void showsWhatWasSeenWithoutTheServer_data()
    {
        QTest::addColumn<bool>("restart");
        QTest::newRow("same run") << false;
        QTest::newRow("after a restart") << true;
    }
    void showsWhatWasSeenWithoutTheServer()
    {
        QFETCH(bool, restart);
        const Seen online = browse();
        QVERIFY(!online.newsSavedAt.isValid());
        QVERIFY(!online.firstTourSavedAt.isValid());
        QCOMPARE(online.tours.size(), 2);

        ServerOutage::stopServing(m_rig.server());
        if (restart) {
            // A new cache object over the same folder, as the next start makes.
            m_cache->waitForWrites();
            m_cache = std::make_unique<AnswerCache>(m_folder.path() + u"/answers"_s);
            m_rig.useAnswerCache(m_cache.get());
            QVERIFY(m_rig.restartApp());
        }
        const Seen offline = browse();
        QCOMPARE(offline.news, online.news);
        // The news are loaded once a run: only a new run asks again.
        QCOMPARE(offline.newsSavedAt.isValid(), restart);
        QCOMPARE(offline.tours, online.tours);
        QCOMPARE(offline.pictures, online.pictures);
        QVERIFY(offline.firstTourSavedAt.isValid());

        // The booking step asks the server, gets nothing, and pushes nothing.
        Navigator *stack = m_rig.app()->vn2();
        auto *detail = AppRig::topScreen<SearchDetailViewModel>(stack);
        QVERIFY(detail);
        const int depth = stack->depth();
        m_rig.server().clearRequestLog();
        detail->btnBookClick();
        QVERIFY(m_rig.waitUntilIdle());
        QCOMPARE(stack->depth(), depth);
        // What the traveller reads of it: the connection banner.
        QVERIFY(m_rig.app()->connectionStatus()->offline());
        QVERIFY2(m_rig.server().requestLog().filter(u"act=avail"_s).size() > 0, "the dates are asked of the server");
        QVERIFY(!m_rig.server().requestLog().join(u' ').contains(u"act=save"_s));
    }

    // A refusal is the server's word: a 4xx is no reason to show an old copy.
    void aRefusalIsNotAnsweredFromTheCopy()
    {
        browse();
        DemoServer::Override refused;
        refused.status = 404;
        refused.body = "Not Found";
        m_rig.server().overrideEndpoint(u"master.ashx?act=news"_s, refused);
        QVERIFY(m_rig.restartApp());
        auto *news = newsScreen();
        QVERIFY(news);
        news->creationComplete();
        QVERIFY(QTest::qWaitFor([news] { return news->isLoaded(); }));
        QVERIFY(!news->savedCopyFrom().isValid());
        QCOMPARE(news->dummyNews().size(), 0);
    }

    // A captive portal answers with its own page and a 200: that page is no
    // copy of the news, and the one kept before still serves once the way is cut.
    void aPageThatIsNoJsonLeavesTheCopy()
    {
        const QStringList online = browse().news;
        QVERIFY(!online.isEmpty());
        DemoServer::Override portal;
        portal.body = "<html><body>Sign in to the hotel Wi-Fi</body></html>";
        portal.contentType = "text/html";
        m_rig.server().overrideEndpoint(u"master.ashx?act=news"_s, portal);
        QVERIFY(m_rig.restartApp());
        QVERIFY(browse().news.isEmpty());

        DemoServer::Override gone;
        gone.dropConnection = true;
        m_rig.server().overrideEndpoint(u"master.ashx?act=news"_s, gone);
        QVERIFY(m_rig.restartApp());
        const Seen offline = browse();
        QCOMPARE(offline.news, online);
        QVERIFY(offline.newsSavedAt.isValid());
    }

private:
    struct Seen
    {
        QStringList news;
        QDateTime newsSavedAt;
        QStringList tours;
        QList<int> pictures;
        QDateTime firstTourSavedAt;
    };

    NewsViewModel *newsScreen() const { return AppRig::topScreen<NewsViewModel>(m_rig.app()->vn0()); }

    // The news, the results and their first two tours, read as shown.
    Seen browse()
    {
        Seen seen;
        NewsViewModel *news = newsScreen();
        if (!news)
            return seen;
        news->creationComplete();
        if (!QTest::qWaitFor([news] { return news->isLoaded(); }))
            return seen;
        for (int i = 0; i < news->dummyNews().size(); ++i)
            seen.news << news->dummyNews().recordAt(i).text(u"desc"_s);
        seen.newsSavedAt = news->savedCopyFrom();

        if (m_handOn.isNull())
            m_handOn = m_browse.searchHandOn(u"Indonesia"_s, u"Bali"_s);
        Navigator *stack = m_rig.app()->vn2();
        SearchResultViewModel *results = m_browse.pushResults(m_handOn);
        for (const int row : {1, 2}) {
            const int depth = stack->depth();
            results->listChange(row);
            if (!QTest::qWaitFor([stack, depth] { return stack->depth() == depth + 1; }))
                return seen;
            auto *detail = AppRig::topScreen<SearchDetailViewModel>(stack);
            seen.tours << detail->lblName();
            seen.pictures << detail->thumbnails().size();
            if (row == 1) {
                seen.firstTourSavedAt = detail->savedCopyFrom();
                stack->popView();
            }
        }
        return seen;
    }

    AppRig m_rig;
    BrowseFixture m_browse{m_rig};
    QTemporaryDir m_folder;
    std::unique_ptr<AnswerCache> m_cache;
    Record m_handOn;
};

QTEST_MAIN(TestOfflineBrowseFlow)
#include "tst_offlinebrowseflow.moc"
