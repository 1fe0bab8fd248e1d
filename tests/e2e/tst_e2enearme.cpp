// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "E2ePaths.h"
#include "NmeaLog.h"
#include "platform/QtPlatform.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {
const QString GEOCODING = u"/maps/api/geocode/json"_s;
}

// Near me as a traveller meets it in the real program: the fake device's
// position, the tours of its region, one of them booked through to the
// confirmation and back on the Near me tab; the alerts of a device that
// cannot locate; and positions replayed from a log, as a desktop demo does.
class TestE2eNearMe : public QObject
{
    Q_OBJECT

private:
    E2eSession m_app;

    QString text(const QString &path) { return Read::text(m_app, path); }
    // A fresh app; the server's log then holds only what this one asks.
    bool start(const E2eSession::Options &options = {})
    {
        if (!m_app.start(options))
            return false;
        m_app.server().clearRequestLog();
        return true;
    }
    QJsonObject topAlert() { return Read::topPopUp(m_app); }

    // Near me shown for the first time; its search ended with an alert,
    // which is answered. The alert's title and text.
    QString alertOfFirstSearch()
    {
        if (!m_app.click(Paths::tabButton(Tabs::nearMe)) || !m_app.waitForVisible(Paths::alertOk))
            return {};
        const QJsonObject alert = topAlert();
        if (!Steps::acknowledgeAlert(m_app))
            return {};
        return alert.value(u"title"_s).toString() + u": "_s + alert.value(u"text"_s).toString();
    }

private slots:
    void cleanup()
    {
        m_app.keepEvidenceOfFailure();
        if (m_app.isRunning())
            m_app.quit();
    }

    void travellerNearToursBooksOneAndLandsBackOnNearMe()
    {
        QVERIFY2(start(), qPrintable(m_app.error()));
        QVERIFY(Steps::placeDevice(m_app, Places::ubud));
        QVERIFY(Steps::openNearMe(m_app));
        QVERIFY(m_app.waitForVisible(Paths::nearMeTour(0)));
        QCOMPARE(text(Paths::nearMeAddress), u"Tours near Bali, Indonesia"_s);
        QCOMPARE(m_app.server().requestLog().filter(GEOCODING),
                 QStringList{u"/maps/api/geocode/json?latlng=-8.506900%2C%20115.262500&sensor=false"_s});
        const QStringList listed = m_app.server().requestLog().filter(u"nearme.ashx"_s);
        QCOMPARE(listed.size(), 1);
        QVERIFY2(listed.first().contains(u"nearme.ashx?city=Bali&idx_lang="_s), qPrintable(listed.first()));
        QVERIFY(listed.first().endsWith(u"&page=1"_s));
        // Drawn as the search results draw their tours.
        QVERIFY(text(Paths::nearMeTour(0) + u"//lblDeparts"_s).startsWith(u"Departs from :"_s));
        QVERIFY(text(Paths::nearMeTour(0) + u"//lblPrice"_s).startsWith(u"Price From : IDR "_s));

        // The list stays as it was under the tour.
        const QString list = u"//NearMeView//list"_s;
        const double scrolled = Steps::scroll(m_app, list, 120).value(u"contentY"_s).toDouble();
        QVERIFY(scrolled > 0);
        const QString tourName = text(Paths::nearMeTour(1) + u"//lblName"_s);
        QVERIFY(Steps::openNearMeTour(m_app, 1));
        QVERIFY(!tourName.isEmpty());
        QCOMPARE(text(u"//SearchDetailView//lblName"_s), tourName);
        QVERIFY(Steps::goBack(m_app, Tabs::nearMe, Screens::tour, Screens::nearMe));
        QCOMPARE(m_app.property(list, u"contentY"_s).toDouble(), scrolled);
        QCOMPARE(m_app.server().requestLog().filter(u"nearme.ashx"_s).size(), 1);

        // Booked at once, on this tab, through to the confirmation.
        QVERIFY(Steps::openNearMeTour(m_app, 1));
        QVERIFY(Steps::reachBookingForm(m_app, Tabs::nearMe));
        QVERIFY(Steps::bookNow(m_app, Tabs::nearMe));
        QVERIFY(Steps::fillInGuest(m_app, Travellers::ann));
        QVERIFY(Steps::continueToPayment(m_app, Tabs::nearMe));
        const Card &card = Travellers::annsCard;
        QVERIFY(m_app.type(Paths::cardNumberField, card.number));
        QVERIFY(Steps::chooseExpiryAYearAhead(m_app));
        QVERIFY(Steps::fillInCardHolder(m_app, card));
        QVERIFY(m_app.click(Paths::agreeBox));
        QVERIFY(m_app.waitFor([&] { return m_app.query(Paths::submitButton).value(u"enabled"_s).toBool(); }));
        QVERIFY(Steps::submitPayment(m_app));
        QVERIFY(Steps::confirmPayment(m_app, Tabs::nearMe));

        // The booking number carries the prefix the near-me entry itself gave.
        const QStringList numbers = Read::bookingNumbersSent(m_app);
        QCOMPARE(numbers.size(), 1);
        QVERIFY2(QRegularExpression(u"^ID[0-9]{9}$"_s).match(numbers.first()).hasMatch(), qPrintable(numbers.first()));
        QVERIFY(text(u"//txtConfirmation"_s).contains(numbers.first()));

        // Its button unwinds the booking to the list, and the tab stays.
        QVERIFY(m_app.click(Paths::doneButton));
        QVERIFY(m_app.waitForScreen(Tabs::nearMe, Screens::nearMe));
        QCOMPARE(m_app.state().value(u"tab"_s).toInt(), Tabs::nearMe);
        QCOMPARE(Read::stackOf(m_app, Tabs::nearMe), QJsonArray{Screens::nearMe});
        QVERIFY(m_app.waitForVisible(Paths::nearMeTour(0)));
        QCOMPARE(m_app.model().value(u"historyBooking"_s).toString(), u"fromnearme"_s);
    }

    void aDeviceThatCannotLocateSaysSoAndShowsNews_data()
    {
        QTest::addColumn<QString>("geo");
        QTest::addColumn<QString>("alert");

        QTest::newRow("no position sensing") << u"unsupported"_s << u"Information: GPS not supported on this device\n"_s;
        QTest::newRow("location off") << u"denied"_s << u"GPS disbled, please enable GPS.: "_s;
    }

    void aDeviceThatCannotLocateSaysSoAndShowsNews()
    {
        QFETCH(QString, geo);
        QFETCH(QString, alert);

        QVERIFY2(start(), qPrintable(m_app.error()));
        QVERIFY(Steps::setGeolocation(m_app, geo));
        QCOMPARE(alertOfFirstSearch(), alert);
        QVERIFY(m_app.waitForScreen(Tabs::news, Screens::news));
        QVERIFY(m_app.state().value(u"busy"_s).isNull());
        QVERIFY(m_app.server().requestLog().filter(GEOCODING).isEmpty());
    }

    // No fix: the search waits out its time on the device's clock, then says
    // so; a fix found later serves the refresh.
    void noFixTimesOutAndARefreshFindsTheLaterOne()
    {
        QVERIFY2(start(), qPrintable(m_app.error()));
        QVERIFY(m_app.click(Paths::tabButton(Tabs::nearMe)));
        QVERIFY(m_app.waitFor([&] { return m_app.state().value(u"busy"_s).toString() == u"Finding location.."_s; }));
        QVERIFY(Steps::advanceDeviceClock(m_app, 20000));
        QVERIFY(Read::popUps(m_app).size() == 1 && !m_app.state().value(u"busy"_s).isNull());

        QVERIFY(Steps::advanceDeviceClock(m_app, 5000));
        QVERIFY(m_app.waitForVisible(Paths::alertOk));
        QCOMPARE(text(Paths::alertText), u"Timeout expired."_s);
        QVERIFY(Steps::acknowledgeAlert(m_app));
        QCOMPARE(m_app.state().value(u"tab"_s).toInt(), Tabs::nearMe);
        QVERIFY(m_app.server().requestLog().filter(GEOCODING).isEmpty());
        QVERIFY(m_app.waitForVisible(u"//NearMeView//noSearch"_s));

        QVERIFY(Steps::placeDevice(m_app, Places::ubud));
        QVERIFY(m_app.click(Paths::refreshButton));
        QVERIFY(Steps::waitUntilIdle(m_app));
        QVERIFY(m_app.waitForVisible(Paths::nearMeTour(0)));
        QCOMPARE(m_app.server().requestLog().filter(GEOCODING).size(), 1);
    }

    // A desktop demo as ./run starts it: the embedded demo server, and no
    // position sensing, so the app replays its shipped walk through Ubud.
    void aDesktopDemoReplaysTheShippedWalk()
    {
        if (QtPlatform().geolocation() != Platform::Geolocation::Unsupported)
            QSKIP("this machine senses its own position, which the demo then uses");
        E2eSession::Options options;
        options.fakeDevice = false;
        options.embeddedServer = true;
        QVERIFY2(start(options), qPrintable(m_app.error()));
        QVERIFY(Steps::openNearMe(m_app));
        QVERIFY(m_app.waitForVisible(Paths::nearMeTour(0)));
        QCOMPARE(text(Paths::nearMeAddress), u"Tours near Bali, Indonesia"_s);
        QVERIFY(Read::popUps(m_app).isEmpty());
    }

    // position/nmeaLog names a log of one's own, anywhere.
    void aLogOfOnesOwnIsReplayed()
    {
        QTemporaryDir dir;
        const QString log = dir.filePath(u"patong.nmea"_s);
        QVERIFY(NmeaLog::write(log, 7.8804, 98.3923, 30));
        E2eSession::Options options;
        options.fakeDevice = false;
        options.arguments = {u"--nmea-log"_s, log};
        QVERIFY2(start(options), qPrintable(m_app.error()));
        QVERIFY(Steps::openNearMe(m_app));
        QVERIFY(m_app.waitForVisible(Paths::nearMeTour(0)));
        QCOMPARE(text(Paths::nearMeAddress), u"Tours near Phuket, Thailand"_s);
        QCOMPARE(m_app.server().requestLog().filter(GEOCODING).value(0),
                 u"/maps/api/geocode/json?latlng=7.880400%2C%2098.392300&sensor=false"_s);
    }
};

QTEST_MAIN(TestE2eNearMe)
#include "tst_e2enearme.moc"
