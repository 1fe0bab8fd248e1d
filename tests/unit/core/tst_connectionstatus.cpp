// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "AppRig.h"
#include "ClosedPort.h"
#include "app/ConnectionStatus.h"
#include "app/Wayfinch.h"
#include "task/NetworkAccess.h"
#include "task/ResourceLoader.h"

#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {
const QString NEWS = u"master.ashx?act=news"_s;
}

// The connection banner's state, as the application object hands it to the
// shell: on while requests fail for want of a network, off at the next
// successful answer; an error status from the server is no such sign.
// Every request goes to the demo server on loopback, or to a closed port.
class TestConnectionStatus : public QObject
{
    Q_OBJECT

private:
    AppRig m_rig;

    // One request that ends as `step` says; true once it has ended.
    bool run(const QString &step)
    {
        DemoServer::Override answer;
        answer.body = "[]";
        answer.status = step == u"500" ? 500 : 200;
        answer.dropConnection = step == u"dropped";
        answer.delayMs = step == u"late" || step == u"stopped" ? 3000 : 0;
        m_rig.server().overrideEndpoint(NEWS, answer);
        m_rig.app()->network()->setTransferTimeout(step == u"late" ? 200 : NetworkAccess::DEFAULT_TRANSFER_TIMEOUT_MS);

        ResourceLoader loader(m_rig.app()->network());
        loader.setUrl((step == u"refused" ? ClosedPort::apiBase() : m_rig.base()) + NEWS);
        QSignalSpy completed(&loader, &Task::complete);
        QSignalSpy faulted(&loader, &Task::fault);
        QSignalSpy canceled(&loader, &Task::cancel);
        loader.execute();
        if (step == u"stopped")
            loader.stop();
        return QTest::qWaitFor([&] { return completed.size() + faulted.size() + canceled.size() > 0; }, 20000);
    }

private slots:
    void initTestCase() { QVERIFY(m_rig.startServer()); }

    // A fresh application, not initialized: its own master-data loads would
    // end the offline state in the middle of a row. Its store is never read
    // or written.
    void init() { QVERIFY(m_rig.startApp({.startup = AppRig::Startup::Bare})); }

    void cleanup() { m_rig.stopApp(); }

    void offlineWhileRequestsFailForWantOfANetwork_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QList<bool>>("offlineAfter");

        QTest::newRow("connection refused, then an answer")
            << QStringList{u"refused"_s, u"ok"_s} << QList<bool>{true, false};
        QTest::newRow("time-out, then an answer") << QStringList{u"late"_s, u"ok"_s} << QList<bool>{true, false};
        QTest::newRow("connection dropped, then an answer")
            << QStringList{u"dropped"_s, u"ok"_s} << QList<bool>{true, false};
        QTest::newRow("HTTP 500 is no sign of a lost network") << QStringList{u"500"_s} << QList<bool>{false};
        QTest::newRow("an HTTP error does not end an offline spell")
            << QStringList{u"refused"_s, u"500"_s, u"refused"_s, u"ok"_s} << QList<bool>{true, true, true, false};
        QTest::newRow("a request stopped by the app is no sign either")
            << QStringList{u"stopped"_s, u"refused"_s, u"stopped"_s} << QList<bool>{false, true, true};
    }

    void offlineWhileRequestsFailForWantOfANetwork()
    {
        QFETCH(QStringList, steps);
        QFETCH(QList<bool>, offlineAfter);

        // As the shell reads it: the application object's property.
        auto *status = m_rig.app()->property("connectionStatus").value<ConnectionStatus *>();
        QVERIFY(status);
        QCOMPARE(status, m_rig.app()->connectionStatus());
        QCOMPARE(status->message(), u"You're offline — check your connection"_s);
        QVERIFY(!status->offline());
        QSignalSpy changed(status, &ConnectionStatus::offlineChanged);

        int changes = 0;
        bool previous = false;
        for (qsizetype i = 0; i < steps.size(); ++i) {
            QVERIFY2(run(steps[i]), qPrintable(steps[i]));
            QVERIFY2(status->offline() == offlineAfter[i], qPrintable(u"after step %1, %2"_s.arg(i).arg(steps[i])));
            changes += offlineAfter[i] != previous ? 1 : 0;
            previous = offlineAfter[i];
        }
        // Told once a change, never once a request.
        QCOMPARE(changed.size(), changes);
    }

    void eachApplicationStartsOnline()
    {
        QVERIFY(run(u"refused"_s));
        QVERIFY(m_rig.app()->connectionStatus()->offline());
        Wayfinch another(m_rig.settings(), m_rig.store(), m_rig.device(), m_rig.model());
        QVERIFY(!another.connectionStatus()->offline());
    }
};

QTEST_MAIN(TestConnectionStatus)
#include "tst_connectionstatus.moc"
