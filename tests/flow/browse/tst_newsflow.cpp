// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "BrowseFixture.h"
#include "ModelRows.h"
#include "task/ResourceLoader.h"
#include "view/news/NewsViewModel.h"

#include <QtTest>

// The News screen against the demo server: one request when it is made,
// never another, and an empty list when there is nothing to show.
class TestNewsFlow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_rig.startServer()); }
    // Qt Test runs init and cleanup around each test function and each data row, so every row gets
    // a newly started app while the server from initTestCase runs on.
    void init() { QVERIFY(m_rig.startApp({.settled = AppRig::Settled::Currency})); }
    void cleanup() { m_rig.stopApp(); }

    void newsIsLoadedOnceWhenTheScreenIsMade()
    {
        const RecordList published = RecordList::fromJsonText(BrowseFixture::get(m_rig.settings()->newsUrl()));
        // With a single entry the loop below could say nothing about order.
        QVERIFY(published.size() > 1);
        // The expected list was fetched by the test itself, so that request has to leave the log
        // before the exact comparison at the end.
        m_rig.server().clearRequestLog();

        NewsViewModel news(m_rig.settings(), m_rig.popUps(), m_rig.app(), m_rig.app()->network());
        QVERIFY(news.dummyNews().isEmpty());
        news.creationComplete();
        // Checked before the event loop runs again, so the busy state has to be set within
        // creationComplete, not when the answer arrives.
        QVERIFY(m_rig.busy());
        QTRY_VERIFY(news.isLoaded());
        QVERIFY(!m_rig.busy());

        QCOMPARE(news.dummyNews().size(), published.size());
        QCOMPARE(news.dummyNewsRows()->rowCount(), published.size());
        for (int i = 0; i < published.size(); ++i) {
            QCOMPARE(news.dummyNews().recordAt(i).text(QStringLiteral("tgl")),
                     published.recordAt(i).text(QStringLiteral("tgl")));
            QVERIFY(ModelRows::rowAt(news.dummyNewsRows(), i)
                        .value(QStringLiteral("entry"))
                        .value<Record>()
                        .isSameAs(news.dummyNews().recordAt(i)));
        }

        // Made once: nothing asks the server again.
        news.creationComplete();
        // A second request sent by mistake needs the event loop to reach the server; comparing at
        // once could miss it.
        QTest::qWait(50);
        QCOMPARE(m_rig.server().requestLog(), QStringList{BrowseFixture::target(m_rig.settings()->newsUrl())});
    }

    void nothingToShow_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");

        QTest::newRow("an empty answer") << 200 << QByteArray("[]");
        // Valid JSON, but an object where the news need an array.
        QTest::newRow("an answer that is no list") << 200 << QByteArray(R"({"pic":"x"})");
        QTest::newRow("the request fails") << 503 << QByteArray(R"({"error":"down"})");
    }

    void nothingToShow()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        m_rig.server().overrideEndpoint(QStringLiteral("master.ashx?act=news"), {status, body});

        NewsViewModel news(m_rig.settings(), m_rig.popUps(), m_rig.app(), m_rig.app()->network());
        news.creationComplete();
        QTRY_VERIFY(news.isLoaded());
        QVERIFY(!m_rig.busy());
        QVERIFY(news.dummyNews().isEmpty());
        // Holds for the 503 row too: a failed load still ends as loaded and opens no pop-up.
        QVERIFY(m_rig.popUps()->popUps().isEmpty());
    }

    void theButtonShowsTheSearchTabAndTheNewsStays()
    {
        NewsViewModel news(m_rig.settings(), m_rig.popUps(), m_rig.app(), m_rig.app()->network());
        news.creationComplete();
        QTRY_VERIFY(news.isLoaded());
        // Kept to tell afterwards whether the screen still holds this very list and not a newly
        // loaded one.
        const RecordList shown = news.dummyNews();

        news.btnGoSearchClick();
        QCOMPARE(m_rig.app()->selectedIndex(), Wayfinch::SEARCH_TAB);
        m_rig.app()->goHome();
        QCOMPARE(m_rig.app()->selectedIndex(), Wayfinch::NEWS_TAB);
        QVERIFY(news.dummyNews().isSameAs(shown));
        QCOMPARE(m_rig.requestsWith(QStringLiteral("act=news")).size(), 1);
    }

private:
    AppRig m_rig;
    // Built from m_rig, so it has to stay declared after it: members are initialised in
    // declaration order.
    BrowseFixture m_browse{m_rig};
};

QTEST_MAIN(TestNewsFlow)
#include "tst_newsflow.moc"
