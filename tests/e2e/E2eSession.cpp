// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "E2eSession.h"
#include "E2ePaths.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QProcessEnvironment>
#include <QtTest>

namespace {
// Launches the app as a child process against a demo server living in the test process, then
// drives it through a local TCP connection. start() prepares folders, environment and arguments,
// reads port and token from the app's first output line, connects, greets and waits for the first
// screen. After that the commands go through send(), which writes one JSON line and picks the
// reply with the same id out of m_received. The waits run the event loop rather than block,
// because the demo server needs that loop to answer the app.
const char *const kInspectorLine = "inspector: ";

// A missing "ok" reads as false, so an empty or malformed reply counts as a failure.
bool isOk(const QJsonObject &reply)
{
    return reply.value(QStringLiteral("ok")).toBool();
}
}

E2eSession::E2eSession()
{
    // Separate channels keep log text on standard error out of standard output, whose first line
    // must be the inspector announcement.
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    // Drained as it comes, so a talkative app never blocks on a full pipe.
    connect(&m_process, &QProcess::readyReadStandardError, this,
            [this] { m_stderr += m_process.readAllStandardError(); });
}

E2eSession::~E2eSession()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_socket.abort();
        m_process.kill();
        // Waits for the process to end before the members are destroyed, since m_home then deletes
        // the folders the app is using.
        m_process.waitForFinished(10000);
    }
}

bool E2eSession::start()
{
    return start(Options());
}

// Can be called again for a restart once the earlier process has ended, as QProcess does not start
// a second program while one runs. Each failing step leaves its reason in error().
bool E2eSession::start(const Options &options)
{
    // The server outlives the app: a later start() finds the flag set and reuses the same server
    // and its addresses.
    if (!m_serverStarted) {
        if (!m_server.start())
            return fail(QStringLiteral("the demo server did not start: %1").arg(m_server.errorString()));
        m_serverStarted = true;
    }

    // keepHome only matters from the second start on; with no folder yet, a fresh one is made
    // anyway. Replacing the pointer deletes the previous temporary folder.
    if (!options.keepHome || !m_home)
        m_home = std::make_unique<QTemporaryDir>();
    if (!m_home->isValid())
        return fail(QStringLiteral("no temporary folder"));
    const QString home = m_home->path();
    for (const char *folder : {"data", "config", "cache", "runtime"})
        QDir(home).mkpath(QLatin1String(folder));
    // XDG_RUNTIME_DIR is required to be accessible to its owner only, so the default permissions
    // of mkpath are narrowed.
    QFile::setPermissions(home + QStringLiteral("/runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                  | QFileDevice::ExeOwner);
    // Runs once the folders exist and before the process starts, so a seeded store is in place
    // when the app reads it.
    if (options.prepare)
        options.prepare(dataHome());

    // Nothing of the caller's own Wayfinch set-up may leak into the run.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // keys() returns its own list, so removing entries does not disturb the loop. This purge has
    // to precede the inserts below, or it would drop the WAYFINCH_INSPECTOR set for this run.
    for (const QString &name : environment.keys()) {
        if (name.startsWith(QStringLiteral("WAYFINCH_")))
            environment.remove(name);
    }
    // The app is no test: Qt Positioning would otherwise hide its nmea plugin from it.
    environment.remove(QStringLiteral("QT_QTESTLIB_RUNNING"));
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/runtime"));
    if (!options.platform.isEmpty())
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), options.platform);
    if (!options.inspector.isEmpty() && options.inspectorInEnvironment)
        environment.insert(QStringLiteral("WAYFINCH_INSPECTOR"), options.inspector);
    // Splits at the first '=' only: "A=b=c" sets A to "b=c", and a bare "A" sets it to empty text.
    // Coming last, an entry overrides a harness value of the same name.
    for (const QString &entry : options.environment)
        environment.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
    m_process.setProcessEnvironment(environment);

    // Every address the app may use points at a demo server, the test's or the
    // app's own embedded one: nothing leaves the machine.
    const QString root = m_server.rootUrl().toString();
    QStringList arguments;
    // The page names are appended directly to root, so rootUrl() has to end in a slash.
    if (!options.embeddedServer) {
        arguments << QStringLiteral("--api-base") << m_server.baseUrl().toString() << QStringLiteral("--terms-url")
                  << root + QStringLiteral("terms.html") << QStringLiteral("--geocoding-url")
                  << root + QStringLiteral("maps/api/geocode/json");
    }
    if (!options.inspector.isEmpty() && !options.inspectorInEnvironment)
        arguments << QStringLiteral("--inspector") << options.inspector;
    // Recorded even when no inspector is asked for; the option itself is passed only with one.
    m_inspectorFolder = options.inspectorDir.isEmpty() ? home + QStringLiteral("/inspector") : options.inspectorDir;
    if (!options.inspector.isEmpty())
        arguments << QStringLiteral("--inspector-dir") << m_inspectorFolder;
    if (options.fakeDevice)
        arguments << QStringLiteral("--fake-device");
    arguments << options.arguments;

    // Leftovers of an earlier run must go before the new process starts: readAnnouncement() takes
    // the first line in m_stdout and would otherwise find the old port and token.
    m_stdout.clear();
    m_stderr.clear();
    m_received.clear();
    m_port = 0;
    m_token.clear();
    m_process.start(options.program.isEmpty() ? QStringLiteral(WAYFINCH_EXECUTABLE) : options.program, arguments);
    if (!m_process.waitForStarted(START_TIMEOUT_MS))
        return fail(QStringLiteral("the app did not start: %1").arg(m_process.errorString()));
    // Without an inspector there is nothing to connect to, so success here means only that the
    // process started, not that its screens are up.
    if (options.inspector.isEmpty())
        return true;

    if (!readAnnouncement())
        return false;
    m_socket.connectToHost(QHostAddress::LocalHost, m_port);
    // Waiting through the event loop, not with the socket's blocking wait, lets the demo server
    // serve the starting app meanwhile.
    if (!QTest::qWaitFor([this] { return m_socket.state() == QAbstractSocket::ConnectedState; }, START_TIMEOUT_MS))
        return fail(QStringLiteral("no connection to the inspector on port %1: %2").arg(m_port).arg(m_socket.errorString()));
    // The greeting carries the announced token and goes out before any other command on this
    // connection.
    const QJsonObject greeted =
        send({{QStringLiteral("cmd"), QStringLiteral("hello")}, {QStringLiteral("token"), QString::fromUtf8(m_token)}});
    if (!isOk(greeted))
        return fail(QStringLiteral("the inspector refused the token: %1").arg(greeted.value(QStringLiteral("error")).toString()));

    // The tabs are built while the splash shows; the app is ready for taps once
    // they stand and the splash has gone from over them, as a traveller sees it.
    if (!waitForVisible(Paths::tabBar, START_TIMEOUT_MS))
        return fail(QStringLiteral("the tab bar did not appear"));
    // Checked after the tab bar, because waitForGone() also holds for an item that has not
    // appeared yet.
    if (!waitForGone(QStringLiteral("//splash"), START_TIMEOUT_MS))
        return fail(QStringLiteral("the splash did not give way"));
    // Drops the message of an earlier failed start, so error() is empty after this success.
    m_error.clear();
    return true;
}

// "inspector: PORT TOKEN"
bool E2eSession::readAnnouncement()
{
    const bool announced = QTest::qWaitFor(
        [this] {
            m_stdout += m_process.readAllStandardOutput();
            // An app that exits early ends the wait at once instead of using up the whole timeout.
            return m_stdout.contains('\n') || m_process.state() == QProcess::NotRunning;
        },
        START_TIMEOUT_MS);
    // Without a newline, indexOf() gives -1 and the line comes out empty, so the prefix check
    // below rejects it.
    const QByteArray line = m_stdout.left(m_stdout.indexOf('\n'));
    if (!announced || !line.startsWith(kInspectorLine)) {
        return fail(QStringLiteral("the app did not announce its inspector (first line \"%1\"): %2")
                        .arg(QString::fromUtf8(line), appOutput()));
    }
    const QList<QByteArray> words = line.mid(int(qstrlen(kInspectorLine))).trimmed().split(' ');
    bool ok = false;
    // For "inspector: 40123 abc" the words are "40123" and "abc", giving port 40123. With any
    // other number of words ok stays false, and toUShort() also clears it for a number above
    // 65535.
    m_port = words.size() == 2 ? words.at(0).toUShort(&ok) : 0;
    m_token = words.value(1);
    return (ok && !m_token.isEmpty()) || fail(QStringLiteral("bad inspector line \"%1\"").arg(QString::fromUtf8(line)));
}

QString E2eSession::error() const
{
    return m_error;
}

// Returns false in every case, so a caller can record the reason and leave with a single return
// statement.
bool E2eSession::fail(const QString &message)
{
    m_error = message;
    return false;
}

DemoServer &E2eSession::server()
{
    return m_server;
}

// Empty until the first start() has created the home folder.
QString E2eSession::dataHome() const
{
    return m_home ? m_home->path() + QStringLiteral("/data") : QString();
}

QString E2eSession::storeFile() const
{
    // The app's AppDataLocation under this XDG_DATA_HOME.
    return dataHome() + QStringLiteral("/Wayfinch/Wayfinch/store.json");
}

quint16 E2eSession::inspectorPort() const
{
    return m_port;
}

QByteArray E2eSession::inspectorToken() const
{
    return m_token;
}

QString E2eSession::inspectorFolder() const
{
    return m_inspectorFolder;
}

// Nothing drains standard output in the background, so each call first collects what has arrived.
// The result holds everything since the last start, announcement line included.
QString E2eSession::standardOutput()
{
    m_stdout += m_process.readAllStandardOutput();
    return QString::fromUtf8(m_stdout);
}

QString E2eSession::appOutput()
{
    m_stderr += m_process.readAllStandardError();
    return QString::fromUtf8(m_stderr);
}

// Adds a fresh id, writes the command as one line and waits for the reply bearing that id. Failure
// comes back as an object with "ok" false, so callers need no separate error path.
QJsonObject E2eSession::send(const QJsonObject &command, int timeoutMs)
{
    if (m_socket.state() != QAbstractSocket::ConnectedState)
        return {{QStringLiteral("ok"), false}, {QStringLiteral("error"), QStringLiteral("not connected")}};
    QJsonObject numbered = command;
    const int id = m_nextId++;
    numbered.insert(QStringLiteral("id"), id);
    // Compact JSON holds no raw line break, as one inside a string is escaped, so the newline
    // marks the end of the command.
    m_socket.write(QJsonDocument(numbered).toJson(QJsonDocument::Compact) + '\n');

    QJsonObject reply;
    const bool answered = QTest::qWaitFor(
        [&] {
            m_received += m_socket.readAll();
            qsizetype end;
            // Takes whole lines only; a partial one stays in m_received until its rest arrives.
            // Lines with another id, such as a late reply to a command that timed out, are
            // dropped.
            while ((end = m_received.indexOf('\n')) >= 0) {
                const QJsonObject line = QJsonDocument::fromJson(m_received.left(end)).object();
                m_received.remove(0, end + 1);
                // A line without an id reads as 0 and cannot match, since numbering starts at 1.
                if (line.value(QStringLiteral("id")).toInt() == id) {
                    reply = line;
                    return true;
                }
            }
            // A lost connection also ends the wait; reply is then still empty, which the check
            // below turns into an error.
            return m_socket.state() != QAbstractSocket::ConnectedState;
        },
        timeoutMs);
    if (!answered || reply.isEmpty()) {
        return {{QStringLiteral("ok"), false},
                {QStringLiteral("error"), QStringLiteral("no reply to %1")
                                              .arg(QString::fromUtf8(QJsonDocument(command).toJson(QJsonDocument::Compact)))}};
    }
    // The id served only for matching, so callers see just the inspector's own fields.
    reply.remove(QStringLiteral("id"));
    return reply;
}

// Sends the bytes unchanged, so a test can try malformed input. With no id to match, it takes the
// next line to arrive, which is why m_received is emptied first.
QJsonObject E2eSession::sendLine(const QByteArray &line, int timeoutMs)
{
    m_received.clear();
    m_socket.write(line + '\n');
    QJsonObject reply;
    const bool answered = QTest::qWaitFor(
        [&] {
            m_received += m_socket.readAll();
            const qsizetype end = m_received.indexOf('\n');
            if (end < 0)
                return m_socket.state() != QAbstractSocket::ConnectedState;
            // A line that is not a JSON object parses to an empty one and is reported below as no
            // reply.
            reply = QJsonDocument::fromJson(m_received.left(end)).object();
            m_received.remove(0, end + 1);
            return true;
        },
        timeoutMs);
    if (!answered || reply.isEmpty())
        return {{QStringLiteral("ok"), false}, {QStringLiteral("error"), QStringLiteral("no reply")}};
    return reply;
}

QJsonObject E2eSession::state()
{
    return send({{QStringLiteral("cmd"), QStringLiteral("state")}});
}

QJsonObject E2eSession::query(const QString &path)
{
    return send({{QStringLiteral("cmd"), QStringLiteral("query")}, {QStringLiteral("path"), path}});
}

// Gives an undefined value when the command fails, since the reply then has no "value".
QJsonValue E2eSession::property(const QString &path, const QString &name)
{
    return send({{QStringLiteral("cmd"), QStringLiteral("property")},
                 {QStringLiteral("path"), path},
                 {QStringLiteral("name"), name}})
        .value(QStringLiteral("value"));
}

QJsonObject E2eSession::model()
{
    return send({{QStringLiteral("cmd"), QStringLiteral("model")}});
}

// A failed command also yields an empty list, the same as no handoffs at all.
QStringList E2eSession::handoffs()
{
    QStringList addresses;
    const QJsonArray list = send({{QStringLiteral("cmd"), QStringLiteral("handoffs")}})
                                .value(QStringLiteral("handoffs"))
                                .toArray();
    for (const QJsonValue &address : list)
        addresses << address.toString();
    return addresses;
}

namespace {
// Passes the outcome through and logs the reason for a refusal, so a failing click or key press
// leaves a trace in the test output.
bool logged(const QJsonObject &reply)
{
    if (!isOk(reply))
        qWarning("inspector: %s", qPrintable(reply.value(QStringLiteral("error")).toString()));
    return isOk(reply);
}
}

bool E2eSession::click(const QString &path)
{
    return logged(send({{QStringLiteral("cmd"), QStringLiteral("click")}, {QStringLiteral("path"), path}}));
}

bool E2eSession::type(const QString &path, const QString &text)
{
    return logged(send({{QStringLiteral("cmd"), QStringLiteral("type")},
                        {QStringLiteral("path"), path},
                        {QStringLiteral("text"), text}}));
}

bool E2eSession::clear(const QString &path)
{
    return logged(send({{QStringLiteral("cmd"), QStringLiteral("clear")}, {QStringLiteral("path"), path}}));
}

bool E2eSession::key(const QString &name)
{
    return logged(send({{QStringLiteral("cmd"), QStringLiteral("key")}, {QStringLiteral("key"), name}}));
}

// The app always gets the same plain file name; the reply tells where the picture was written, and
// it is then moved to the requested place.
bool E2eSession::screenshot(const QString &file)
{
    const QJsonObject reply = send({{QStringLiteral("cmd"), QStringLiteral("screenshot")},
                                    {QStringLiteral("file"), QStringLiteral("harness-shot.png")}});
    if (!logged(reply))
        return false;
    const QString taken = reply.value(QStringLiteral("file")).toString();
    const QFileInfo target(file);
    QDir().mkpath(target.absolutePath());
    // QFile::rename() and QFile::copy() do not overwrite, so an older picture at the target has to
    // go first.
    QFile::remove(target.absoluteFilePath());
    // A copy where the two lie on different file systems.
    if (QFile::rename(taken, target.absoluteFilePath()))
        return true;
    const bool copied = QFile::copy(taken, target.absoluteFilePath());
    // The source is removed whether or not the copy worked.
    QFile::remove(taken);
    if (!copied)
        qWarning("e2e: cannot move the screenshot to %s", qPrintable(target.absoluteFilePath()));
    return copied;
}

// Tests the condition before the deadline, so even a timeout of 0 gives one check. The deadline is
// not looked at while the condition runs, so one that sends a command can overrun it by that
// command's own wait.
bool E2eSession::waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (true) {
        if (condition())
            return true;
        // Once the connection is lost, conditions asking the inspector cannot come true, so the
        // wait ends early.
        if (deadline.hasExpired() || m_socket.state() != QAbstractSocket::ConnectedState)
            return false;
        QTest::qWait(50);
    }
}

bool E2eSession::waitForVisible(const QString &path, int timeoutMs)
{
    return waitFor([&] { return query(path).value(QStringLiteral("found")).toBool(); }, timeoutMs);
}

bool E2eSession::waitForGone(const QString &path, int timeoutMs)
{
    return waitFor(
        [&] {
            const QJsonObject reply = query(path);
            // Insists on a good reply: an error has no "found" either and would otherwise pass for
            // an item that is gone.
            return isOk(reply) && !reply.value(QStringLiteral("found")).toBool();
        },
        timeoutMs);
}

bool E2eSession::waitForScreen(int tab, const QString &screen, int timeoutMs)
{
    return waitFor(
        [&] {
            const QJsonObject now = state();
            const QJsonArray stack = now.value(QStringLiteral("stacks")).toArray().at(tab).toArray();
            // The default of -1 keeps a failed state reply from being taken for tab 0.
            if (now.value(QStringLiteral("tab")).toInt(-1) != tab || stack.last().toString() != screen)
                return false;
            // A screen rests at the left edge: until then its push or pop slide is still moving it, and a
            // tap would miss its target.
            const QJsonObject drawn = query(Paths::screen(screen));
            return drawn.value(QStringLiteral("found")).toBool() && drawn.value(QStringLiteral("x")).toDouble() == 0;
        },
        timeoutMs);
}

// Every step must hold in turn: a good reply, an exit within the default wait, no crash and exit
// code 0.
bool E2eSession::quit()
{
    const QJsonObject reply = send({{QStringLiteral("cmd"), QStringLiteral("quit")}});
    return logged(reply) && waitForExit() && exitStatus() == QProcess::NormalExit && exitCode() == 0;
}

bool E2eSession::killHard()
{
    m_process.kill();
    // On Unix a killed process reports CrashExit, so this is false when the program had already
    // ended normally by itself.
    return waitForExit() && exitStatus() == QProcess::CrashExit;
}

bool E2eSession::waitForExit(int timeoutMs)
{
    return QTest::qWaitFor([this] { return m_process.state() == QProcess::NotRunning; }, timeoutMs);
}

bool E2eSession::isRunning() const
{
    return m_process.state() != QProcess::NotRunning;
}

qint64 E2eSession::processId() const
{
    return m_process.processId();
}

int E2eSession::exitCode() const
{
    return m_process.exitCode();
}

QProcess::ExitStatus E2eSession::exitStatus() const
{
    return m_process.exitStatus();
}

// Meant to be called while the session still exists and the test's result is known; it does
// nothing for a passing test.
void E2eSession::keepEvidenceOfFailure()
{
    if (!QTest::currentTestFailed())
        return;
    const QString folder = QStringLiteral(E2E_FAILURE_DIR);
    QDir().mkpath(folder);
    QString name = QFileInfo(QString::fromLocal8Bit(QTest::currentAppName())).fileName() + u'-' + QString::fromLatin1(QTest::currentTestFunction());
    if (QTest::currentDataTag())
        name += u'-' + QString::fromLatin1(QTest::currentDataTag());
    // Each run of other characters becomes one underscore, so a tag such as "2 rooms/USD" ends as
    // "2_rooms_USD" and its slash cannot name a subfolder.
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]+")), QStringLiteral("_"));
    const QString picture = folder + u'/' + name + QStringLiteral(".png");
    if (isRunning() && screenshot(picture))
        qWarning("e2e: the screen at the failure is %s", qPrintable(picture));
    // Written even when the app has died, as its error output is then the main evidence. Opening
    // it this way replaces the log of an earlier failure with the same name.
    QFile log(folder + u'/' + name + QStringLiteral(".log"));
    if (!log.open(QIODevice::WriteOnly))
        return;
    // What the core says it shows (tab, stacks, pop-ups, busy indicator) tells
    // apart a tap that missed from a screen that was covered.
    if (isRunning())
        log.write("state: " + QJsonDocument(state()).toJson(QJsonDocument::Compact) + '\n');
    log.write(appOutput().toUtf8());
}
