// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "app/EmbeddedDemoServer.h"

#include "ServerTestClient.h"

#include <QtTest>

// The app is told the server's address before the catalogue is seeded, so
// its very first requests race the seeding and must still be answered.
class TestEmbeddedDemoServer : public QObject
{
    Q_OBJECT

private slots:
    void answersRequestsSentRightAfterStart_data();
    void answersRequestsSentRightAfterStart();
    void stopsCleanlyWhileStillSeeding();
};

void TestEmbeddedDemoServer::answersRequestsSentRightAfterStart_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("tour types") << QStringLiteral("master.ashx");
    QTest::newRow("currencies") << QStringLiteral("master.ashx?act=curr");
    QTest::newRow("news") << QStringLiteral("master.ashx?act=news");
}

void TestEmbeddedDemoServer::answersRequestsSentRightAfterStart()
{
    // QVERIFY2 leaves the test when start() fails and prints the server's own error text, so the
    // address checks below run only on a started server.
    QFETCH(QString, path);
    EmbeddedDemoServer server;
    QVERIFY2(server.start(), qPrintable(server.errorString()));
    QCOMPARE(server.baseUrl().host(), QStringLiteral("127.0.0.1"));
    QVERIFY(server.baseUrl().port() > 0);
    // The trailing slash matters to resolved() below: "master.ashx?act=curr" becomes
    // "/api/master.ashx?act=curr", while a base of "/api" would lose its last segment and give
    // "/master.ashx?act=curr".
    QCOMPARE(server.baseUrl().path(), QStringLiteral("/api/"));

    ServerTestClient client;
    const ServerTestClient::Reply reply = client.get(server.baseUrl().resolved(QUrl(path)));
    QCOMPARE(reply.error, QNetworkReply::NoError);
    QCOMPARE(reply.status, 200);
    QVERIFY(!reply.array().isEmpty());
}

void TestEmbeddedDemoServer::stopsCleanlyWhileStillSeeding()
{
    auto server = std::make_unique<EmbeddedDemoServer>();
    QVERIFY(server->start());
    // The address is kept by value because the server is gone by the time it is asked for.
    const QUrl address = server->baseUrl();
    // No request or wait comes between start() and the destructor. A refused connection afterwards
    // shows that the port is no longer listened on.
    server.reset();

    ServerTestClient client;
    QCOMPARE(client.get(address.resolved(QUrl(QStringLiteral("master.ashx")))).error,
             QNetworkReply::ConnectionRefusedError);
}

QTEST_GUILESS_MAIN(TestEmbeddedDemoServer)
#include "tst_embeddeddemoserver.moc"
