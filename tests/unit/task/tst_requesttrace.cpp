// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "ClosedPort.h"
#include "DemoServer.h"
#include "LogCapture.h"
#include "task/LogCategories.h"
#include "task/NetworkAccess.h"
#include "task/ResourceLoader.h"
#include "task/ServerApi.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

using Outcome = TracedNetworkAccessManager::Outcome;

namespace {

// A booking record as the checkout sends it: header and payment detail.
const QString RECORD = u"~INSERT_MFExcursionHeader|AU123456789|2027-01-04 10:00:00|GUEST|"
                       "~MFExcursionPaymentDetail|ID1|AU123456789|cc|Ann Lee|1 Beach Rd|.|Indonesia|Bali|80361|"
                       "Visa|4111 1111 1111 1111|12 2027|737|800|2|.|ID2|GUEST|2027-01-04 10:00:00|"_s;
// Used both as the endpoint that the demo server overrides and as the start of the link's path, so
// that the canned answer meets the request.
const QString SAVE = u"msexcursion.ashx?act=save"_s;

// How the far end behaves in a row. Refused goes to a closed port instead of the demo server, and
// Stopped is ended from the client's side.
enum class Answer { Ok, ServerError, Dropped, Late, Refused, Stopped };

} // namespace

Q_DECLARE_METATYPE(Answer)

// Every request leaves its trace in one place, the application's network
// manager: what went out, at debug level, and each fault once as a warning,
// with the card data of a booking masked. Against the demo server.
class TestRequestTrace : public QObject
{
    Q_OBJECT

private:
    // The server and the network are shared by all tests of the class, so what a row changes in
    // them has to be put back before the next.
    DemoServer m_server;
    NetworkAccess m_network;

    // Lives from init() to cleanup(), so the counts of messages in a test cover that test alone.
    std::unique_ptr<LogCapture> m_log;

    // Needs a live m_log, so call it from within a test and not from initTestCase().
    QStringList netMessages(QtMsgType type) const { return m_log->messages(u"wayfinch.net"_s, type); }

    // The save link of a booking at this server root.
    static QString saveLink(const QString &apiBase)
    {
        // bookingLink() fills in the record after dt= and the email after email=, both
        // percent-encoded. The masking therefore has to find the card fields among %7C separators.
        return ServerApi::bookingLink(apiBase + SAVE + u"&dt=&email=&idx_lang=1"_s, RECORD, u"ann@example.com"_s);
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
        // The traffic lines are at debug level, which the categories leave off by default. Without
        // this the tests would find no line for a request sent.
        LogCategories::enableVerbose();
    }

    void init()
    {
        m_server.resetOverrides();
        m_log = std::make_unique<LogCapture>();
    }

    void cleanup()
    {
        m_log.reset();
        // Put back here and not at the end of the test, because a failed QCOMPARE returns from the
        // test at once while cleanup() still runs.
        m_network.setTransferTimeout(NetworkAccess::DEFAULT_TRANSFER_TIMEOUT_MS);
    }

    void eachRequestIsTracedOnceWithTheCardMasked_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<bool>("warned");
        // The text that follows the address in the closing line, matched up to the end of that
        // line.
        QTest::addColumn<QString>("ending");

        QTest::newRow("answered: traffic only") << Answer::Ok << Outcome::Answered << false
                                                << u"answered 200"_s;
        QTest::newRow("HTTP 500") << Answer::ServerError << Outcome::HttpError << true
                                  << u"failed: HTTP 500 Internal Server Error"_s;
        QTest::newRow("connection dropped without an answer")
            << Answer::Dropped << Outcome::Unreachable << true << u"failed: Connection closed"_s;
        // The 200 ms in the expected text is the time-out that the test sets for Late; change both
        // together.
        QTest::newRow("no answer within the transfer time-out")
            << Answer::Late << Outcome::Unreachable << true
            << u"failed: no data for 200 ms (transfer time-out)"_s;
        QTest::newRow("connection refused")
            << Answer::Refused << Outcome::Unreachable << true << u"failed: Connection refused"_s;
        QTest::newRow("stopped by its caller: traffic only")
            << Answer::Stopped << Outcome::Abandoned << false << u"abandoned"_s;
    }

    void eachRequestIsTracedOnceWithTheCardMasked()
    {
        QFETCH(Answer, answer);
        QFETCH(Outcome, outcome);
        QFETCH(bool, warned);
        QFETCH(QString, ending);

        DemoServer::Override canned;
        canned.body = "[]";
        canned.status = answer == Answer::ServerError ? 500 : 200;
        canned.dropConnection = answer == Answer::Dropped;
        // Three seconds is far beyond the 200 ms time-out of Late, and leaves Stopped no chance of
        // being answered before it is stopped.
        canned.delayMs = answer == Answer::Late || answer == Answer::Stopped ? 3000 : 0;
        m_server.overrideEndpoint(SAVE, canned);
        // Has to come before execute(), as the time-out is written into the request when that is
        // made.
        if (answer == Answer::Late)
            m_network.setTransferTimeout(200);
        const QString base = answer == Answer::Refused ? ClosedPort::apiBase() : m_server.baseUrl().toString();
        // An empty base means that there is no address to test against; the row then fails here
        // and not in some later, less telling check.
        QVERIFY(!base.isEmpty());

        // Connected before the request starts, so that an early end is not missed.
        QSignalSpy ended(m_network.manager(), &TracedNetworkAccessManager::requestEnded);
        ResourceLoader loader(&m_network);
        loader.setUrl(saveLink(base));
        loader.execute();
        // Follows execute() with no event loop in between, so no answer can have been handled yet.
        if (answer == Answer::Stopped)
            loader.stop();
        // Runs the event loop until the end is reported. The 20 seconds are a ceiling for slow
        // machines, not a wait that each row pays.
        QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, 20000);
        QCOMPARE(ended.first().first().value<Outcome>(), outcome);

        // Sent once, ended once; a warning only for a fault.
        const QStringList debug = netMessages(QtDebugMsg);
        const QStringList warnings = netMessages(QtWarningMsg);
        // The line for sending is the address with nothing after it. \S+ can span the whole
        // address because its spaces are percent-encoded.
        QCOMPARE(debug.filter(QRegularExpression(u"^GET \\S+$"_s)).size(), 1);
        // The ending is escaped because some hold characters special to a pattern, such as the
        // parentheses in "(transfer time-out)".
        const QStringList endings = netMessages(warned ? QtWarningMsg : QtDebugMsg).filter(QRegularExpression(
            u"^GET \\S+ "_s + QRegularExpression::escape(ending) + u'$'));
        QCOMPARE(endings.size(), 1);
        QCOMPARE(warnings.size(), warned ? 1 : 0);
        // One line for sending and one for the end, whatever their levels: 2 + 0 for an answer, 1
        // + 1 for an HTTP 500. A line too many at either level shows up here.
        QCOMPARE(debug.size() + warnings.size(), 2);

        // Both lines carry the address, so both could give the card away.
        for (const QString &line : debug + warnings) {
            // The address as sent, but for the card number and the security code.
            QVERIFY2(line.startsWith(u"GET "_s + base + SAVE + u"&dt=~INSERT_MFExcursionHeader"_s), qPrintable(line));
            // The number keeps its last four digits and the code 737 becomes three asterisks,
            // while card type, expiry and the amount of 800 stay readable.
            QVERIFY2(line.contains(u"%7CVisa%7C***************1111%7C12%202027%7C***%7C800%7C"_s), qPrintable(line));
            // Looks for the number in its encoded and its plain spelling, as a line might show
            // either.
            QVERIFY2(!line.contains(u"4111%201111"_s) && !line.contains(u"4111 1111"_s), qPrintable(line));
            QVERIFY2(!line.contains(u"%7C737%7C"_s) && !line.contains(u"|737|"_s), qPrintable(line));
        }
    }

    // No request is ever made here, so the network manager has nothing to trace and the loader
    // must log the fault itself, with the same masking.
    void anAddressThatCannotBeSentIsLoggedByItsLoader()
    {
        ResourceLoader loader(&m_network);
        // The bracket of the IPv6 host is never closed, which makes the address invalid as a URL.
        // The card record behind it must be masked all the same.
        loader.setUrl(u"http://[::1/api/"_s + SAVE + u"&dt="_s + ServerApi::encode(RECORD));
        QSignalSpy faulted(&loader, &Task::fault);
        loader.execute();
        // Checked without waiting: the fault is raised within execute() itself.
        QCOMPARE(faulted.size(), 1);
        const QStringList warnings = netMessages(QtWarningMsg);
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().startsWith(u"GET http://[::1/api/"_s), qPrintable(warnings.first()));
        QVERIFY2(warnings.first().contains(u" not sent: "_s), qPrintable(warnings.first()));
        QVERIFY2(warnings.first().contains(u"%7C***************1111%7C12%202027%7C***%7C"_s),
                 qPrintable(warnings.first()));
    }

    // These rows call the classification directly, without a network, and so reach errors that are
    // hard to bring about for real. A status of 0 stands for no HTTP answer.
    void outcomeOfEveryKindOfEnd_data()
    {
        QTest::addColumn<QNetworkReply::NetworkError>("error");
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<bool>("timedOut");
        QTest::addColumn<Outcome>("outcome");

        QTest::newRow("answered") << QNetworkReply::NoError << 200 << false << Outcome::Answered;
        QTest::newRow("server error") << QNetworkReply::InternalServerError << 500 << false << Outcome::HttpError;
        QTest::newRow("not found") << QNetworkReply::ContentNotFoundError << 404 << false << Outcome::HttpError;
        // A status of 504 speaks of a time-out, but it came as an HTTP answer, so the server was
        // reached.
        QTest::newRow("gateway time-out is an answer")
            << QNetworkReply::UnknownServerError << 504 << false << Outcome::HttpError;
        QTest::newRow("connection refused")
            << QNetworkReply::ConnectionRefusedError << 0 << false << Outcome::Unreachable;
        QTest::newRow("host not found") << QNetworkReply::HostNotFoundError << 0 << false << Outcome::Unreachable;
        QTest::newRow("socket time-out") << QNetworkReply::TimeoutError << 0 << false << Outcome::Unreachable;
        // Qt reports a transfer time-out and an abort by the caller with the same error. The
        // timedOut flag alone tells this row from "aborted by its caller" below.
        QTest::newRow("transfer time-out")
            << QNetworkReply::OperationCanceledError << 0 << true << Outcome::Unreachable;
        QTest::newRow("remote host closed")
            << QNetworkReply::RemoteHostClosedError << 0 << false << Outcome::Unreachable;
        QTest::newRow("network session failed")
            << QNetworkReply::NetworkSessionFailedError << 0 << false << Outcome::Unreachable;
        QTest::newRow("temporary network failure")
            << QNetworkReply::TemporaryNetworkFailureError << 0 << false << Outcome::Unreachable;
        QTest::newRow("proxy refused") << QNetworkReply::ProxyConnectionRefusedError << 0 << false
                                       << Outcome::Unreachable;
        QTest::newRow("aborted by its caller")
            << QNetworkReply::OperationCanceledError << 0 << false << Outcome::Abandoned;
        // Neither an HTTP answer nor a sign that the host is out of reach, so it falls to the
        // remaining outcome, Failed.
        QTest::newRow("TLS handshake") << QNetworkReply::SslHandshakeFailedError << 0 << false << Outcome::Failed;
        QTest::newRow("unknown scheme") << QNetworkReply::ProtocolUnknownError << 0 << false << Outcome::Failed;
    }

    void outcomeOfEveryKindOfEnd()
    {
        QFETCH(QNetworkReply::NetworkError, error);
        QFETCH(int, httpStatus);
        QFETCH(bool, timedOut);
        QFETCH(Outcome, outcome);
        QCOMPARE(TracedNetworkAccessManager::outcomeOf(error, httpStatus, timedOut), outcome);
    }
};

QTEST_GUILESS_MAIN(TestRequestTrace)
#include "tst_requesttrace.moc"
