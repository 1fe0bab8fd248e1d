// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "DemoServer.h"
#include "NmeaLog.h"
#include "platform/FakeDevicePlatform.h"
#include "platform/FakeRepeatingTimer.h"
#include "platform/QtPlatform.h"
#include "platform/RepeatingTimer.h"
#include "task/ServerApi.h"

#include <QGeoPositionInfoSource>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;
using Geolocation = Platform::Geolocation;

// The device's side of a position search: the timers (the system's and the
// fake device's own clock) and the position log demo mode replays.
class TestDevicePositioning : public QObject
{
    Q_OBJECT

private slots:
    // Qt Positioning hides the plugins it marks untestable, the nmea one
    // among them, from a process that QtTest runs; this test is about that
    // plugin. It asks once, at its first use.
    void initTestCase() { qunsetenv("QT_QTESTLIB_RUNNING"); }

    void aFakeTimerTicksOnlyAsItsClockMoves()
    {
        FakeDevicePlatform device;
        // Five ticks, 5000 ms apart. The timer has no parent, so the unique_ptr is its only owner.
        std::unique_ptr<RepeatingTimer> timer(device.createTimer(5000, 5, nullptr));
        QSignalSpy ticks(timer.get(), &RepeatingTimer::timer);
        QSignalSpy completed(timer.get(), &RepeatingTimer::timerComplete);
        // Time that passes before start() is not credited; the first tick comes a full interval
        // after the start.
        device.advanceTime(5000);
        QCOMPARE(ticks.size(), 0); // not started yet

        timer->start();
        device.advanceTime(4999);
        QCOMPARE(ticks.size(), 0);
        // The tick falls exactly on the 5000th millisecond, not after it.
        device.advanceTime(1);
        QCOMPARE(ticks.size(), 1);
        // One long advance delivers each tick that falls due within it. The clock is now 24999 ms
        // past the start, so ticks 2, 3 and 4 have come and the fifth is 1 ms away.
        device.advanceTime(3 * 5000 + 4999);
        QCOMPARE(ticks.size(), 4);
        QCOMPARE(timer->currentCount(), 4);
        QVERIFY(completed.isEmpty());
        QVERIFY(timer->isRunning());

        // The last tick and the completion come in the same advance, and the timer stops itself.
        device.advanceTime(1);
        QCOMPARE(ticks.size(), 5);
        QCOMPARE(completed.size(), 1);
        QVERIFY(!timer->isRunning());
        device.advanceTime(60000);
        QCOMPARE(ticks.size(), 5);
        QCOMPARE(completed.size(), 1);

        // A new start counts from the first tick again.
        timer->start();
        // The timer counts from 1 again, while the spies keep their totals: this is tick 6 for
        // them.
        device.advanceTime(5000);
        QCOMPARE(timer->currentCount(), 1);
        // Stopping by hand is not completing, so timerComplete stays at the one signal of the
        // first run.
        timer->stop();
        device.advanceTime(60000);
        QCOMPARE(ticks.size(), 6);
        QCOMPARE(completed.size(), 1);
    }

    // A tick whose listener drops the timer ends the device's advance of it.
    void aTimerDroppedByItsOwnTickTicksNoMore()
    {
        FakeDevicePlatform device;
        // A QPointer and not a unique_ptr, because the listener below deletes the timer; the
        // pointer then turns null by itself and nothing is deleted twice.
        QPointer<RepeatingTimer> timer = device.createTimer(1000, 5, nullptr);
        int ticks = 0;
        connect(timer, &RepeatingTimer::timer, this, [&] {
            ++ticks;
            delete timer;
        });
        timer->start();
        // Five ticks would fall due in this advance. The first one deletes the timer, so the
        // device must notice that it is gone before going on to the next.
        device.advanceTime(5000);
        QCOMPARE(ticks, 1);
        QVERIFY(!timer);
        device.advanceTime(5000);
        QCOMPARE(ticks, 1);
    }

    void theSystemTimerTicksItsCountAndCompletes()
    {
        QtPlatform device;
        // Three ticks, 1 ms apart, on the real clock this time.
        std::unique_ptr<RepeatingTimer> timer(device.createTimer(1, 3, nullptr));
        QSignalSpy ticks(timer.get(), &RepeatingTimer::timer);
        QSignalSpy completed(timer.get(), &RepeatingTimer::timerComplete);
        timer->start();
        // wait() runs the event loop, without which a system timer cannot tick. It returns at the
        // completion, by which time all three ticks have been counted.
        QVERIFY(completed.wait());
        QCOMPARE(ticks.size(), 3);
        QCOMPARE(timer->currentCount(), 3);
        QVERIFY(!timer->isRunning());
    }

    void theLogToReplay_data()
    {
        // The last column tells whether the choice had to ask the device for its state at all.
        QTest::addColumn<QString>("configured");
        QTest::addColumn<bool>("demo");
        QTest::addColumn<Geolocation>("device");
        QTest::addColumn<QString>("log");
        QTest::addColumn<bool>("deviceAsked");

        const QString walk = u"/home/ann/walk.nmea"_s;
        const QString shipped = QtPlatform::DEMO_POSITION_LOG;
        // A configured path settles the matter before demo mode or the device is considered, so
        // the device is not asked.
        QTest::newRow("configured, whatever the device") << walk << false << Geolocation::Available << walk << false;
        QTest::newRow("configured, in demo mode too") << walk << true << Geolocation::Unsupported << walk << false;
        QTest::newRow("demo mode, no position sensing: the shipped walk")
            << QString() << true << Geolocation::Unsupported << shipped << true;
        QTest::newRow("demo mode, a device that senses") << QString() << true << Geolocation::Available << QString()
                                                         << true;
        // Denied is not the same as Unsupported: the shipped walk stands in only where the device
        // cannot sense its position, not where the user has turned location off.
        QTest::newRow("demo mode, location off: the device says so")
            << QString() << true << Geolocation::Denied << QString() << true;
        // Outside demo mode the answer is no log, even on a device that senses nothing, and the
        // device is not asked.
        QTest::newRow("a booking server of its own: the device") << QString() << false << Geolocation::Unsupported
                                                                 << QString() << false;
    }

    void theLogToReplay()
    {
        QFETCH(QString, configured);
        QFETCH(bool, demo);
        QFETCH(Geolocation, device);
        QFETCH(QString, log);
        QFETCH(bool, deviceAsked);

        bool asked = false;
        // The device's state is passed as a function so that it is looked up only when needed; the
        // flag records whether that happened.
        QCOMPARE(QtPlatform::positionLog(configured, demo, [&] {
                     asked = true;
                     return device;
                 }),
                 log);
        QCOMPARE(asked, deviceAsked);
    }

    // The shipped walk: its first fix is good enough to end a search at
    // once, and the demo server places it in a region it has tours of.
    void theShippedWalkIsInsideASeededRegion()
    {
        QtPlatform walk(QtPlatform::DEMO_POSITION_LOG);
        QCOMPARE(walk.geolocation(), Geolocation::Available);
        // The source is created without a parent, so the test owns it and deletes it.
        std::unique_ptr<QGeoPositionInfoSource> source(walk.createPositionSource(nullptr));
        QVERIFY(source);
        QSignalSpy updates(source.get(), &QGeoPositionInfoSource::positionUpdated);
        source->startUpdates();
        QVERIFY(updates.wait());
        // The outer first() is the first signal caught, the inner one its only argument, the
        // position.
        const auto fix = updates.first().first().value<QGeoPositionInfo>();
        QVERIFY(fix.isValid());
        // The accuracy is a radius in metres, so a smaller number is a better fix.
        QVERIFY(fix.attribute(QGeoPositionInfo::HorizontalAccuracy) <= 2000);

        DemoServer server;
        QVERIFY2(server.start(), qPrintable(server.errorString()));
        // The path is joined to the root address without a slash between them, so rootUrl() has to
        // end in one.
        const QString address = ServerApi::reverseGeocodingUrl(
            server.rootUrl().toString() + u"maps/api/geocode/json"_s, fix.coordinate().latitude(),
            fix.coordinate().longitude());
        QNetworkAccessManager network;
        std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(QUrl(address))));
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        // The request is only sent and answered while the event loop runs, which wait() sees to.
        QVERIFY(finished.wait());
        const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
        QCOMPARE(answer.value(u"status"_s).toString(), u"OK"_s);
        // Takes the first component of the first result. If the answer lacks any of these levels,
        // the lookup yields an empty object and the comparison below fails without a crash.
        const QJsonObject region = answer.value(u"results"_s)[0][u"address_components"_s][0].toObject();
        QCOMPARE(region.value(u"long_name"_s).toString(), u"Bali"_s);
    }

    // A log that cannot be read is no position sensing at all.
    void aMissingLogIsNoPositionSensing()
    {
        QTemporaryDir dir;
        // The directory is new and empty, so the named file cannot exist.
        QtPlatform missing(dir.filePath(u"gone.nmea"_s));
        QCOMPARE(missing.geolocation(), Geolocation::Unsupported);
        // The source must be null, in line with the Unsupported above. The temporary unique_ptr
        // deletes it should one be made after all.
        QVERIFY(!std::unique_ptr<QGeoPositionInfoSource>(missing.createPositionSource(nullptr)));
    }

    // A log of one's own, given as a file path, replays its fixes.
    void aLogOfOnesOwnReplays()
    {
        QTemporaryDir dir;
        const QString log = dir.filePath(u"phuket.nmea"_s);
        QVERIFY(NmeaLog::write(log, 7.8804, 98.3923, 3));
        QtPlatform device(log);
        std::unique_ptr<QGeoPositionInfoSource> source(device.createPositionSource(nullptr));
        QVERIFY(source);
        QSignalSpy updates(source.get(), &QGeoPositionInfoSource::positionUpdated);
        source->startUpdates();
        QVERIFY(updates.wait());
        const QGeoCoordinate where = updates.first().first().value<QGeoPositionInfo>().coordinate();
        // An NMEA sentence holds degrees and decimal minutes, so a coordinate may not come back to
        // the last digit. Rounding to thousandths absorbs that: 7.8804 gives 7880 and 98.3923
        // gives 98392.
        QCOMPARE(qRound(where.latitude() * 1000), 7880);
        QCOMPARE(qRound(where.longitude() * 1000), 98392);
    }
};

// The application object made here carries the event loop that the system timer, the position
// source and the network reply depend on.
QTEST_MAIN(TestDevicePositioning)
#include "tst_devicepositioning.moc"
