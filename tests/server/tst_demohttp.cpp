// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

// The demo server's HTTP layer under clients that do not behave: slow or idle
// connections, too many of them, odd line ends, conflicting lengths and
// broken escapes, written byte for byte on a plain socket.
#include "DemoServer.h"

#include <QTcpSocket>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// Upper bound in milliseconds for a single wait, not for a whole test. It lies between the 200 ms
// and 120000 ms time-outs set below, so a close seen within it comes from the short one.
constexpr int waitMs = 10000;

const QByteArray languages = "/api/master.ashx?act=lang";

// Each field line in `fields` must bring its own CRLF, because only the empty line that ends the
// head is added after it.
QByteArray get(const QByteArray &target, const QByteArray &fields = {})
{
    return "GET " + target + " HTTP/1.1\r\nHost: demo\r\n" + fields + "\r\n";
}

// One connection that writes exactly the bytes it is given. It waits with
// the event loop running: the server answers on this thread.
class RawConnection
{
public:
    struct Answer
    {
        int status = 0;   // 0: the connection ended first
        QByteArray body;
    };

    explicit RawConnection(const DemoServer &server)
    {
        // The port is known only once the server has started. This call merely begins to connect;
        // connected() must follow before send().
        m_socket.connectToHost(QHostAddress::LocalHost, quint16(server.rootUrl().port()));
    }

    // The kernel completes the handshake, whether the server took the
    // connection yet or not.
    bool connected() { return m_socket.waitForConnected(waitMs); }

    // Bytes given while the socket is not connected are dropped without an error. That lets the
    // dripping timer go on firing after the server has closed the connection.
    void send(const QByteArray &bytes)
    {
        if (m_socket.state() == QAbstractSocket::ConnectedState)
            m_socket.write(bytes);
    }

    // Returns one complete answer per call and keeps the bytes behind it for the next call. Status
    // 0 means that the connection ended, or that nothing came for waitMs, before an answer was
    // complete.
    Answer next()
    {
        while (true) {
            // Read before looking at the state: a server that answers and closes at once leaves
            // its last bytes in the buffer of a socket that is no longer connected.
            m_received += m_socket.readAll();
            if (const auto answer = takeAnswer(); answer.status != 0)
                return answer;
            if (m_socket.state() != QAbstractSocket::ConnectedState)
                return {};
            // waitForReadyRead() would block the thread the server needs to answer; qWaitFor()
            // keeps the event loop turning. The state is tested too, so that a close ends the wait
            // at once instead of after waitMs.
            const bool moved = QTest::qWaitFor(
                [this] { return m_socket.bytesAvailable() > 0 || m_socket.state() != QAbstractSocket::ConnectedState; },
                waitMs);
            if (!moved)
                return {};
        }
    }

    // Reads nothing, so an answer that came before the close can still be fetched with next().
    bool closedByServer()
    {
        return QTest::qWaitFor([this] { return m_socket.state() == QAbstractSocket::UnconnectedState; }, waitMs);
    }

    QTcpSocket &socket() { return m_socket; }

private:
    // Cuts the first complete answer off the front of m_received. An incomplete one leaves the
    // buffer as it is and gives status 0, and next() tries again when more bytes are in. The body
    // is measured by Content-Length alone; without that field it counts as empty.
    Answer takeAnswer()
    {
        const qsizetype headEnd = m_received.indexOf("\r\n\r\n");
        if (headEnd < 0)
            return {};
        // Splitting at LF leaves a CR at the end of a line. It does no harm: the length is
        // trimmed, and the status is the second word, as 200 in "HTTP/1.1 200 OK".
        const QList<QByteArray> lines = m_received.left(headEnd).split('\n');
        qsizetype length = 0;
        for (const QByteArray &line : lines) {
            if (line.toLower().startsWith("content-length:"))
                length = line.mid(15).trimmed().toLongLong();
        }
        // The 4 is the CRLF CRLF that headEnd points at. With headEnd 100 and length 50, the
        // answer is complete from 154 bytes on.
        if (m_received.size() < headEnd + 4 + length)
            return {};
        Answer answer{lines.first().split(' ').value(1).toInt(), m_received.mid(headEnd + 4, length)};
        m_received.remove(0, headEnd + 4 + length);
        return answer;
    }

    QTcpSocket m_socket;
    QByteArray m_received;
};

} // namespace

class TestDemoHttp : public QObject
{
    Q_OBJECT

private slots:
    void limitsHaveTheirDefaults();
    void closesSlowAndIdleConnections_data();
    void closesSlowAndIdleConnections();
    void refusesConnectionsOverTheLimit_data();
    void refusesConnectionsOverTheLimit();
    void answersOrRefusesRawRequests_data();
    void answersOrRefusesRawRequests();
    void answersPipelinedRequestsInOrder();
};

void TestDemoHttp::limitsHaveTheirDefaults()
{
    const DemoServer::Options options;
    QCOMPARE(options.headerTimeoutMs, 10000);
    QCOMPARE(options.idleTimeoutMs, 30000);
    QCOMPARE(options.maxConnections, 256);
}

void TestDemoHttp::closesSlowAndIdleConnections_data()
{
    QTest::addColumn<int>("headerTimeoutMs");
    QTest::addColumn<int>("idleTimeoutMs");
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<bool>("drip");       // then one more byte every 50 ms, for ever
    QTest::addColumn<int>("answered");    // the status answered before the close; 0: none

    const QByteArray unfinished = "GET /api/master.ashx?act=lang HTTP/1.1\r\nHost: demo\r\n";
    // The idle time-out is far off in these: only the header time-out can close them.
    QTest::newRow("nothing sent") << 200 << 120000 << QByteArray() << false << 0;
    QTest::newRow("head never finished") << 200 << 120000 << unfinished << false << 0;
    // If each byte restarted the time-out, one byte per 50 ms would keep 200 ms from ever running
    // out.
    QTest::newRow("head dripped byte by byte") << 200 << 120000 << unfinished + "X-Slow: " << true << 0;
    // The first request is answered; the start of a second one must bring the header time-out back
    // into force.
    QTest::newRow("next request never finished") << 200 << 120000 << get(languages) + "GET /api/mas" << false << 200;
    // And here only the idle one.
    QTest::newRow("idle after an answer") << 120000 << 200 << get(languages) << false << 200;
}

void TestDemoHttp::closesSlowAndIdleConnections()
{
    QFETCH(int, headerTimeoutMs);
    QFETCH(int, idleTimeoutMs);
    QFETCH(QByteArray, sent);
    QFETCH(bool, drip);
    QFETCH(int, answered);

    DemoServer server;
    DemoServer::Options options;
    options.headerTimeoutMs = headerTimeoutMs;
    options.idleTimeoutMs = idleTimeoutMs;
    QVERIFY2(server.start(options), qPrintable(server.errorString()));
    RawConnection connection(server);
    QVERIFY(connection.connected());
    connection.send(sent);
    // Declared after the connection that its slot refers to, so it is destroyed first.
    QTimer dripper;
    if (drip) {
        connect(&dripper, &QTimer::timeout, this, [&connection] { connection.send("a"); });
        dripper.start(50);
    }
    // The expected answer is taken here, since the last next() must find nothing left after the
    // close.
    if (answered != 0)
        QCOMPARE(connection.next().status, answered);
    QVERIFY(connection.closedByServer());
    QCOMPARE(connection.next().status, 0);
}

void TestDemoHttp::refusesConnectionsOverTheLimit_data()
{
    QTest::addColumn<int>("maxConnections");   // -1: the default
    QTest::addColumn<int>("served");

    QTest::newRow("default") << -1 << 256;
    QTest::newRow("three") << 3 << 3;
}

void TestDemoHttp::refusesConnectionsOverTheLimit()
{
    QFETCH(int, maxConnections);
    QFETCH(int, served);

    DemoServer server;
    DemoServer::Options options;
    // Held connections must not time out while the rest connect.
    options.headerTimeoutMs = 120000;
    options.idleTimeoutMs = 120000;
    if (maxConnections >= 0)
        options.maxConnections = maxConnections;
    QCOMPARE(options.maxConnections, served);
    QVERIFY(server.start(options));

    // The server takes connections in the order they came.
    std::vector<std::unique_ptr<RawConnection>> held;
    for (int i = 0; i < served; ++i) {
        // A QTcpSocket can be neither copied nor moved, so the vector holds pointers.
        held.push_back(std::make_unique<RawConnection>(server));
        QVERIFY2(held.back()->connected(), qPrintable(QString::number(i)));
    }
    // waitForConnected() does not run the event loop, so the server may first see these
    // connections in extra.next(). Coming last, `extra` is number 257 in the "default" row and
    // number 4 in the other.
    RawConnection extra(server);
    QVERIFY(extra.connected());
    const RawConnection::Answer refused = extra.next();
    QCOMPARE(refused.status, 503);
    QVERIFY(refused.body.contains("too many connections"));
    QVERIFY(extra.closedByServer());

    // The last one let in is served; one that ends makes room for another.
    held.back()->send(get(languages));
    QCOMPARE(held.back()->next().status, 200);
    held.front()->send(get(languages, "Connection: close\r\n"));
    QCOMPARE(held.front()->next().status, 200);
    // The place is free only when the server has closed the connection, hence the wait before
    // `later` connects.
    QVERIFY(held.front()->closedByServer());
    RawConnection later(server);
    QVERIFY(later.connected());
    later.send(get(languages));
    QCOMPARE(later.next().status, 200);
}

void TestDemoHttp::answersOrRefusesRawRequests_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("status");
    // What requestLog() must hold afterwards: the raw target if answered, nothing if refused.
    QTest::addColumn<QStringList>("logged");

    const QStringList answered{QString::fromLatin1(languages)};
    const QStringList none;
    const QByteArray lfOnly = "GET " + languages + " HTTP/1.1\nHost: demo\n\n";
    QTest::newRow("CRLF lines") << get(languages) << 200 << answered;
    QTest::newRow("LF-only lines") << lfOnly << 200 << answered;
    QTest::newRow("mixed line ends") << "GET " + languages + " HTTP/1.1\r\nHost: demo\n\r\n" << 200 << answered;
    QTest::newRow("leading empty lines") << "\r\n\r\n" + get(languages) << 200 << answered;
    QTest::newRow("leading bare LF lines") << "\n\n" + lfOnly << 200 << answered;
    QTest::newRow("HTTP/1.0") << "GET " + languages + " HTTP/1.0\r\n\r\n" << 200 << answered;
    QTest::newRow("repeated equal lengths")
        << get(languages, "Content-Length: 3\r\nContent-Length: 3\r\n") + "abc" << 200 << answered;
    QTest::newRow("conflicting lengths")
        << get(languages, "Content-Length: 3\r\nContent-Length: 4\r\n") + "abcd" << 400 << none;
    QTest::newRow("conflicting lengths in one field") << get(languages, "Content-Length: 3, 4\r\n") + "abcd" << 400
                                                      << none;
    // The chunked body is well formed, so the two lengths side by side are the only reason to
    // refuse.
    QTest::newRow("length beside chunked")
        << get(languages, "Transfer-Encoding: chunked\r\nContent-Length: 3\r\n") + "3\r\nabc\r\n0\r\n\r\n" << 400
        << none;
    // 1048577 bytes are announced and none sent, so 413 must come from the head alone.
    QTest::newRow("a body announced over 1 MiB")
        << get(languages, "Content-Length: " + QByteArray::number(1024 * 1024 + 1) + "\r\n") << 413 << none;
    // %61 is "a": the query is matched as act=lang, yet the log keeps the escape as sent.
    QTest::newRow("valid escapes") << get("/api/master.ashx?act=l%61ng&q=%C3%A9%2b") << 200
                                   << QStringList{"/api/master.ashx?act=l%61ng&q=%C3%A9%2b"};
    QTest::newRow("invalid escape in the query") << get(languages + "&q=%zz") << 400 << none;
    QTest::newRow("escape cut short") << get(languages + "&q=%4") << 400 << none;
    QTest::newRow("lone percent sign") << get(languages + "&q=100%") << 400 << none;
    QTest::newRow("invalid escape in the path") << get("/api/master%2.ashx?act=lang") << 400 << none;
    QTest::newRow("no version") << QByteArray("GET " + languages + "\r\n\r\n") << 400 << none;
}

void TestDemoHttp::answersOrRefusesRawRequests()
{
    QFETCH(QByteArray, request);
    QFETCH(int, status);
    QFETCH(QStringList, logged);

    DemoServer server;
    QVERIFY(server.start());
    RawConnection connection(server);
    QVERIFY(connection.connected());
    connection.send(request);
    const RawConnection::Answer answer = connection.next();
    QCOMPARE(answer.status, status);
    QCOMPARE(server.requestLog(), logged);
    // A refused request must end the connection, so that what is left of it cannot pass for
    // another request.
    if (status == 200)
        QCOMPARE(QJsonDocument::fromJson(answer.body).array().size(), 3);
    else
        QVERIFY(connection.closedByServer());
}

void TestDemoHttp::answersPipelinedRequestsInOrder()
{
    DemoServer server;
    QVERIFY(server.start());
    RawConnection connection(server);
    QVERIFY(connection.connected());
    // Both requests go out in one write, the second with bare LF. Their answers are told apart by
    // size: five currencies, three languages.
    connection.send(get("/api/master.ashx?act=curr") + "GET " + languages + " HTTP/1.1\nHost: demo\n\n");
    QCOMPARE(QJsonDocument::fromJson(connection.next().body).array().size(), 5);
    QCOMPARE(QJsonDocument::fromJson(connection.next().body).array().size(), 3);
    QCOMPARE(server.requestLog(), (QStringList{"/api/master.ashx?act=curr", QString::fromLatin1(languages)}));
    // Kept alive for more.
    connection.send(get(languages));
    QCOMPARE(connection.next().status, 200);
    QCOMPARE(connection.socket().state(), QAbstractSocket::ConnectedState);
}

QTEST_MAIN(TestDemoHttp)
#include "tst_demohttp.moc"
