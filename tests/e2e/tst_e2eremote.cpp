// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "CheckoutSeed.h"
#include "E2ePaths.h"
#include "model/ModelLocator.h"
#include "model/PersistentStore.h"
#include "vo/DataPerson.h"
#include "vo/PaymentInfo.h"
#include "vo/PersonInfo.h"
#include "vo/Record.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QtTest>

namespace {
// A reply with no "error", or with one that is not a string, gives an empty string, so a
// contains() check on it fails plainly.
QString errorOf(const QJsonObject &reply)
{
    return reply.value(QStringLiteral("error")).toString();
}

// Both address tests share these columns. Each row has to stream the address first and the flag
// second, and QFETCH finds them by these names.
void addInspectorColumns()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("inEnvironment");
}

// The inspector's address by option or, inEnvironment, by WAYFINCH_INSPECTOR.
E2eSession::Options inspectorAt(const QString &value, bool inEnvironment)
{
    E2eSession::Options options;
    // The value goes into the same field either way; the flag alone picks the route by which the
    // app gets it.
    options.inspector = value;
    options.inspectorInEnvironment = inEnvironment;
    return options;
}

// A connection of its own to the inspector, as another program of the
// machine would open one.
class RawConnection
{
public:
    // connectToHost() only begins the connection and returns at once, so connected() has to
    // succeed before the other methods mean anything.
    explicit RawConnection(quint16 port) { m_socket.connectToHost(QHostAddress::LocalHost, port); }

    // qWaitFor() keeps the event loop running, which the socket needs to make progress, and it
    // returns as soon as the state is reached.
    bool connected()
    {
        return QTest::qWaitFor([this] { return m_socket.state() == QAbstractSocket::ConnectedState; },
                               E2eSession::START_TIMEOUT_MS);
    }
    // The newline added here ends the last line. A caller may put further newlines inside the text
    // to send several commands in one write, as the refused greetings do.
    void send(const QByteArray &line) { m_socket.write(line + '\n'); }
    // Everything the inspector wrote until it closed the connection; false when it kept it open.
    bool closedByTheApp()
    {
        const bool closed = QTest::qWaitFor(
            [this] {
                // Reading on each poll gathers the replies in m_received while the socket is still
                // open, so they can be looked at after it has closed.
                m_received += m_socket.readAll();
                return m_socket.state() == QAbstractSocket::UnconnectedState;
            },
            E2eSession::REPLY_TIMEOUT_MS);
        // Takes what the socket still buffers after the wait, whichever way it ended, so that
        // received() and nextReply() both see it.
        m_received += m_socket.readAll();
        return closed;
    }
    // The next reply line, or an empty object when none came.
    QJsonObject nextReply()
    {
        (void)QTest::qWaitFor(
            [this] {
                // The wait ends on a whole line or on a connection that is not up, so a closed one
                // does not cost the full timeout. A socket still connecting ends it too, which is
                // why connected() comes first.
                m_received += m_socket.readAll();
                return m_received.contains('\n') || m_socket.state() != QAbstractSocket::ConnectedState;
            },
            E2eSession::REPLY_TIMEOUT_MS);
        // Several replies may have arrived together. Only the first line is taken; the rest stays
        // buffered for the next call, which then finds it without waiting for the socket.
        const qsizetype end = m_received.indexOf('\n');
        // An unfinished line is left in the buffer and may be completed by a later call.
        if (end < 0)
            return {};
        // A line that is not a JSON object also becomes an empty object, so a caller cannot tell
        // it from no reply at all.
        const QJsonObject reply = QJsonDocument::fromJson(m_received.left(end)).object();
        // The newline goes with the line: for "{}\n{...}\n" the newline is at 2, so three bytes
        // are removed and the second reply starts the buffer.
        m_received.remove(0, end + 1);
        return reply;
    }
    // Holds only what nextReply() has not yet taken. A test that counts lines here must not call
    // nextReply() before.
    QByteArray received() const { return m_received; }

private:
    QTcpSocket m_socket;
    // Bytes read from the socket but not yet handed out: both waiting methods append to it, and
    // nextReply() alone removes from it.
    QByteArray m_received;
};

// The token is a QJsonValue and not a string so that a test can also greet with a number. The
// compact form has no line breaks, which a protocol of one command per line needs; send() adds the
// newline.
QByteArray helloLine(const QJsonValue &token)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("hello")}, {QStringLiteral("token"), token}})
        .toJson(QJsonDocument::Compact);
}

// The same token but for its last character.
QByteArray nearlyTheToken(QByteArray token)
{
    // The result always differs and keeps its length: a token ending in 0 ends in 1 afterwards,
    // and one ending in 1 or a ends in 0. The token must not be empty, since back() needs a last
    // character.
    token.back() = token.back() == '0' ? '1' : '0';
    return token;
}

// Builds one cart entry with nested records for the tour, its date and its travellers. The party
// is the same for each item, two adults and a child of 7; only the tour, date, total and booking
// kind vary. The name is set in both "result" and "data".
Record cartItem(const QString &id, const QString &name, const QString &date, double total, bool direct)
{
    Record item = Record::create();
    Record result = Record::create();
    result.setValue(QStringLiteral("idx_excur"), id);
    result.setValue(QStringLiteral("nama"), name);
    Record data = Record::create();
    data.setValue(QStringLiteral("nama"), name);
    Record day = Record::create();
    day.setValue(QStringLiteral("tgl"), date);
    Record adults = Record::create();
    adults.setValue(QStringLiteral("code"), QStringLiteral("A"));
    adults.setValue(QStringLiteral("label"), QStringLiteral("Adults"));
    adults.setValue(QStringLiteral("count"), 2);
    // The adults get an empty list of ages, while the child's list has one entry, which the model
    // test reads back as ["7"].
    adults.setValue(QStringLiteral("age"), RecordList::create());
    Record child = Record::create();
    child.setValue(QStringLiteral("code"), QStringLiteral("C"));
    child.setValue(QStringLiteral("label"), QStringLiteral("Child"));
    child.setValue(QStringLiteral("count"), 1);
    Record age = Record::create();
    age.setValue(QStringLiteral("label"), QStringLiteral("7"));
    age.setValue(QStringLiteral("data"), QStringLiteral("7"));
    RecordList ages = RecordList::create();
    ages.append(age);
    child.setValue(QStringLiteral("age"), ages);
    RecordList travellers = RecordList::create();
    // The order counts: the model test expects the two adults at index 0 and the child with its
    // age at index 1.
    travellers.append(adults);
    travellers.append(child);

    item.setValue(QStringLiteral("result"), result);
    item.setValue(QStringLiteral("data"), data);
    item.setValue(QStringLiteral("date"), day);
    item.setValue(QStringLiteral("travelers"), travellers);
    item.setValue(QStringLiteral("totalCount"), total);
    item.setValue(QStringLiteral("directBooking"), direct);
    return item;
}

// A traveller's record from an earlier run: two items in the cart, one tour
// on the wishlist, the guest and the card (whose number and code are never stored).
void seedStore(const QString &dataHome)
{
    // This has to be the folder from which the started app reads its record. Were it another, the
    // app would come up with an empty cart and the model test would fail on its size.
    const QString folder = dataHome + QStringLiteral("/Wayfinch/Wayfinch");
    QDir().mkpath(folder);
    PersistentStore store(folder + QStringLiteral("/store.json"));
    store.registerType(ModelLocator::SHARED_DATA_OBJECT, &DataPerson::staticMetaObject);
    store.registerType(QStringLiteral("PaymentInfo"), &PaymentInfo::staticMetaObject);
    store.registerType(QStringLiteral("PersonInfo"), &PersonInfo::staticMetaObject);
    DataPerson person;
    // The markup in the name is deliberate: the model test compares it character by character, so
    // a report that escaped or stripped it would fail.
    person.addCartItem(cartItem(QStringLiteral("T-12"), QStringLiteral("Ubud <b>rice</b> terraces"),
                                QStringLiteral("14-Mar-2027"), 1250000, false));
    person.addCartItem(cartItem(QStringLiteral("T-31"), QStringLiteral("Sunrise at Batur"),
                                QStringLiteral("02-Apr-2027"), 900000, true));
    // The wishlist entry needs no date or total, as only its id, T-77, is checked.
    person.addToWishlist(cartItem(QStringLiteral("T-77"), QStringLiteral("Lembongan by boat"), QString(), 0, false));
    person.setPersonInfo(QStringLiteral("Ms"), QStringLiteral("Ann"), QStringLiteral("Lee"), QStringLiteral("+62 1"),
                         QStringLiteral("+62 2"), QStringLiteral("ann@example.com"));
    // Number and code are handed over although they must not come back: the model test searches
    // the whole report for these two values, which would prove nothing had they never been set.
    person.setPaymentInfo(QStringLiteral("VISA"), QStringLiteral("4532015112830366"), QStringLiteral("12/29"),
                          QStringLiteral("9381"), QString(), QStringLiteral("Jl. Raya 1"), QStringLiteral("Ubud"),
                          QStringLiteral("Bali"), QStringLiteral("80571"), QStringLiteral("Indonesia"));
    store.put(ModelLocator::SHARED_DATA_OBJECT, &person);
    // The record must be on disk before the app starts. A failing QVERIFY leaves only this
    // function; the test is marked as failed, but its caller carries on.
    QVERIFY(store.flush());
}
}

// The inspector as the tests meet it: where it listens, what it answers to
// bad input, paths on the real screens, the record it reports, the fake
// device, and a program built without it.
class TestE2eRemote : public QObject
{
    Q_OBJECT

private slots:
    // One app serves all the tests that can share it, and it also has to run before the data
    // functions, some of which ask for its token or folder. Tests that need other start options or
    // stored data open a session of their own. If this start fails, Qt Test runs none of the
    // tests.
    void initTestCase() { QVERIFY2(m_app.start(), qPrintable(m_app.error())); }
    // Runs after each test and each data row, and leaves the shared app running. It covers m_app
    // only: a session local to a test is already destroyed by then.
    void cleanup() { m_app.keepEvidenceOfFailure(); }

    void refusesEveryAddressButLoopback_data()
    {
        addInspectorColumns();

        QTest::newRow("all IPv4 interfaces") << "0.0.0.0:0" << false;
        QTest::newRow("all IPv6 interfaces") << "[::]:0" << false;
        QTest::newRow("a network address") << "192.0.2.7:0" << false;
        QTest::newRow("a host name") << "example.com:0" << false;
        QTest::newRow("all interfaces, from the environment") << "0.0.0.0:0" << true;
    }

    // The app has to end by itself, with an error code and a reason, and must not announce an
    // inspector first.
    void refusesEveryAddressButLoopback()
    {
        QFETCH(QString, value);
        QFETCH(bool, inEnvironment);

        E2eSession session;
        QVERIFY(!session.start(inspectorAt(value, inEnvironment)));
        // A failed start() alone could also mean that the app was merely slow, so the test insists
        // that the process is gone and that its exit code is 1.
        QVERIFY(session.waitForExit());
        QCOMPARE(session.exitCode(), 1);
        QVERIFY2(!session.standardOutput().contains(QStringLiteral("inspector:")), qPrintable(session.standardOutput()));
        const QString output = session.appOutput();
        // Either wording will do, because an address that is not loopback and a name that is no
        // address are different mistakes.
        QVERIFY2(output.contains(QStringLiteral("loopback")) || output.contains(QStringLiteral("not an IP")),
                 qPrintable(output));
    }

    void listensOnLoopback_data()
    {
        addInspectorColumns();

        QTest::newRow("IPv4 loopback") << "127.0.0.1:0" << false;
        QTest::newRow("localhost") << "localhost:0" << false;
        // A bare number is a port without an address, so this row covers the short form as well as
        // the route through the environment.
        QTest::newRow("from the environment") << "0" << true;
    }

    // The same start that fails for other addresses must succeed here, and the app must also quit
    // properly.
    void listensOnLoopback()
    {
        QFETCH(QString, value);
        QFETCH(bool, inEnvironment);

        E2eSession session;
        QVERIFY2(session.start(inspectorAt(value, inEnvironment)), qPrintable(session.error()));
        QVERIFY(session.quit());
    }

    void theAnnouncedTokenIsFreshAndRandom()
    {
        // Thirty-two hexadecimal digits of 4 bits each make 128 bits. The anchors in the pattern
        // rule out a longer token or stray characters around it.
        QVERIFY2(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(QString::fromLatin1(m_app.inspectorToken())).hasMatch(),
                 m_app.inspectorToken().constData());
        // The announcement has to be the very first line of the output, with a single space
        // between port and token, so that a program that starts the app can read both from it.
        QCOMPARE(m_app.standardOutput().section(u'\n', 0, 0),
                 QStringLiteral("inspector: %1 %2").arg(m_app.inspectorPort()).arg(QString::fromLatin1(m_app.inspectorToken())));

        E2eSession other;
        // Both apps run at the same time, so a token that is fixed in the program would show up
        // here as two equal ones.
        QVERIFY2(other.start(), qPrintable(other.error()));
        QVERIFY(other.inspectorToken() != m_app.inspectorToken());
        QVERIFY(other.quit());
    }

    void aConnectionThatDoesNotGreetWithTheTokenIsClosed_data()
    {
        QTest::addColumn<QByteArray>("first");

        // The rows are built from the token of the running app, so each near miss differs from a
        // valid greeting in one respect only.
        const QByteArray token = m_app.inspectorToken();
        QTest::newRow("no hello") << QByteArray("{\"cmd\":\"model\"}");
        QTest::newRow("hello without a token") << QByteArray("{\"cmd\":\"hello\"}");
        QTest::newRow("a wrong token") << helloLine(QString::fromLatin1(nearlyTheToken(token)));
        // One character short, and one too many in the next row: together they show that the whole
        // token is compared and not just a common beginning.
        QTest::newRow("the token cut short") << helloLine(QString::fromLatin1(token.chopped(1)));
        QTest::newRow("the token and more") << helloLine(QString::fromLatin1(token + "0"));
        // A null QString becomes an empty JSON string here, not a JSON null, so the key is present
        // with nothing in it.
        QTest::newRow("an empty token") << helloLine(QString());
        QTest::newRow("the token as a number") << helloLine(12345);
        // The right token does not help when the line is not JSON.
        QTest::newRow("not JSON") << QByteArray("hello " + token);
    }

    void aConnectionThatDoesNotGreetWithTheTokenIsClosed()
    {
        QFETCH(QByteArray, first);

        RawConnection connection(m_app.inspectorPort());
        QVERIFY(connection.connected());
        // Sent at once behind it: nothing of what follows may run.
        connection.send(first + '\n' + "{\"cmd\":\"model\"}" + '\n' + "{\"cmd\":\"click\",\"path\":\"//tab2\"}");
        QVERIFY(connection.closedByTheApp());
        // Trimming drops the last newline, so the split gives one entry for each reply. A single
        // entry means that the refusal was answered and the two commands behind it were not.
        const QList<QByteArray> lines = connection.received().trimmed().split('\n');
        QCOMPARE(lines.size(), 1);
        const QJsonObject reply = QJsonDocument::fromJson(lines.first()).object();
        // The default of true makes a reply without "ok" fail this check instead of passing as a
        // refusal. The same default is used wherever false is expected.
        QCOMPARE(reply.value(QStringLiteral("ok")).toBool(true), false);
        QVERIFY2(errorOf(reply).contains(QStringLiteral("hello")), qPrintable(errorOf(reply)));
        // "cart" is a key of the model's reply, so finding it would mean that the second line had
        // been carried out.
        QVERIFY(!connection.received().contains("cart"));
        // The greeted connection stays, and the tap never happened.
        QCOMPARE(m_app.state().value(QStringLiteral("tab")).toInt(), Tabs::news);
    }

    void theTokenLetsAConnectionInUntilAWrongOne()
    {
        RawConnection connection(m_app.inspectorPort());
        QVERIFY(connection.connected());
        // The greeting has a single closing brace, so the replacement slips the id in at its end:
        // {"cmd":"hello","token":"..."} becomes {"cmd":"hello","token":"...","id":7}. The reply
        // must carry the same id.
        connection.send(helloLine(QString::fromLatin1(m_app.inspectorToken())).replace("}", ",\"id\":7}"));
        const QJsonObject greeted = connection.nextReply();
        QCOMPARE(greeted.value(QStringLiteral("ok")).toBool(), true);
        QCOMPARE(greeted.value(QStringLiteral("id")).toInt(), 7);
        connection.send("{\"cmd\":\"ping\"}");
        QCOMPARE(connection.nextReply().value(QStringLiteral("ok")).toBool(), true);

        // A greeting that was accepted earlier does not outlast a wrong one: the connection
        // closes, and the ping sent right behind it gets no reply.
        connection.send(helloLine(QString::fromLatin1(nearlyTheToken(m_app.inspectorToken()))));
        connection.send("{\"cmd\":\"ping\"}");
        QVERIFY(connection.closedByTheApp());
        // The replies were gathered while waiting for the close, so they are read from the buffer
        // here. The first is the refusal, and after it there must be nothing.
        QCOMPARE(connection.nextReply().value(QStringLiteral("ok")).toBool(true), false);
        QVERIFY(connection.nextReply().isEmpty());
    }

    void theCallerMaySetTheToken_data()
    {
        QTest::addColumn<QByteArray>("token");
        QTest::addColumn<bool>("accepted");

        QTest::newRow("sixteen characters") << QByteArray("s3cret-for-tests") << true;
        QTest::newRow("too short to be hard to guess") << QByteArray("s3cret") << false;
        // This one also has sixteen characters, as many as the accepted token, so only the spaces
        // can be the reason for the refusal.
        QTest::newRow("with a space, which would split the line") << QByteArray("s3cret for tests") << false;
    }

    void theCallerMaySetTheToken()
    {
        QFETCH(QByteArray, token);
        QFETCH(bool, accepted);

        E2eSession session;
        E2eSession::Options options;
        options.environment << QStringLiteral("WAYFINCH_INSPECTOR_TOKEN=") + QString::fromLatin1(token);
        // The result of start() is itself the check: a token that is not accepted must keep the
        // app from starting.
        QCOMPARE(session.start(options), accepted);
        if (accepted) {
            QCOMPARE(session.inspectorToken(), token);
            QVERIFY(session.quit());
            return;
        }
        QVERIFY(session.waitForExit());
        QCOMPARE(session.exitCode(), 1);
        QVERIFY2(!session.standardOutput().contains(QStringLiteral("inspector:")), qPrintable(session.standardOutput()));
        // The message has to name the variable, so that the caller learns which setting was wrong.
        QVERIFY2(session.appOutput().contains(QStringLiteral("WAYFINCH_INSPECTOR_TOKEN")), qPrintable(session.appOutput()));
    }

    // The second column is only a part of the expected message, so the rest of its wording may
    // change without breaking a row.
    void badInputIsAnsweredAndTheConnectionStays_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("error");

        QTest::newRow("not JSON") << QByteArray("click //tab1") << "not JSON";
        QTest::newRow("not an object") << QByteArray("[\"state\"]") << "one JSON object";
        QTest::newRow("no command") << QByteArray("{\"path\":\"//tab1\"}") << "needs \"cmd\"";
        QTest::newRow("unknown command") << QByteArray("{\"cmd\":\"fly\"}") << "unknown command";
        // Without its leading slashes this is no path at all. The next row has a well-formed path
        // that matches nothing, and the two must give different errors.
        QTest::newRow("bad path") << QByteArray("{\"cmd\":\"click\",\"path\":\"tab1\"}") << "bad path";
        QTest::newRow("nothing there") << QByteArray("{\"cmd\":\"click\",\"path\":\"//nowhere\"}") << "nothing visible";
        QTest::newRow("unknown key") << QByteArray("{\"cmd\":\"key\",\"key\":\"menu\"}") << "no key";
        QTest::newRow("no such property") << QByteArray("{\"cmd\":\"property\",\"path\":\"//tab1\",\"name\":\"colour\"}")
                                          << "no property";
        QTest::newRow("type into a button") << QByteArray("{\"cmd\":\"type\",\"path\":\"//tab1\",\"text\":\"x\"}")
                                            << "no text field";
        QTest::newRow("scroll a button") << QByteArray("{\"cmd\":\"scroll\",\"path\":\"//tab1\",\"to\":\"end\"}")
                                         << "no list";
    }

    void badInputIsAnsweredAndTheConnectionStays()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, error);

        // sendLine() takes the bytes as they are, which is needed for rows that are not valid
        // JSON.
        const QJsonObject reply = m_app.sendLine(line);
        QCOMPARE(reply.value(QStringLiteral("ok")).toBool(true), false);
        QVERIFY2(errorOf(reply).contains(error), qPrintable(errorOf(reply)));
        // A ping on the same connection shows that it is still open and usable. Before the
        // greeting, by contrast, a wrong line closes it.
        QCOMPARE(m_app.send({{QStringLiteral("cmd"), QStringLiteral("ping")}}).value(QStringLiteral("ok")).toBool(),
                 true);
    }

    // A single slash steps to a child, where unnamed items in between do not count, and a double
    // slash searches at any depth. An index counts from 0, so [3] is the fourth match. Hidden
    // items are not counted. The rows rely on the shared app still showing the news.
    void pathsOnTheRealScreens_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");

        QTest::newRow("tab button through the bar's unnamed parts") << "//tabBar/tab1" << 1 << "Near me";
        QTest::newRow("the labels of the four tab buttons") << Paths::tabLabels << 4 << "Near me";
        QTest::newRow("the fourth of them") << "//tabBar//label[3]" << 1 << "More";
        QTest::newRow("labels are no direct children of the bar") << "//tabBar/label" << 0 << "";
        QTest::newRow("the hidden News tab button") << Paths::tabButton(Tabs::news) << 0 << "";
        QTest::newRow("a screen's title") << "//NewsView//lblTitle" << 1 << "KESTREL";
        QTest::newRow("screens of hidden tabs") << Paths::screen(Screens::searchForm) << 0 << "";
    }

    void pathsOnTheRealScreens()
    {
        QFETCH(QString, path);
        QFETCH(int, count);
        QFETCH(QString, text);

        const QJsonObject reply = m_app.query(path);
        // A well-formed path without a match is still an "ok" reply to a query, with a count of 0;
        // for a click the same is an error.
        QVERIFY2(reply.value(QStringLiteral("ok")).toBool(), qPrintable(errorOf(reply)));
        QCOMPARE(reply.value(QStringLiteral("count")).toInt(), count);
        QCOMPARE(reply.value(QStringLiteral("found")).toBool(), count > 0);
        // With several matches the text is that of the first: the four labels give "Near me".
        if (count > 0)
            QCOMPARE(reply.value(QStringLiteral("text")).toString(), text);
    }

    void queryGivesSceneGeometry()
    {
        const QJsonObject bar = m_app.query(Paths::tabBar);
        const QJsonObject search = m_app.query(Paths::tabButton(Tabs::search));
        QVERIFY(search.value(QStringLiteral("visible")).toBool());
        QVERIFY(search.value(QStringLiteral("enabled")).toBool());
        const double barY = bar.value(QStringLiteral("y")).toDouble();
        // Needed for the next check to mean something: a position relative to the parent could be
        // 0 for both items and compare equal.
        QVERIFY(barY > 0);
        QCOMPARE(search.value(QStringLiteral("y")).toDouble(), barY);
        QVERIFY(search.value(QStringLiteral("x")).toDouble() > 0);
        QVERIFY(search.value(QStringLiteral("width")).toDouble() > 0);
        QVERIFY(search.value(QStringLiteral("height")).toDouble() <= bar.value(QStringLiteral("height")).toDouble());
    }

    void screenshotWritesAPictureOfTheWindow()
    {
        // A relative name is taken from the inspector's folder, and the subfolder "shots" does not
        // have to be made by the caller.
        const QJsonObject reply = m_app.send({{QStringLiteral("cmd"), QStringLiteral("screenshot")},
                                              {QStringLiteral("file"), QStringLiteral("shots/news.png")}});
        QVERIFY2(reply.value(QStringLiteral("ok")).toBool(), qPrintable(errorOf(reply)));
        const QString file = reply.value(QStringLiteral("file")).toString();
        // The reply gives the path with links resolved, so the folder is resolved the same way
        // before the two are compared.
        QCOMPARE(file, QFileInfo(m_app.inspectorFolder()).canonicalFilePath() + QStringLiteral("/shots/news.png"));
        const QImage picture(file);
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.width(), reply.value(QStringLiteral("width")).toInt());
        QVERIFY(picture.width() > 100 && picture.height() > 100);

        // The harness takes it anywhere a test names, through that folder.
        QTemporaryDir elsewhere;
        // The subfolder "kept" does not exist in the new temporary folder, so the harness has to
        // create it.
        const QString kept = elsewhere.filePath(QStringLiteral("kept/news.png"));
        QVERIFY(m_app.screenshot(kept));
        QCOMPARE(QImage(kept).size(), picture.size());
    }

    void screenshotOutsideItsFolderIsRefused_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("victim");

        // What another user would aim at: a file of the owner's, outside the folder.
        const QString victim = m_elsewhere.filePath(QStringLiteral("bashrc"));
        const QString folder = m_app.inspectorFolder();
        // The folder may not exist yet when this test runs on its own, and the links below need
        // it. They are made once, ahead of all the rows, and stay for each of them.
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::link(m_elsewhere.path(), folder + QStringLiteral("/out")));
        QVERIFY(QFile::link(victim, folder + QStringLiteral("/link.png")));

        // This victim lies beside the inspector's folder and is not created by the test, so for
        // this row the check is that no such file appears.
        QTest::newRow("up out of the folder") << "../bashrc" << QFileInfo(folder).absolutePath() + QStringLiteral("/bashrc");
        // The first ".." only undoes "shots"; the other two climb two levels above the folder,
        // from where the path goes down into the other temporary folder.
        QTest::newRow("up and down again, elsewhere") << "shots/../../../" + QFileInfo(m_elsewhere.path()).fileName() + "/bashrc"
                                                      << victim;
        QTest::newRow("an absolute path elsewhere") << victim << victim;
        QTest::newRow("through a folder linked out") << "out/bashrc" << victim;
        QTest::newRow("onto a link to a file outside") << "link.png" << victim;
    }

    void screenshotOutsideItsFolderIsRefused()
    {
        QFETCH(QString, file);
        QFETCH(QString, victim);

        const QByteArray before = "export PATH\n";
        // Files in the test's own folder are written afresh for each row, so that no row depends
        // on what an earlier one left. The file is closed at the end of the block, before the
        // request is sent.
        if (victim.startsWith(m_elsewhere.path())) {
            QFile target(victim);
            QVERIFY(target.open(QIODevice::WriteOnly));
            target.write(before);
        }
        // Remembered because both cases occur: a file that was there must stay, and one that was
        // not must not be created.
        const bool existed = QFile::exists(victim);
        const QJsonObject reply = m_app.send({{QStringLiteral("cmd"), QStringLiteral("screenshot")},
                                              {QStringLiteral("file"), file}});
        QCOMPARE(reply.value(QStringLiteral("ok")).toBool(true), false);
        QVERIFY2(errorOf(reply).contains(QStringLiteral("refused")), qPrintable(errorOf(reply)));
        QCOMPARE(QFile::exists(victim), existed);
        if (existed) {
            QFile target(victim);
            QVERIFY(target.open(QIODevice::ReadOnly));
            // Existence alone would not reveal an overwritten file, so the contents are compared
            // too.
            QCOMPARE(target.readAll(), before);
        }
        // The link in the folder is still the link, not a picture.
        QVERIFY(QFileInfo(m_app.inspectorFolder() + QStringLiteral("/link.png")).isSymLink());
    }

    // Uses a session of its own, since it needs a cart prepared on disk and leaves card details
    // typed into the form.
    void queryAndPropertyMaskTheCardSecrets()
    {
        E2eSession session;
        E2eSession::Options options;
        options.prepare = [&](const QString &dataHome) {
            // The seeded cart has to refer to this session's own server, whose address is
            // therefore asked for here. A failed check leaves only the lambda.
            QVERIFY(CheckoutSeed::addCart(dataHome, session.server().baseUrl().toString(), 1));
        };
        QVERIFY2(session.start(options), qPrintable(session.error()));
        const Card &card = Travellers::annsCard;
        QVERIFY(Steps::startCheckout(session));
        QVERIFY(Steps::fillInGuest(session, Travellers::ann));
        QVERIFY(Steps::continueToPayment(session));
        QVERIFY(session.type(Paths::cardNumberField, card.number));
        QVERIFY(session.type(Paths::securityCodeField, card.securityCode));
        QVERIFY(session.type(Paths::cardHolderField, card.holder));

        const QString number = Paths::textIn(Paths::cardNumberField);
        const QString code = Paths::textIn(Paths::securityCodeField);
        // Of the number only the last four digits may be read, by either command. The security
        // code reads as empty, which does not even give away its length.
        QCOMPARE(session.query(number).value(QStringLiteral("text")).toString(), card.number.right(4));
        QCOMPARE(session.property(number, QStringLiteral("text")).toString(), card.number.right(4));
        QCOMPARE(session.query(code).value(QStringLiteral("text")).toString(), QString());
        QCOMPARE(session.property(code, QStringLiteral("text")).toString(), QString());
        // Nor by any other property of the fields, their drawings or what is inside them.
        for (const QString &path : {number, code, Paths::cardNumberField, Paths::securityCodeField}) {
            for (const QString &name : {QStringLiteral("text"), QStringLiteral("displayText"),
                                        QStringLiteral("preeditText"), QStringLiteral("selectedText"),
                                        QStringLiteral("control")}) {
                const QJsonObject reply = session.send({{QStringLiteral("cmd"), QStringLiteral("property")},
                                                        {QStringLiteral("path"), path},
                                                        {QStringLiteral("name"), name}});
                // The complete reply is searched, not just its value, so a secret inside an error
                // message or a nested object would be found as well.
                const QByteArray shown = QJsonDocument(reply).toJson(QJsonDocument::Compact);
                // The search is for the first four digits, because the last four are allowed to
                // appear.
                QVERIFY2(!shown.contains(card.number.left(4).toUtf8()), shown.constData());
                QVERIFY2(!shown.contains(card.securityCode.toUtf8()), shown.constData());
            }
        }
        // What is no secret reads as it is: the echo mode, the holder's name.
        QCOMPARE(session.property(code, QStringLiteral("echoMode")).toInt(), 2);
        QCOMPARE(session.query(Paths::textIn(Paths::cardHolderField)).value(QStringLiteral("text")).toString(),
                 card.holder);
        QVERIFY(session.quit());
    }

    void modelReportsTheStoredRecordWithoutCardSecrets()
    {
        E2eSession session;
        E2eSession::Options options;
        options.prepare = seedStore;
        QVERIFY2(session.start(options), qPrintable(session.error()));

        // The values below are those seedStore() wrote, so they show that the record survives the
        // way from disk through the app into the report.
        const QJsonObject model = session.model();
        const QJsonArray cart = model.value(QStringLiteral("cart")).toArray();
        QCOMPARE(cart.size(), 2);
        const QJsonObject first = cart.at(0).toObject();
        QCOMPARE(first.value(QStringLiteral("tour")).toString(), QStringLiteral("Ubud <b>rice</b> terraces"));
        QCOMPARE(first.value(QStringLiteral("tourId")).toString(), QStringLiteral("T-12"));
        QCOMPARE(first.value(QStringLiteral("date")).toString(), QStringLiteral("14-Mar-2027"));
        QCOMPARE(first.value(QStringLiteral("totalCount")).toDouble(), 1250000.0);
        QCOMPARE(first.value(QStringLiteral("directBooking")).toBool(true), false);
        const QJsonArray travellers = first.value(QStringLiteral("travellers")).toArray();
        QCOMPARE(travellers.size(), 2);
        QCOMPARE(travellers.at(0).toObject().value(QStringLiteral("count")).toInt(), 2);
        QCOMPARE(travellers.at(1).toObject().value(QStringLiteral("ages")).toArray(), QJsonArray{QStringLiteral("7")});
        QCOMPARE(cart.at(1).toObject().value(QStringLiteral("directBooking")).toBool(), true);
        QCOMPARE(model.value(QStringLiteral("wishlist")).toArray(), QJsonArray{QStringLiteral("T-77")});
        QCOMPARE(model.value(QStringLiteral("personInfo")).toObject().value(QStringLiteral("lastName")).toString(),
                 QStringLiteral("Lee"));

        // The card as a restart leaves it: holder and address kept, number and code gone.
        const QJsonObject payment = model.value(QStringLiteral("paymentInfo")).toObject();
        QCOMPARE(payment.value(QStringLiteral("cardHolderName")).toString(), QStringLiteral("Ann Lee"));
        QCOMPARE(payment.value(QStringLiteral("cardNumber")).toString(), QString());
        QCOMPARE(payment.value(QStringLiteral("hasCardIdNumber")).toBool(true), false);
        // Searching the report as text also covers keys that this test does not know by name.
        const QByteArray text = QJsonDocument(model).toJson();
        QVERIFY(!text.contains("4532015112830366") && !text.contains("9381"));

        // The restored cart shows on the Cart tab's badge.
        QCOMPARE(session.state().value(QStringLiteral("badge")).toString(), QStringLiteral("2"));
        // The badge is looked up inside the Cart tab's button, so a badge on another tab would not
        // satisfy the check.
        const QString badge = Paths::tabButton(Tabs::cart) + QStringLiteral("//badgeText");
        QVERIFY(session.waitForVisible(badge));
        QCOMPARE(session.query(badge).value(QStringLiteral("text")).toString(), QStringLiteral("2"));
        QVERIFY(session.quit());
    }

    // Has to find the shared app's device as it was at the start, and leaves it changed: location
    // denied, camera on. A later test that needs a position or location from m_app must set them
    // again.
    void deviceIsSetOnlyOnAFakeDevice()
    {
        // The command without any setting changes nothing and only reports the current state.
        const QJsonObject initial = m_app.send({{QStringLiteral("cmd"), QStringLiteral("device")}});
        QCOMPARE(initial.value(QStringLiteral("geo")).toString(), QStringLiteral("ok"));
        QVERIFY(initial.value(QStringLiteral("position")).isNull());
        QCOMPARE(initial.value(QStringLiteral("camera")).toBool(true), false);

        const QJsonObject changed = m_app.send(
            {{QStringLiteral("cmd"), QStringLiteral("device")},
             {QStringLiteral("geo"), QStringLiteral("denied")},
             {QStringLiteral("position"),
              QJsonObject{{QStringLiteral("lat"), -8.5069}, {QStringLiteral("lon"), 115.2625}, {QStringLiteral("accuracy"), 35}}},
             {QStringLiteral("camera"), true}});
        QCOMPARE(changed.value(QStringLiteral("geo")).toString(), QStringLiteral("denied"));
        QCOMPARE(changed.value(QStringLiteral("position")).toObject().value(QStringLiteral("lat")).toDouble(), -8.5069);
        QCOMPARE(changed.value(QStringLiteral("camera")).toBool(), true);
        // The gallery was not mentioned in the request, so it must keep its value.
        QCOMPARE(changed.value(QStringLiteral("gallery")).toBool(true), false);

        // A refused change changes nothing.
        const QJsonObject refused = m_app.send({{QStringLiteral("cmd"), QStringLiteral("device")},
                                                {QStringLiteral("geo"), QStringLiteral("ok")},
                                                {QStringLiteral("camera"), QStringLiteral("yes")}});
        // The request pairs a valid "geo" with a camera value of the wrong type. That "geo" still
        // reads "denied" afterwards shows that nothing is applied unless the whole request is
        // valid.
        QCOMPARE(refused.value(QStringLiteral("ok")).toBool(true), false);
        QCOMPARE(m_app.send({{QStringLiteral("cmd"), QStringLiteral("device")}}).value(QStringLiteral("geo")).toString(),
                 QStringLiteral("denied"));

        // A clock that would go back is refused with the rest; a null position takes the fix away.
        const QJsonValue noFix = QJsonValue::Null;
        QCOMPARE(m_app.send({{QStringLiteral("cmd"), QStringLiteral("device")}, {QStringLiteral("position"), noFix},
                             {QStringLiteral("advanceMs"), -5}})
                     .value(QStringLiteral("ok"))
                     .toBool(true),
                 false);
        // The null position came along with the refused clock, so the earlier fix must still be
        // there.
        QVERIFY(m_app.send({{QStringLiteral("cmd"), QStringLiteral("device")}}).value(QStringLiteral("position")).isObject());
        const QJsonObject lost = m_app.send({{QStringLiteral("cmd"), QStringLiteral("device")},
                                             {QStringLiteral("position"), noFix}, {QStringLiteral("advanceMs"), 5000}});
        QVERIFY(lost.value(QStringLiteral("ok")).toBool());
        QVERIFY(lost.value(QStringLiteral("position")).isNull());

        // Whether the device is fake is settled at the start, so the refusal needs a second app
        // without one. Its message must name the option to use.
        E2eSession real;
        E2eSession::Options options;
        options.fakeDevice = false;
        QVERIFY2(real.start(options), qPrintable(real.error()));
        const QJsonObject reply = real.send({{QStringLiteral("cmd"), QStringLiteral("device")}});
        QCOMPARE(reply.value(QStringLiteral("ok")).toBool(true), false);
        QVERIFY(errorOf(reply).contains(QStringLiteral("--fake-device")));
        QVERIFY(real.quit());
    }

    void aBuildWithoutTheInspectorHasNone()
    {
        // Runs a program to its end and returns its exit code, or -1 when it did not start or
        // finish in time. The offscreen platform lets it run without a display.
        auto run = [](const QString &program, const QStringList &arguments, QString *output) {
            QProcess process;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            process.setProcessEnvironment(environment);
            process.start(program, arguments);
            if (!process.waitForFinished(E2eSession::START_TIMEOUT_MS)) {
                process.kill();
                // Waits for the killed process to be gone, so that the QProcess is not destroyed
                // while it still runs.
                process.waitForFinished();
                return -1;
            }
            *output = QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
            return process.exitCode();
        };
        const QString with = QStringLiteral(WAYFINCH_EXECUTABLE);
        const QString without = QStringLiteral(WAYFINCH_WITHOUT_REMOTE_EXECUTABLE);

        QString output;
        // The program with the inspector serves as the control: it shows that the option would be
        // listed in the help if it were there.
        QCOMPARE(run(with, {QStringLiteral("--help")}, &output), 0);
        QVERIFY(output.contains(QStringLiteral("--inspector")));
        QCOMPARE(run(without, {QStringLiteral("--help")}, &output), 0);
        QVERIFY2(!output.contains(QStringLiteral("--inspector")), qPrintable(output));
        // An option that must be present shows that the help was really printed, so the missing
        // one above is not due to empty output.
        QVERIFY(output.contains(QStringLiteral("--api-base")));

        QVERIFY(run(without, {QStringLiteral("--inspector"), QStringLiteral("0")}, &output) != 0);
        QVERIFY2(output.contains(QStringLiteral("Unknown option")), qPrintable(output));

        // Not even its code is in the program.
        auto contains = [](const QString &program, const QByteArray &text) {
            QFile file(program);
            return file.open(QIODevice::ReadOnly) && file.readAll().contains(text);
        };
        // Finding the name here shows that the search works on such a program, which gives the two
        // negative checks below their meaning.
        QVERIFY(contains(with, "RemoteServer"));
        QVERIFY(!contains(without, "RemoteServer"));
        QVERIFY(!contains(without, "inspector: "));
    }

private:
    // Started once in initTestCase() and shared by the tests, so what one of them changes in it is
    // seen by those that run later.
    E2eSession m_app;
    // A member and not a local, because the links and paths made in the data function have to stay
    // valid for all the rows that follow.
    QTemporaryDir m_elsewhere;
};

QTEST_MAIN(TestE2eRemote)
#include "tst_e2eremote.moc"
