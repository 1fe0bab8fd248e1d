// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

// The demo server as a service: start-up, fixed addresses, size limits, the
// request log, the fault-injection hooks and the standalone program.
#include "CardDataMask.h"
#include "DemoServer.h"
#include "ServerTestClient.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// init() and cleanup() run around each test and each data row, so an override or a log entry
// cannot reach the next one. Tests that need other options start a server of their own beside
// m_server; m_client is shared.
class TestDemoServer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsOnLoopbackWithAFreePort();
    void refusesANonLoopbackAddressUnlessAllowed();
    void masterDataAnswers_data();
    void masterDataAnswers();
    void servesTheFiveCurrencies();
    void statesAndActivitiesOfEveryCountry();
    void termsPageIsHtml();
    void unknownEndpointIsNotFound();
    void overlongTargetIsRefused_data();
    void overlongTargetIsRefused();
    void overrideReplacesOneEndpoint();
    void overrideAnswersAfterItsDelay();
    void overrideDropsTheConnection();
    void requestLogKeepsRawTargets();
    void requestLogFileMasksTheCard();
    void cardMask_data();
    void cardMask();
    void catalogueIsDeterministicForASeed();
    void programPrintsItsBaseUrlFirst();
    void programRefusesBadOptions_data();
    void programRefusesBadOptions();

private:
    // Plain joining: the base URL ends in "/api/", so `relative` must not begin with a slash.
    QString api(const QString &relative) const { return m_server->baseUrl().toString() + relative; }
    // Answers contain absolute links with the server's port. Replacing the root URL makes the
    // answers of two servers comparable; `body` is taken by value because replace() works in
    // place.
    QString withoutHost(QByteArray body, const DemoServer &server) const
    {
        return QString::fromUtf8(body.replace(server.rootUrl().toEncoded(), "ROOT/"));
    }

    DemoServer *m_server = nullptr;
    ServerTestClient m_client;
};

void TestDemoServer::init()
{
    m_server = new DemoServer;
    QVERIFY2(m_server->start(), qPrintable(m_server->errorString()));
}

void TestDemoServer::cleanup()
{
    delete m_server;
    m_server = nullptr;
}

void TestDemoServer::startsOnLoopbackWithAFreePort()
{
    const QUrl base = m_server->baseUrl();
    QCOMPARE(base.scheme(), QStringLiteral("http"));
    QCOMPARE(base.host(), QStringLiteral("127.0.0.1"));
    // QUrl::port() gives -1 for a URL without a port, so this shows that the port really in use is
    // named, not the 0 that was asked for.
    QVERIFY(base.port() > 0);
    QCOMPARE(base.path(), QStringLiteral("/api/"));
    // rootUrl() ends in a slash; withoutHost() and the chopped(1) in requestLogFileMasksTheCard()
    // rely on that.
    QCOMPARE(m_server->rootUrl().toString() + QStringLiteral("api/"), base.toString());

    // A second server on port 0 gets a port of its own.
    DemoServer other;
    QVERIFY(other.start());
    QVERIFY(other.baseUrl().port() != base.port());
}

void TestDemoServer::refusesANonLoopbackAddressUnlessAllowed()
{
    DemoServer server;
    DemoServer::Options options;
    options.bindAddress = QHostAddress::AnyIPv4;
    // start() reports the refusal by its return value and errorString(), and leaves no base URL
    // behind that a caller could take for a running server.
    QVERIFY(!server.start(options));
    QVERIFY(server.errorString().contains(QStringLiteral("loopback")));
    QVERIFY(server.baseUrl().isEmpty());
}

void TestDemoServer::masterDataAnswers_data()
{
    QTest::addColumn<QString>("endpoint");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<int>("atLeast");

    QTest::newRow("tour types") << "master.ashx" << QStringList{"name"} << 3;
    QTest::newRow("languages") << "master.ashx?act=lang" << QStringList{"idx", "language", "code"} << 3;
    QTest::newRow("currencies") << "master.ashx?act=curr" << QStringList{"code", "idx", "currency"} << 5;
    QTest::newRow("countries") << "master.ashx?act=country" << QStringList{"country", "link_state", "intl"} << 3;
    QTest::newRow("news") << "master.ashx?act=news" << QStringList{"pic", "desc", "tgl"} << 6;
}

void TestDemoServer::masterDataAnswers()
{
    QFETCH(QString, endpoint);
    QFETCH(QStringList, fields);
    QFETCH(int, atLeast);

    const ServerTestClient::Reply reply = m_client.get(api(endpoint));
    QCOMPARE(reply.status, 200);
    QVERIFY(reply.contentType.startsWith("application/json"));
    const QJsonArray list = reply.array();
    QVERIFY2(list.size() >= atLeast, qPrintable(QString::number(list.size())));
    for (const QJsonValue &entry : list) {
        // A missing key reads as undefined, and toVariant() turns numbers into text as well as
        // strings, so one test fits both kinds. The size check above keeps an empty list from
        // passing this loop unseen.
        for (const QString &field : fields)
            QVERIFY2(!entry[field].isUndefined() && !entry[field].toVariant().toString().isEmpty(), qPrintable(field));
    }
}

void TestDemoServer::servesTheFiveCurrencies()
{
    QStringList codes;
    for (const QJsonValue &currency : m_client.get(api(QStringLiteral("master.ashx?act=curr"))).array())
        codes.append(currency[QStringLiteral("code")].toString());
    // Compares the order as well as the codes.
    QCOMPARE(codes, (QStringList{"IDR", "USD", "EUR", "AUD", "SGD"}));
}

// Follows the links that the server itself hands out: from a country by link_state to its states,
// and from a state by link to its activities. That the country list is not empty is covered by
// masterDataAnswers().
void TestDemoServer::statesAndActivitiesOfEveryCountry()
{
    const QString base = m_server->baseUrl().toString();
    for (const QJsonValue &country : m_client.get(api(QStringLiteral("master.ashx?act=country"))).array()) {
        const QString linkState = country[QStringLiteral("link_state")].toString();
        QVERIFY(linkState.startsWith(base));
        const QJsonArray states = m_client.get(linkState).array();
        QVERIFY(states.size() >= 3);
        for (const QJsonValue &state : states) {
            QVERIFY(!state[QStringLiteral("name_state")].toString().isEmpty());
            QVERIFY(state[QStringLiteral("linksearch")].toString().startsWith(base));
            // The address stops at an open parameter, so that an activity's number, which the
            // check below wants above 0, can be put behind it.
            QVERIFY(state[QStringLiteral("linksearch")].toString().endsWith(QStringLiteral("idx_activity=")));
            const QJsonArray activities = m_client.get(state[QStringLiteral("link")].toString()).array();
            QVERIFY(activities.size() >= 4);
            for (const QJsonValue &activity : activities) {
                QVERIFY(activity[QStringLiteral("idx_activity")].toInt() > 0);
                QVERIFY(!activity[QStringLiteral("nama")].toString().isEmpty());
            }
        }
    }
}

void TestDemoServer::termsPageIsHtml()
{
    // The page lies beside /api/, not in it: resolving against the root gives /terms.html.
    const ServerTestClient::Reply reply = m_client.get(m_server->rootUrl().resolved(QUrl(QStringLiteral("terms.html"))));
    QCOMPARE(reply.status, 200);
    QVERIFY(reply.contentType.startsWith("text/html"));
    QVERIFY(reply.body.contains("<h1>Terms and conditions</h1>"));
}

void TestDemoServer::unknownEndpointIsNotFound()
{
    // The path is a known one; the unknown act alone must lead to 404.
    const ServerTestClient::Reply reply = m_client.get(api(QStringLiteral("master.ashx?act=nothing")));
    QCOMPARE(reply.status, 404);
    QVERIFY(reply.object().contains(QStringLiteral("error")));
}

void TestDemoServer::overlongTargetIsRefused_data()
{
    QTest::addColumn<int>("targetLength");
    QTest::addColumn<int>("status");
    // The limit counts the path with its query and includes its own value: 65536 bytes pass, 65537
    // do not.
    QTest::newRow("exactly 64 KiB") << 64 * 1024 << 200;
    QTest::newRow("one byte more") << 64 * 1024 + 1 << 414;
    QTest::newRow("far more") << 200 * 1024 << 414;
}

void TestDemoServer::overlongTargetIsRefused()
{
    QFETCH(int, targetLength);
    QFETCH(int, status);
    const QByteArray start = "/api/master.ashx?act=lang&pad=";
    QUrl url = m_server->rootUrl();
    url.setPath(QStringLiteral("/api/master.ashx"));
    // mid(17) drops the path, 16 characters, and the "?", which setQuery() must not be given. The
    // whole of `start` has 30, so 65536 - 30 = 65506 "x" fill the target up to 64 KiB.
    url.setQuery(QString::fromLatin1(start.mid(17) + QByteArray(targetLength - start.size(), 'x')));
    // Makes sure that QUrl's encoding changed nothing, or the row would test another length than
    // it names.
    QCOMPARE(url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority).size(), targetLength);
    QCOMPARE(m_client.get(url).status, status);
}

void TestDemoServer::overrideReplacesOneEndpoint()
{
    DemoServer::Override answer;
    answer.status = 503;
    answer.body = R"({"error":"down for maintenance"})";
    // The key is relative to /api/ and includes act. With a leading slash, as in "/terms.html"
    // below, it counts from the root.
    m_server->overrideEndpoint(QStringLiteral("master.ashx?act=curr"), answer);

    const ServerTestClient::Reply overridden = m_client.get(api(QStringLiteral("master.ashx?act=curr")));
    QCOMPARE(overridden.status, 503);
    QCOMPARE(overridden.body, answer.body);
    // Other endpoints, the tour types at the same path included, answer as ever.
    QCOMPARE(m_client.get(api(QStringLiteral("master.ashx"))).status, 200);
    QCOMPARE(m_client.get(api(QStringLiteral("master.ashx?act=lang"))).status, 200);

    DemoServer::Override page;
    page.body = "<p>closed</p>";
    page.contentType = "text/html";
    m_server->overrideEndpoint(QStringLiteral("/terms.html"), page);
    const ServerTestClient::Reply terms = m_client.get(m_server->rootUrl().resolved(QUrl(QStringLiteral("terms.html"))));
    QCOMPARE(terms.body, page.body);
    QCOMPARE(terms.contentType, QByteArray("text/html"));

    m_server->resetOverrides();
    const ServerTestClient::Reply restored = m_client.get(api(QStringLiteral("master.ashx?act=curr")));
    QCOMPARE(restored.status, 200);
    QCOMPARE(restored.array().size(), 5);
}

void TestDemoServer::overrideAnswersAfterItsDelay()
{
    DemoServer::Override answer;
    answer.body = "[]";
    answer.delayMs = 300;
    m_server->overrideEndpoint(QStringLiteral("master.ashx?act=news"), answer);
    const ServerTestClient::Reply reply = m_client.get(api(QStringLiteral("master.ashx?act=news")));
    QCOMPARE(reply.error, QNetworkReply::NoError);
    QCOMPARE(reply.body, QByteArray("[]"));
    // The connection stays usable after a delayed answer.
    QCOMPARE(m_client.get(api(QStringLiteral("master.ashx?act=lang"))).status, 200);
}

void TestDemoServer::overrideDropsTheConnection()
{
    DemoServer::Override answer;
    answer.dropConnection = true;
    // Without a query in the key, the override still meets the request with city and page in its
    // query.
    m_server->overrideEndpoint(QStringLiteral("nearme.ashx"), answer);
    const ServerTestClient::Reply reply = m_client.get(api(QStringLiteral("nearme.ashx?city=Bali&page=1")));
    QVERIFY(reply.error != QNetworkReply::NoError);
    // No status line ever came, so the status stays 0.
    QCOMPARE(reply.status, 0);
    QVERIFY(reply.body.isEmpty());
    QCOMPARE(m_client.get(api(QStringLiteral("master.ashx"))).status, 200);
}

void TestDemoServer::requestLogKeepsRawTargets()
{
    m_server->clearRequestLog();
    m_client.get(api(QStringLiteral("master.ashx?act=lang")));
    // fromEncoded() takes the escapes as they stand; the log must show them unchanged, %2B and %7C
    // not decoded to "+" and "|".
    m_client.get(QUrl::fromEncoded(api(QStringLiteral("nearme.ashx?city=Bali%20Utara&q=a%2Bb%7Cc")).toLatin1()));
    QCOMPARE(m_server->requestLog(),
             (QStringList{"/api/master.ashx?act=lang", "/api/nearme.ashx?city=Bali%20Utara&q=a%2Bb%7Cc"}));
    m_server->clearRequestLog();
    QVERIFY(m_server->requestLog().isEmpty());
}

void TestDemoServer::requestLogFileMasksTheCard()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    DemoServer server;
    DemoServer::Options options;
    options.requestLogPath = dir.filePath(QStringLiteral("requests.log"));
    QVERIFY(server.start(options));

    const QByteArray record = "~MFExcursionPaymentDetail|B|ID1|cc|Ann Lee|Road 1|.|ID|Bali|80361|Visa|"
                              "4556 7375 8689 9855|12 2030|321|800|2|.|R5|GUEST|D|GUEST|D|";
    // toPercentEncoding() turns "|" into %7C and a space into %20, so the masking has to find the
    // fields in encoded text.
    const QByteArray target = "/api/msexcursion.ashx?act=save&dt=" + record.toPercentEncoding() + "&email=a%40b.c";
    m_client.get(QUrl::fromEncoded(server.rootUrl().toEncoded().chopped(1) + target));

    QCOMPARE(server.requestLog(), QStringList{QString::fromLatin1(target)});   // raw, for tests only
    QFile log(options.requestLogPath);
    // The server is still running, so the line must have reached the file by the time the client
    // has its answer.
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray line = log.readAll();
    QVERIFY(line.startsWith("GET /api/msexcursion.ashx?act=save&dt="));
    QVERIFY(line.endsWith("&email=a%40b.c\n"));
    // The card number has 16 digits and 3 spaces, 19 characters: 15 become stars and the last four
    // stay. An escape such as %20 counts as one character. The security code 321 turns into ***,
    // while the expiry date before it and the 800 behind it are kept.
    QVERIFY(line.contains("%7C***************9855%7C12%202030%7C***%7C800%7C"));
    QVERIFY(!line.contains("4556"));
    QVERIFY(!line.contains("321"));
}

void TestDemoServer::cardMask_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QByteArray>("masked");

    const QByteArray head = "~INSERT_MFExcursionHeader|ID1|x|";
    // Ends just before the card number, the twelfth field; the expiry date and the security code
    // follow as fields 13 and 14.
    const QByteArray payment = "~MFExcursionPaymentDetail|B|ID1|cc|Ann|Addr|.|ID|Bali|1|Visa|";
    QTest::newRow("raw separators") << "/s?dt=" + head + payment + "4111111111111111|12 30|123|9|2|.|R|G|D|G|D|&email=e"
                                    << "/s?dt=" + head + payment + "************1111|12 30|***|9|2|.|R|G|D|G|D|&email=e";
    // dt need not come first, and the separators stay in lower case as sent. The four-digit code
    // 9876 also becomes three stars, which hides its length.
    QTest::newRow("encoded separators, lower-case hex")
        << QByteArray("/s?email=e&dt=~MFExcursionPaymentDetail%7cB%7cI%7ccc%7cA%7cX%7c.%7cI%7cB%7c1%7cVisa%7c"
                      "5555-5555-5555-4444%7c1%2030%7c9876%7c9%7c2%7c.%7cR%7cG%7cD%7cG%7cD%7c")
        << QByteArray("/s?email=e&dt=~MFExcursionPaymentDetail%7cB%7cI%7ccc%7cA%7cX%7c.%7cI%7cB%7c1%7cVisa%7c"
                      "***************4444%7c1%2030%7c***%7c9%7c2%7c.%7cR%7cG%7cD%7cG%7cD%7c");
    // %34%31%31%31 is 4111, so the number has 16 digits: 12 stars and 4444.
    QTest::newRow("encoded digits") << QByteArray("/s?dt=") + payment + "%34%31%31%31222233334444|x|55|"
                                    << QByteArray("/s?dt=") + payment + "************4444|x|***|";
    // Outside a payment record even 16 digits in dt are left alone.
    QTest::newRow("no booking record") << QByteArray("/api/master.ashx?act=curr&dt=4111111111111111")
                                       << QByteArray("/api/master.ashx?act=curr&dt=4111111111111111");
    QTest::newRow("payment detail outside dt") << "/s?email=" + payment + "4111111111111111|x|123|"
                                               << "/s?email=" + payment + "4111111111111111|x|123|";
}

void TestDemoServer::cardMask()
{
    QFETCH(QByteArray, target);
    QFETCH(QByteArray, masked);
    QCOMPARE(CardDataMask::mask(target), masked);
}

void TestDemoServer::catalogueIsDeterministicForASeed()
{
    const auto searchPage = [this](DemoServer &server) {
        const QString url = server.baseUrl().toString()
            + QStringLiteral("msexcursion.ashx?act=search&idx_state=21&idx_activity=&idx_curr=USD&idx_lang=1"
                             "&t_find=&t_promo=&tgl1=&tgl2=&page=1");
        // Without this the ports alone would make the pages differ, both where they must be equal
        // and where a different seed has to show.
        return withoutHost(m_client.get(url).body, server);
    };
    DemoServer::Options seven;
    seven.seed = 7;
    DemoServer first;
    DemoServer second;
    DemoServer other;
    QVERIFY(first.start(seven));
    QVERIFY(second.start(seven));
    DemoServer::Options eight;
    eight.seed = 8;
    QVERIFY(other.start(eight));
    const QString page = searchPage(first);
    // Shows that the pages compared hold search results; two equal error answers would also match.
    QVERIFY(page.contains(QStringLiteral("\"record\"")));
    QCOMPARE(searchPage(second), page);
    QVERIFY(searchPage(other) != page);
}

void TestDemoServer::programPrintsItsBaseUrlFirst()
{
    QProcess program;
    // Port 0 leaves the choice to the system, so the test has to read the address from the output.
    program.start(QStringLiteral(WAYFINCH_DEMO_SERVER_EXECUTABLE), {QStringLiteral("--port"), QStringLiteral("0")});
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
    QVERIFY(program.waitForReadyRead(30000));
    // A read can bring part of a line, so wait until the line break is there.
    while (!program.canReadLine())
        QVERIFY(program.waitForReadyRead(30000));
    const QString firstLine = QString::fromUtf8(program.readLine()).trimmed();
    QVERIFY2(QRegularExpression(QStringLiteral("^http://127\\.0\\.0\\.1:[0-9]+/api/$")).match(firstLine).hasMatch(),
             qPrintable(firstLine));
    // The address must be usable as soon as it is printed.
    QCOMPARE(m_client.get(firstLine + QStringLiteral("master.ashx?act=lang")).array().size(), 3);
    // The program serves until it is stopped. Waiting for its end keeps the QProcess from being
    // destroyed while the process still runs.
    program.kill();
    program.waitForFinished();
}

void TestDemoServer::programRefusesBadOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("unknown option") << QStringList{"--colour"};
    QTest::newRow("port not a number") << QStringList{"--port", "eighty"};
    QTest::newRow("port out of range") << QStringList{"--port", "70000"};
    QTest::newRow("bind not an address") << QStringList{"--bind", "nowhere"};
    QTest::newRow("remote bind not allowed") << QStringList{"--bind", "0.0.0.0"};
    QTest::newRow("stray argument") << QStringList{"serve"};
}

void TestDemoServer::programRefusesBadOptions()
{
    QFETCH(QStringList, arguments);
    QProcess program;
    program.start(QStringLiteral(WAYFINCH_DEMO_SERVER_EXECUTABLE), arguments);
    // A program that accepted the option would go on serving and run into this time limit.
    QVERIFY(program.waitForFinished(30000));
    // exitCode() means something only after a normal exit, so this comes first.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 2);
    // Standard output is where the base URL is expected, so a refusal must go to standard error
    // alone.
    QVERIFY(program.readAllStandardOutput().isEmpty());
    QVERIFY(program.readAllStandardError().contains("wayfinch-demo-server:"));
}

QTEST_MAIN(TestDemoServer)
#include "tst_demoserver.moc"
