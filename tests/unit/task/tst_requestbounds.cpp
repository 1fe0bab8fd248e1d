// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "LogCapture.h"
#include "task/NetworkAccess.h"
#include "task/ResourceLoader.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <QTest>

using namespace Qt::StringLiterals;

using Outcome = TracedNetworkAccessManager::Outcome;

namespace {

// How the server on the other end answers, from the head on.
enum class Body {
    Drip,  // a byte every few milliseconds, for ever
    Flood, // as much as it can, with no length told beforehand
};

constexpr int DRIP_EVERY_MS = 20;
constexpr int TRANSFER_TIMEOUT_MS = 200;
constexpr int DEADLINE_MS = 400;
constexpr qint64 FLOOD_CHUNK = 256 * 1024;

// A bad neighbour on loopback: answers every request with a head and then a
// body that never ends, without a Content-Length. It counts what it sent. It
// runs on a thread of its own, as a server does, so that the flood does not
// hold up the client it floods.
class EndlessServer : public QTcpServer
{
public:
    explicit EndlessServer(Body body)
        : m_body(body)
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
        });
    }

    qint64 sent() const { return m_sent.load(); }

private:
    void answer(QTcpSocket *socket)
    {
        if (!socket->readAll().contains("\r\n\r\n") || socket->property("answered").toBool())
            return;
        socket->setProperty("answered", true);
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n[");
        auto *timer = new QTimer(socket);
        timer->setInterval(m_body == Body::Drip ? DRIP_EVERY_MS : 0);
        connect(timer, &QTimer::timeout, socket, [this, socket] {
            if (socket->state() != QAbstractSocket::ConnectedState)
                return;
            // The flood waits for the client to read: no more than a chunk in flight.
            if (m_body == Body::Flood && socket->bytesToWrite() > FLOOD_CHUNK)
                return;
            const QByteArray bytes = m_body == Body::Drip ? QByteArray(" ") : QByteArray(FLOOD_CHUNK, ' ');
            m_sent += socket->write(bytes);
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        timer->start();
    }

    Body m_body;
    std::atomic<qint64> m_sent = 0;
};

} // namespace

Q_DECLARE_METATYPE(Body)
Q_DECLARE_METATYPE(NetworkAccess::Answer)

// Every request is bounded however its answer comes: a body that drips keeps
// the transfer time-out from running out but not the request's deadline, and
// a body that never ends is cut off once it passes its cap. Each is a fault
// that the network manager logs once and the loader reports.
class TestRequestBounds : public QObject
{
    Q_OBJECT

    NetworkAccess m_network;

private slots:
    void init()
    {
        m_network.setTransferTimeout(TRANSFER_TIMEOUT_MS);
        m_network.setRequestDeadline(DEADLINE_MS);
    }

    void cleanup()
    {
        m_network.setTransferTimeout(NetworkAccess::DEFAULT_TRANSFER_TIMEOUT_MS);
        m_network.setRequestDeadline(NetworkAccess::DEFAULT_REQUEST_DEADLINE_MS);
    }

    void anEndlessAnswerEndsAsAFault_data()
    {
        QTest::addColumn<Body>("body");
        QTest::addColumn<QString>("why");
        QTest::addColumn<Outcome>("outcome");
        QTest::newRow("a drip past the deadline")
            << Body::Drip << u"no whole answer within %1 ms (request deadline)"_s.arg(DEADLINE_MS)
            << Outcome::Unreachable;
        QTest::newRow("a flood past the cap")
            << Body::Flood << u"the answer is over its cap of %1 bytes"_s.arg(NetworkAccess::MAX_JSON_BYTES)
            << Outcome::Failed;
    }

    void anEndlessAnswerEndsAsAFault()
    {
        QFETCH(Body, body);
        QFETCH(QString, why);
        QFETCH(Outcome, outcome);
        if (body == Body::Flood) { // the flood is ended by its size, never by a clock
            m_network.setTransferTimeout(NetworkAccess::DEFAULT_TRANSFER_TIMEOUT_MS);
            m_network.setRequestDeadline(NetworkAccess::DEFAULT_REQUEST_DEADLINE_MS);
        }
        QThread thread;
        EndlessServer server(body);
        server.moveToThread(&thread);
        thread.start();
        const auto stopThread = qScopeGuard([&] {
            QMetaObject::invokeMethod(&server, [&server] {
                server.close();
                qDeleteAll(server.findChildren<QTcpSocket *>());
                server.moveToThread(QCoreApplication::instance()->thread());
            }, Qt::BlockingQueuedConnection);
            thread.quit();
            thread.wait();
        });
        bool listening = false;
        QMetaObject::invokeMethod(&server, [&] { listening = server.listen(QHostAddress::LocalHost); },
                                  Qt::BlockingQueuedConnection);
        QVERIFY(listening);

        LogCapture log;
        QSignalSpy ended(m_network.manager(), &TracedNetworkAccessManager::requestEnded);
        ResourceLoader loader(&m_network);
        QSignalSpy faults(&loader, &InvokerBase::fault);
        QSignalSpy completes(&loader, &InvokerBase::complete);
        loader.setUrl(u"http://127.0.0.1:%1/api/msexcursion.ashx?act=surcharge"_s.arg(server.serverPort()));
        loader.execute();
        QVERIFY(faults.wait(20000));

        QCOMPARE(completes.size(), 0);
        QCOMPARE(loader.faultObject().message, why);
        QCOMPARE(ended.size(), 1);
        QCOMPARE(ended.first().first().value<Outcome>(), outcome);
        const QStringList warnings = log.messages(u"wayfinch.net"_s, QtWarningMsg);
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().endsWith(u"act=surcharge failed: "_s + why), qPrintable(warnings.first()));
        // Stopped once past the cap, not read on to some other end (without
        // the bound on Qt's own reading, a loopback flood sends over a hundred
        // MiB before it is stopped). The sockets' buffers on both ends take
        // some MiB beyond what the client has read.
        if (body == Body::Flood)
            QVERIFY2(server.sent() <= 4 * NetworkAccess::MAX_JSON_BYTES, qPrintable(QString::number(server.sent())));
    }

    // A declared length over the cap ends the request at its head; a
    // picture may be four times as big as a JSON answer.
    void theCapFollowsWhatIsAskedFor_data()
    {
        QTest::addColumn<NetworkAccess::Answer>("answer");
        QTest::newRow("JSON") << NetworkAccess::Answer::Json;
        QTest::newRow("a picture") << NetworkAccess::Answer::Picture;
    }

    void theCapFollowsWhatIsAskedFor()
    {
        QFETCH(NetworkAccess::Answer, answer);
        const QNetworkRequest request = m_network.request(QUrl(u"http://127.0.0.1/"_s), answer);
        QCOMPARE(TracedNetworkAccessManager::maxBodyBytesOf(request), NetworkAccess::maxBytesOf(answer));
        QCOMPARE(TracedNetworkAccessManager::deadlineOf(request), DEADLINE_MS);
        QCOMPARE(request.transferTimeout(), TRANSFER_TIMEOUT_MS);
        QCOMPARE(NetworkAccess::maxBytesOf(NetworkAccess::Answer::Json), 4 * 1024 * 1024);
        QCOMPARE(NetworkAccess::maxBytesOf(NetworkAccess::Answer::Picture), 16 * 1024 * 1024);
    }
};

QTEST_MAIN(TestRequestBounds)
#include "tst_requestbounds.moc"
