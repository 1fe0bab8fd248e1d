// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "DemoServer.h"
#include "LogCapture.h"
#include "task/LogCategories.h"
#include "task/NetworkAccess.h"
#include "task/ResourceLoader.h"
#include "task/ServerApi.h"
#include "task/TracedNetworkAccessManager.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

using Outcome = TracedNetworkAccessManager::Outcome;

// Two ends of a request that the network's own report gets wrong. An
// answer that came but cannot be read is a failed request the network
// manager never sees: its loader logs it, once, under the name the manager
// gives the request, card data masked the same way. A request stopped after
// its answer's head had come still carries that head's status; side-by-side
// requests are stopped so whenever a sibling fails, and the stop is what
// ended them, not the status.
class TestRequestEnds : public QObject
{
    Q_OBJECT

    DemoServer m_server;
    NetworkAccess m_network;


    // A completed run of a link whose record carries a card, answered with body.
    bool answered(ResourceLoader &loader, const QByteArray &body)
    {
        DemoServer::Override page;
        page.body = body;
        page.contentType = "text/html";
        m_server.overrideEndpoint(u"msexcursion.ashx?act=save"_s, page);
        const QString record = u"~MFExcursionPaymentDetail|ID7|AU555|cc|Bo Tan|2 Hill St|.|Indonesia|Bali|80111|"
                               "Master|5500 0000 0000 0004|01 2028|321|900|1|.|"_s;
        loader.setUrl(ServerApi::bookingLink(m_server.baseUrl().toString()
                                                 + u"msexcursion.ashx?act=save&dt=&email=&idx_lang=1"_s,
                                             record, u"ann@example.com"_s));
        QSignalSpy completed(&loader, &Task::complete);
        loader.execute();
        return completed.wait(20000);
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
        LogCategories::enableVerbose();
    }

    void cleanup() { m_server.resetOverrides(); }

    void anUnreadableAnswerIsOneWarningNamedAsTheTraceNamesIt()
    {
        LogCapture log;
        ResourceLoader loader(&m_network);
        QVERIFY(answered(loader, "<html><body>Bad Gateway</body></html>"));
        // A good answer as far as the network goes: no warning yet.
        QVERIFY(log.messages(u"wayfinch.net"_s, QtWarningMsg).isEmpty());
        const QStringList sent = log.messages(u"wayfinch.net"_s, QtDebugMsg).filter(u" answered 200"_s);
        QCOMPARE(sent.size(), 1);
        const QString request = sent.first().chopped(QStringLiteral(" answered 200").size());

        loader.reportUnreadableAnswer(u"a JSON array of objects"_s);
        const QStringList warnings = log.messages(u"wayfinch.net"_s, QtWarningMsg);
        QCOMPARE(warnings, QStringList{request + u" failed: the answer (37 characters) is not a JSON array of objects"_s});
    }

    void anUnreadableAnswerKeepsTheCardMasked()
    {
        LogCapture log;
        ResourceLoader loader(&m_network);
        QVERIFY(answered(loader, QByteArray()));
        loader.reportUnreadableAnswer(u"a JSON array of objects"_s);
        const QStringList warnings = log.messages(u"wayfinch.net"_s, QtWarningMsg);
        QCOMPARE(warnings.size(), 1);
        const QString line = warnings.first();
        QVERIFY2(line.contains(u"(0 characters)"_s), qPrintable(line));
        QVERIFY2(line.contains(u"%7CMaster%7C***************0004%7C01%202028%7C***%7C900%7C"_s), qPrintable(line));
        QVERIFY2(!line.contains(u"5500%200000"_s) && !line.contains(u"%7C321%7C"_s), qPrintable(line));
    }

    void aStoppedRequestEndsByTheStopNotByTheStatus_data()
    {
        QTest::addColumn<int>("headStatus");
        QTest::addColumn<bool>("transferTimedOut");
        QTest::addColumn<Outcome>("ended");

        QTest::addRow("stopped after 200 OK") << 200 << false << Outcome::Abandoned;
        QTest::addRow("stopped after 206 Partial Content") << 206 << false << Outcome::Abandoned;
        QTest::addRow("stopped after 503 Service Unavailable") << 503 << false << Outcome::Abandoned;
        QTest::addRow("no more data after 200 OK") << 200 << true << Outcome::Unreachable;
        QTest::addRow("no more data after 500 Internal Server Error") << 500 << true << Outcome::Unreachable;
    }

    void aStoppedRequestEndsByTheStopNotByTheStatus()
    {
        QFETCH(int, headStatus);
        QFETCH(bool, transferTimedOut);
        QFETCH(Outcome, ended);
        QCOMPARE(TracedNetworkAccessManager::outcomeOf(QNetworkReply::OperationCanceledError, headStatus,
                                                       transferTimedOut),
                 ended);
    }
};

QTEST_GUILESS_MAIN(TestRequestEnds)
#include "tst_requestends.moc"
