// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "DemoServer.h"
#include "task/NetworkAccess.h"
#include "task/ParalelTask.h"
#include "task/ResourceLoader.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// How the server answers one task's request.
struct Answer
{
    // The defaults describe an immediate, successful answer.
    int status = 200;
    int delayMs = 0;
    bool dropConnection = false;
};

Answer ok(int delayMs = 0)
{
    return {200, delayMs, false};
}

Answer httpError(int status, int delayMs = 0)
{
    return {status, delayMs, false};
}

Answer dropped()
{
    return {200, 0, true};
}

// Endpoints the tasks of a case load from, one per task, and one more whose
// delayed answer shows that every earlier answer has had time to arrive.
const QStringList endpoints{u"master.ashx"_s, u"master.ashx?act=lang"_s, u"master.ashx?act=curr"_s};
// Kept apart from the endpoints above so that the settling request neither replaces a task's
// answer nor adds to the requests counted for it.
const QString settleEndpoint = u"master.ashx?act=news"_s;

// Index 0 gives "a", 1 gives "b". The expected logs are written with these letters, so a child's
// position in its list fixes its name there.
QString taskName(qsizetype index)
{
    return QString(QChar(char16_t(u'a' + index)));
}

// Each index has its own body, for example ["answer b"] for 1, so a result shows which task it
// came from.
QString bodyOf(qsizetype index)
{
    return u"[\"answer %1\"]"_s.arg(taskName(index));
}

// Every signal of the watched tasks, as "name:signal", in the order given.
class SignalRecorder : public QObject
{
public:
    // Call this before execute(), or the connected signal is missed. The recorder is the context
    // object of the connections, so they end with whichever of task and recorder is destroyed
    // first. One recorder watching several tasks keeps the order between their signals.
    void watch(Task *task, const QString &name)
    {
        connect(task, &Task::connected, this, [this, name] { log << name + u":connected"_s; });
        connect(task, &Task::complete, this, [this, name] { log << name + u":complete"_s; });
        connect(task, &Task::fault, this, [this, name] { log << name + u":fault"_s; });
        connect(task, &Task::cancel, this, [this, name] { log << name + u":cancel"_s; });
    }

    QStringList log;
};

} // namespace

// Lets Answer travel through QVariant, as test data columns need. The macro specialises a template
// of Qt's, so it must stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Answer)

class TestTasks : public QObject
{
    Q_OBJECT

private:
    DemoServer m_server;
    NetworkAccess m_network;


    // The index must be within the endpoints list, 0 to 2.
    QString address(qsizetype index) const { return m_server.baseUrl().toString() + endpoints[index]; }

    void setAnswer(const QString &endpoint, const Answer &answer, const QString &body)
    {
        DemoServer::Override canned;
        canned.status = answer.status;
        canned.body = body.toUtf8();
        canned.delayMs = answer.delayMs;
        canned.dropConnection = answer.dropConnection;
        m_server.overrideEndpoint(endpoint, canned);
    }

    // Prepares the server's answer and the loader together but does not start it. The owner
    // becomes the loader's parent object; joining a composite still takes setTasks() or addTask().
    ResourceLoader *loaderFor(qsizetype index, const Answer &answer, QObject *owner)
    {
        setAnswer(endpoints[index], answer, bodyOf(index));
        auto *loader = new ResourceLoader(&m_network, owner);
        loader->setUrl(address(index));
        return loader;
    }

    // Waits until an answer sent `delayMs` after its request would have come
    // in, so a log compared afterwards also proves what did NOT arrive.
    void settle(int delayMs)
    {
        setAnswer(settleEndpoint, ok(delayMs), u"[]"_s);
        // The probe shares m_network, so a short transfer time-out set by a row can end it in a
        // fault. That is why either ending counts below.
        ResourceLoader probe(&m_network);
        probe.setUrl(m_server.baseUrl().toString() + settleEndpoint);
        QSignalSpy completed(&probe, &Task::complete);
        QSignalSpy faulted(&probe, &Task::fault);
        probe.execute();
        QTRY_VERIFY_WITH_TIMEOUT(completed.size() + faulted.size() == 1, 20000);
    }

    // Whole log entries are compared, query included, so a request for "master.ashx?act=lang" does
    // not count as one for "master.ashx".
    int requestsTo(const QString &endpoint) const
    {
        const QString path = m_server.baseUrl().path() + endpoint;
        return int(std::count(m_server.requestLog().cbegin(), m_server.requestLog().cend(), path));
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
    }

    // Rows change the shared server and the shared network's time-out, for example to 200 ms.
    // Without this reset, a case would depend on the ones run before it.
    void init()
    {
        m_server.resetOverrides();
        m_server.clearRequestLog();
        m_network.setTransferTimeout(NetworkAccess::DEFAULT_TRANSFER_TIMEOUT_MS);
    }

    void resourceLoaderSignalOrder_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("chained");
        QTest::addColumn<bool>("stopWhileLoading");
        QTest::addColumn<int>("transferTimeoutMs");
        QTest::addColumn<QStringList>("expected");

        // This is the default limit, not the absence of one, so the delays in rows using it must
        // stay below it.
        const int noTimeout = NetworkAccess::DEFAULT_TRANSFER_TIMEOUT_MS;
        QTest::newRow("succeeds") << ok() << false << false << noTimeout
                                  << QStringList{u"a:connected"_s, u"a:complete"_s};
        // The log names are "a" for the loader under test and "b" for its chain. The chained
        // loader connects only after "a" has completed.
        QTest::newRow("succeeds, then its chain runs")
            << ok() << true << false << noTimeout
            << QStringList{u"a:connected"_s, u"a:complete"_s, u"b:connected"_s, u"b:complete"_s};
        QTest::newRow("HTTP error status is a fault, chain not run")
            << httpError(500) << true << false << noTimeout << QStringList{u"a:connected"_s, u"a:fault"_s};
        QTest::newRow("not found is a fault") << httpError(404) << false << false << noTimeout
                                              << QStringList{u"a:connected"_s, u"a:fault"_s};
        QTest::newRow("connection closed without an answer")
            << dropped() << false << false << noTimeout << QStringList{u"a:connected"_s, u"a:fault"_s};
        // The answer would take 3000 ms but the limit is 200 ms, so the transfer is given up
        // first.
        QTest::newRow("transfer time-out is a fault")
            << ok(3000) << false << false << 200 << QStringList{u"a:connected"_s, u"a:fault"_s};
        QTest::newRow("stopped while loading")
            << ok(300) << false << true << noTimeout << QStringList{u"a:connected"_s, u"a:cancel"_s};
        // "b" is cancelled without ever having connected, and its cancel comes before that of the
        // loader it hangs on.
        QTest::newRow("stopped while loading: the chain is cancelled first, never started")
            << ok(300) << true << true << noTimeout
            << QStringList{u"a:connected"_s, u"b:cancel"_s, u"a:cancel"_s};
    }

    void resourceLoaderSignalOrder()
    {
        QFETCH(Answer, answer);
        QFETCH(bool, chained);
        QFETCH(bool, stopWhileLoading);
        QFETCH(int, transferTimeoutMs);
        QFETCH(QStringList, expected);

        // Set before execute() so that the limit is in place when the request goes out.
        m_network.setTransferTimeout(transferTimeoutMs);
        QObject owner;
        SignalRecorder recorder;
        ResourceLoader *loader = loaderFor(0, answer, &owner);
        recorder.watch(loader, u"a"_s);
        if (chained) {
            ResourceLoader *next = loaderFor(1, ok(), &owner);
            recorder.watch(next, u"b"_s);
            loader->setChain(next);
        }

        loader->execute();
        // execute() emits connected before it returns; the outcome has to wait for the event loop.
        // So stop() below meets a load that is still under way.
        QCOMPARE(recorder.log, QStringList{u"a:connected"_s});
        if (stopWhileLoading)
            loader->stop();
        // The extra 300 ms also leaves room for a chained load, which sends its request only after
        // the first has completed.
        settle(answer.delayMs + 300);

        QCOMPARE(recorder.log, expected);
        // Looks at "a" alone, since the flags and the result checked below are those of the first
        // loader.
        const bool completed = expected.contains(u"a:complete"_s);
        QCOMPARE(loader->isComplete(), completed);
        QCOMPARE(loader->isCanceled(), stopWhileLoading);
        QCOMPARE(loader->resultObject().toString(), completed ? bodyOf(0) : QString());
        if (expected.contains(u"a:fault"_s)) {
            // The code stays empty even for an HTTP error such as 500; only the message tells of
            // the failure.
            QVERIFY(loader->faultObject().code.isEmpty());
            QVERIFY(!loader->faultObject().message.isEmpty());
        } else {
            // Holds for a stopped load too: a cancel leaves no fault behind.
            QVERIFY(loader->faultObject().isEmpty());
        }
    }

    // "declared" chooses how the composite is built: setTasks() with initialized(), or addTask().
    // "resultFrom" and "faultFrom" are child indexes whose result and fault the composite should
    // end with; -1 means none.
    void paralelTaskSignalOrder_data()
    {
        QTest::addColumn<bool>("declared");
        QTest::addColumn<bool>("continueOnFault");
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<int>("transferTimeoutMs");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("resultFrom");
        QTest::addColumn<int>("faultFrom");

        const int noTimeout = NetworkAccess::DEFAULT_TRANSFER_TIMEOUT_MS;
        const QStringList started{u"P:connected"_s, u"a:connected"_s, u"b:connected"_s};
        // On a child's fault the composite cancels its children in list order, including those
        // already finished, then emits its own cancel and last its fault.
        const QStringList bothStopped{u"a:cancel"_s, u"b:cancel"_s, u"P:cancel"_s, u"P:fault"_s};

        QTest::newRow("both succeed in list order")
            << true << false << QList<Answer>{ok(), ok(300)} << noTimeout
            << started + QStringList{u"a:complete"_s, u"b:complete"_s, u"P:complete"_s} << 1 << -1;
        // Signals follow the arrival of answers, not the list: "b" answers at once and "a" after
        // 300 ms. The result comes from the child that completed last, here index 0.
        QTest::newRow("both succeed, first answers last")
            << true << false << QList<Answer>{ok(300), ok()} << noTimeout
            << started + QStringList{u"b:complete"_s, u"a:complete"_s, u"P:complete"_s} << 0 << -1;
        QTest::newRow("built in code, both succeed")
            << false << false << QList<Answer>{ok(300), ok()} << noTimeout
            << started + QStringList{u"b:complete"_s, u"a:complete"_s, u"P:complete"_s} << 0 << -1;
        // "a" needs 400 ms and is cut off by the immediate failure of "b", so there is no complete
        // signal for it and no result.
        QTest::newRow("second fails while first is loading: first aborted")
            << true << false << QList<Answer>{ok(400), httpError(500)} << noTimeout
            << started + QStringList{u"b:fault"_s} + bothStopped << -1 << 1;
        // "a" was done before "b" failed at 300 ms, so the composite keeps the result of child 0
        // beside the fault of child 1.
        QTest::newRow("second fails after first completed: both cancel")
            << true << false << QList<Answer>{ok(), httpError(404, 300)} << noTimeout
            << started + QStringList{u"a:complete"_s, u"b:fault"_s} + bothStopped << 0 << 1;
        QTest::newRow("a child's time-out stops the composite")
            << true << false << QList<Answer>{ok(), ok(5000)} << 300
            << started + QStringList{u"a:complete"_s, u"b:fault"_s} + bothStopped << 0 << 1;
        // Children added through addTask() make the composite emit cancel twice before its fault,
        // where the setTasks() rows above expect it once.
        QTest::newRow("built in code: the children's cancels add the composite's counted cancel")
            << false << false << QList<Answer>{ok(400), dropped()} << noTimeout
            << started
                   + QStringList{u"b:fault"_s, u"a:cancel"_s, u"b:cancel"_s, u"P:cancel"_s, u"P:cancel"_s,
                                 u"P:fault"_s}
            << -1 << 1;
        // The composite completes, yet still carries the fault of child 0 along with the result of
        // child 1.
        QTest::newRow("continue on fault: completes with the last child")
            << false << true << QList<Answer>{httpError(500), ok(300)} << noTimeout
            << started + QStringList{u"a:fault"_s, u"b:complete"_s, u"P:complete"_s} << 1 << 0;
        // With nothing to wait for, the composite emits neither complete nor fault and stays
        // incomplete.
        QTest::newRow("no children: connected only")
            << true << false << QList<Answer>{} << noTimeout << QStringList{u"P:connected"_s} << -1 << -1;
    }

    void paralelTaskSignalOrder()
    {
        QFETCH(bool, declared);
        QFETCH(bool, continueOnFault);
        QFETCH(QList<Answer>, answers);
        QFETCH(int, transferTimeoutMs);
        QFETCH(QStringList, expected);
        QFETCH(int, resultFrom);
        QFETCH(int, faultFrom);

        m_network.setTransferTimeout(transferTimeoutMs);
        SignalRecorder recorder;
        // Declared after the recorder and therefore destroyed before it. The children have the
        // composite as their owner and go with it.
        ParalelTask composite;
        recorder.watch(&composite, u"P"_s);
        QList<Task *> children;
        int longestDelay = 0;
        for (qsizetype i = 0; i < answers.size(); ++i) {
            ResourceLoader *child = loaderFor(i, answers[i], &composite);
            recorder.watch(child, taskName(i));
            children << child;
            longestDelay = std::max(longestDelay, answers[i].delayMs);
        }
        // The two ways of building differ: after setTasks(), initialized() has to be called before
        // execute(), while addTask() needs no such step. The continueOnFault column is applied
        // only in the second branch, so it has no effect in a declared row.
        if (declared) {
            composite.setTasks(children);
            composite.initialized();
        } else {
            for (Task *child : children)
                composite.addTask(child);
            composite.setContinueOnFault(continueOnFault);
        }

        composite.execute();
        // One connected signal for the composite and one for each child, all emitted within
        // execute(): three entries for two children, one for none.
        QCOMPARE(recorder.log, expected.mid(0, answers.size() + 1));
        settle(longestDelay + 300);

        QCOMPARE(recorder.log, expected);
        QCOMPARE(composite.isComplete(), expected.contains(u"P:complete"_s));
        QCOMPARE(composite.resultObject().toString(), resultFrom < 0 ? QString() : bodyOf(resultFrom));
        // The pattern takes lower-case names only, which leaves out the composite "P". Faults
        // count like completions but cancels do not: when "b" fails while "a" is loading, the
        // count is 1.
        QCOMPARE(composite.executedCount(), uint(expected.filter(QRegularExpression(u"^[a-z]:(complete|fault)$"_s)).size()));
        if (faultFrom < 0) {
            QVERIFY(composite.faultObject().isEmpty());
        } else {
            QVERIFY(!composite.faultObject().isEmpty());
            // The composite passes on the fault of the child that failed instead of making one of
            // its own.
            QCOMPARE(composite.faultObject(), children[faultFrom]->faultObject());
        }
        // Both ways of building must set the parent task.
        for (Task *child : std::as_const(children))
            QCOMPARE(child->parentTask(), &composite);
    }

    void childFaultingAtOnceStartsNoFurtherChildren_data()
    {
        QTest::addColumn<QString>("brokenUrl");

        QTest::newRow("malformed address") << u"http://[::1"_s;
        QTest::newRow("no address") << QString();
    }

    void childFaultingAtOnceStartsNoFurtherChildren()
    {
        QFETCH(QString, brokenUrl);
        SignalRecorder recorder;
        ParalelTask composite;
        recorder.watch(&composite, u"P"_s);
        // Created by hand because its address comes from the data row and needs no answer on the
        // server.
        auto *broken = new ResourceLoader(&m_network, &composite);
        broken->setUrl(brokenUrl);
        ResourceLoader *healthy = loaderFor(1, ok(), &composite);
        recorder.watch(broken, u"a"_s);
        recorder.watch(healthy, u"b"_s);
        composite.setTasks({broken, healthy});
        composite.initialized();

        composite.execute();
        // The first child faults inside its own start, before the second has had its turn. So "b"
        // has a cancel but no connected.
        const QStringList faultedAtOnce{u"P:connected"_s, u"a:connected"_s, u"a:fault"_s, u"a:cancel"_s,
                                        u"b:cancel"_s, u"P:cancel"_s, u"P:fault"_s};
        // Compared before the event loop runs, so the whole sequence must happen within execute().
        QCOMPARE(recorder.log, faultedAtOnce);
        settle(300);

        QCOMPARE(recorder.log, faultedAtOnce);
        QVERIFY(!broken->faultObject().message.isEmpty());
        QCOMPARE(composite.faultObject(), broken->faultObject());
        // The log shows only signals; the server's request log confirms that "b" was not asked for
        // either.
        QCOMPARE(requestsTo(endpoints[1]), 0);
    }

    void chainOfAChild_data()
    {
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<bool>("chainRuns");

        // The chain hangs on child a.
        QTest::newRow("child completes before its composite: chain runs") << QList<Answer>{ok(), ok(300)} << true;
        // "b" is done at once, so "a" is the last child to finish at 300 ms and completes the
        // composite. In that case its chain is left alone.
        QTest::newRow("child completes its composite: chain not run") << QList<Answer>{ok(300), ok()} << false;
    }

    void chainOfAChild()
    {
        QFETCH(QList<Answer>, answers);
        QFETCH(bool, chainRuns);

        ParalelTask composite;
        ResourceLoader *first = loaderFor(0, answers[0], &composite);
        ResourceLoader *second = loaderFor(1, answers[1], &composite);
        // Owned by the composite but not in its task list, so it can only be started through the
        // chain of the first child.
        ResourceLoader *chained = loaderFor(2, ok(), &composite);
        first->setChain(chained);
        composite.setTasks({first, second});
        composite.initialized();
        QSignalSpy chainStarted(chained, &Task::connected);

        composite.execute();
        // Covers the longest child delay of 300 ms plus 300 ms for a chained request to reach the
        // server.
        settle(600);

        QVERIFY(composite.isComplete());
        QCOMPARE(chainStarted.size(), chainRuns ? 1 : 0);
        QCOMPARE(requestsTo(endpoints[2]), chainRuns ? 1 : 0);
    }

    void nestedCompositesCompleteFromTheInside()
    {
        ParalelTask outer;
        auto *inner = new ParalelTask(&outer);
        ResourceLoader *a = loaderFor(0, ok(300), inner);
        ResourceLoader *b = loaderFor(1, ok(), inner);
        ResourceLoader *c = loaderFor(2, ok(100), &outer);
        // addTask() can be strung together because it gives back something to call it on again.
        inner->addTask(a).addTask(b);
        outer.addTask(inner).addTask(c);
        QSignalSpy outerCompleted(&outer, &Task::complete);

        outer.execute();
        QTRY_COMPARE_WITH_TIMEOUT(outerCompleted.size(), 1, 20000);

        QVERIFY(inner->isComplete());
        // The answers come in the order b at 0 ms, c at 100 ms, a at 300 ms. "a" completes the
        // inner composite, which is then the last child of the outer one, so its result passes up
        // through both levels.
        QCOMPARE(outer.resultObject().toString(), bodyOf(0));
        // The search goes past the inner composite up to the outermost task.
        QCOMPARE(a->getRootParent(), &outer);
        QVERIFY(!a->isRoot());
        QVERIFY(outer.isRoot());
    }

    void executingAgainStartsAFreshRun()
    {
        QObject owner;
        ResourceLoader *loader = loaderFor(0, httpError(500), &owner);
        QSignalSpy faulted(loader, &Task::fault);
        loader->execute();
        QTRY_COMPARE_WITH_TIMEOUT(faulted.size(), 1, 20000);
        // Stopping after a fault marks the loader as cancelled and keeps the fault, so the second
        // run starts with both left over.
        loader->stop();
        QVERIFY(loader->isCanceled());
        QVERIFY(!loader->faultObject().isEmpty());

        setAnswer(endpoints[0], ok(), bodyOf(0));
        QSignalSpy completed(loader, &Task::complete);
        loader->execute();
        // These checks come before the new answer can arrive, so execute() itself must have
        // cleared the old state.
        QVERIFY(loader->faultObject().isEmpty());
        QVERIFY(!loader->isCanceled());
        QVERIFY(!loader->isComplete());
        QTRY_COMPARE_WITH_TIMEOUT(completed.size(), 1, 20000);
        QCOMPARE(loader->resultObject().toString(), bodyOf(0));
        QCOMPARE(requestsTo(endpoints[0]), 2);
    }

    void executingAgainWhileLoadingDeliversOnlyTheLatestAnswer()
    {
        QObject owner;
        ResourceLoader *loader = loaderFor(0, ok(200), &owner);
        // Only the answer is prepared here; the same loader is pointed to this address below.
        setAnswer(endpoints[1], ok(500), bodyOf(1));
        QSignalSpy completed(loader, &Task::complete);
        QSignalSpy faulted(loader, &Task::fault);

        loader->execute();
        loader->setUrl(address(1));
        // Started without a turn of the event loop in between, so the first load is still open and
        // has to be replaced.
        loader->execute();
        // The second answer comes after the first would have.
        QTRY_COMPARE_WITH_TIMEOUT(completed.size(), 1, 20000);

        // A first answer let through would arrive at about 200 ms, end the wait early and leave
        // the body of index 0 here.
        QCOMPARE(loader->resultObject().toString(), bodyOf(1));
        // Giving up the first request must not be reported as a fault.
        QCOMPARE(faulted.size(), 0);
    }
};

QTEST_MAIN(TestTasks)
#include "tst_tasks.moc"
