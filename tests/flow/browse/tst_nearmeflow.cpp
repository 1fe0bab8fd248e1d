// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "AppRig.h"
#include "BrowseFixture.h"
#include "platform/FakeDevicePlatform.h"
#include "platform/RepeatingTimer.h"
#include "task/ResourceLoader.h"
#include "task/ServerApi.h"
#include "task/WireFormat.h"
#include "view/base/Shell.h"
#include "view/component/RecordListModel.h"
#include "view/detail/SearchDetailViewModel.h"
#include "view/nearme/NearMeViewModel.h"
#include "vo/CartItem.h"

#include <QGeoPositionInfoSource>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {
// The centre of Ubud, inside the demo server's Bali.
constexpr double UBUD_LAT = -8.5069;
constexpr double UBUD_LON = 115.2625;
// It starts at the server's root and not under the API's base. The same text serves as the key of
// an override and as the filter for the request log.
const QString GEOCODING = u"/maps/api/geocode/json"_s;
const QString NEAR_ME = u"nearme.ashx"_s;
const QString INFORMATION = u"Information"_s;

// What the geocoding service logs for a reading's position.
QString geocodingTarget(double lat, double lon)
{
    // The comma and the space between the coordinates are logged percent-encoded. Ubud gives
    // "latlng=-8.506900%2C%20115.262500", each number with six decimals.
    return GEOCODING + u"?latlng="_s + WireFormat::coordinate(lat) + u"%2C%20"_s + WireFormat::coordinate(lon)
        + u"&sensor=false"_s;
}

// The order of the types matters: a component counts as a region only when the first-level type
// comes first in its list.
QJsonObject component(const QString &name, const QStringList &types)
{
    return {{u"long_name"_s, name}, {u"short_name"_s, name}, {u"types"_s, QJsonArray::fromStringList(types)}};
}

// A geocoding answer that found a place with these address components.
QByteArray placeAnswer(const QJsonArray &components, const QString &address = u"Jl. Raya Ubud, Bali"_s)
{
    const QJsonObject result{{u"address_components"_s, components}, {u"formatted_address"_s, address}};
    return QJsonDocument(QJsonObject{{u"status"_s, u"OK"_s}, {u"results"_s, QJsonArray{result}}})
        .toJson(QJsonDocument::Compact);
}

// The region comes with its country, and the address is made from both: "Tuscany" gives "Tuscany,
// Italy". A test can then tell the region sent with the request from the address shown.
QByteArray regionAnswer(const QString &region)
{
    return placeAnswer({component(region, {u"administrative_area_level_1"_s, u"political"_s}),
                        component(u"Italy"_s, {u"country"_s, u"political"_s})},
                       region + u", Italy"_s);
}

// The pages the near-me requests of the log asked for, in order.
QList<int> pagesOf(const QStringList &requests)
{
    QList<int> pages;
    // Takes everything after "&page=" as the number, which works because the page is the last
    // parameter. A request without one would count as page 0.
    for (const QString &request : requests)
        pages << request.section(u"&page="_s, 1).toInt();
    return pages;
}
}

// A source that reports the device's fix inside its start, as Qt's nmea
// plugin does with a log.
class SourceReportingAsItStarts : public QGeoPositionInfoSource
{
public:
    SourceReportingAsItStarts(const QGeoPositionInfo &fix, QObject *parent)
        : QGeoPositionInfoSource(parent)
        , m_fix(fix)
    {
    }
    QGeoPositionInfo lastKnownPosition(bool) const override { return m_fix; }
    PositioningMethods supportedPositioningMethods() const override { return SatellitePositioningMethods; }
    int minimumUpdateInterval() const override { return 1000; }
    Error error() const override { return NoError; }
    // The signal goes out before this call returns, so whoever starts the source has to be
    // connected already and has to cope with its wait ending inside its own call.
    void startUpdates() override { emit positionUpdated(m_fix); }
    // Nothing runs on after the start, so there is nothing to stop.
    void stopUpdates() override {}
    void requestUpdate(int) override { emit positionUpdated(m_fix); }

private:
    // A copy of its own, so a position set or cleared on the device later does not change what
    // this source reports.
    QGeoPositionInfo m_fix;
};

// The fake device, whose sources can report as they start.
class Device : public FakeDevicePlatform
{
public:
    // Read when a source is created, so it has to be set before the Near me tab is shown. init()
    // puts it back to false.
    bool reportsAsItStarts = false;

    QGeoPositionInfoSource *createPositionSource(QObject *parent) override
    {
        // Without a position there is no fix to hand over, and the optional must not be
        // dereferenced, so the ordinary fake source is used even with the flag on.
        if (reportsAsItStarts && position())
            return new SourceReportingAsItStarts(*position(), parent);
        return FakeDevicePlatform::createPositionSource(parent);
    }
};

// The near-me list against the demo server, with a fake device: its
// readings are set by the test and its clock moves only when the test says,
// so a wait of 25 seconds takes none.
class TestNearMeFlow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_rig.startServer()); }
    void init();
    void cleanup() { m_rig.stopApp(); }

    void aReadingDecidesWhenTheWaitEnds_data();
    void aReadingDecidesWhenTheWaitEnds();
    void aFixReportedAsTheSourceStartsEndsTheWait();
    void noReadingTimesOutWithoutGeocoding();
    void aDeviceThatMayNotLocateSendsTheTravellerToNews_data();
    void aDeviceThatMayNotLocateSendsTheTravellerToNews();
    void onlyAFirstLevelRegionOfAFoundPlaceIsListed_data();
    void onlyAFirstLevelRegionOfAFoundPlaceIsListed();
    void theRegionGoesAsTheCityValue_data();
    void theRegionGoesAsTheCityValue();
    void anAnswerWithoutToursShowsNoData_data();
    void anAnswerWithoutToursShowsNoData();
    void theRegionsToursOpenMarkedAsNearMe();
    void aFailedTourLoadOpensNothingAndATapAgainOpens();
    void pagesFollowTheAnswersCounts_data();
    void pagesFollowTheAnswersCounts();
    void aRefreshStartsTheListOver();
    void aRefreshFallsBackOnWhatAnEarlierSearchFound_data();
    void aRefreshFallsBackOnWhatAnEarlierSearchFound();
    void aRefreshWithoutANewListKeepsTheList_data();
    void aRefreshWithoutANewListKeepsTheList();

private:
    // The Near me tab shown for the first time, its search begun.
    NearMeViewModel *showNearMe();
    // The Near me tab shown with the device in Ubud, its first page listed.
    NearMeViewModel *listUbud();
    // The next page asked for at the end of the list until none is outstanding,
    // `times` times; the pages asked for.
    QList<int> scrollToTheEnd(NearMeViewModel *nearMe, int times);
    // The tour of a row opened; its detail, or null when none was pushed.
    SearchDetailViewModel *open(NearMeViewModel *nearMe, int row);
    void answerGeocoding(const QByteArray &body);
    // Ticks of the search's time-out, run at once on the device's clock.
    void tick(int ticks) { m_device.advanceTime(ticks * NearMeViewModel::TICK_MS); }
    QString realFirstPage() const;

    // The rig holds a pointer to the device, so the device is declared first and outlives it.
    Device m_device;
    AppRig m_rig{&m_device};
};

void TestNearMeFlow::init()
{
    // The device is shared by all tests while the application is not, so what an earlier test left
    // on it is put back before the new application can see it.
    m_device.reportsAsItStarts = false;
    m_device.setGeolocation(Platform::Geolocation::Available);
    m_device.clearPosition();
    QVERIFY(m_rig.startApp({.settled = AppRig::Settled::MasterData}));
}

NearMeViewModel *TestNearMeFlow::showNearMe()
{
    m_rig.app()->setSelectedIndex(Shell::NEAR_ME_TAB);
    auto *nearMe = qobject_cast<NearMeViewModel *>(m_rig.app()->vn1()->viewModelAt(0));
    // The search begins once the event that made the screen has run.
    if (!nearMe || !QTest::qWaitFor([this] { return m_rig.topPopUp() != nullptr; }))
        return nullptr;
    // Any pop-up counts as the sign that the search has begun, be it the loading message or an
    // alert. That lets the tests of a device that may not locate use this helper too.
    return nearMe;
}

NearMeViewModel *TestNearMeFlow::listUbud()
{
    // A reading at 30 m is good enough at once, so the search needs no tick of the fake clock to
    // go on.
    m_device.setPosition(UBUD_LAT, UBUD_LON, 30);
    NearMeViewModel *nearMe = showNearMe();
    // A search that never ends and a list that stays empty both give null, so callers check the
    // pointer before going on.
    if (!nearMe || !m_rig.waitUntilIdle() || nearMe->listData().isEmpty())
        return nullptr;
    // Requests counted by a test after this call are its own; those of the first listing are gone.
    m_rig.server().clearRequestLog();
    return nearMe;
}

QList<int> TestNearMeFlow::scrollToTheEnd(NearMeViewModel *nearMe, int times)
{
    QList<int> pages;
    for (int i = 0; i < times; ++i) {
        // Emptied on each turn, so a turn adds only the page it asked for. With three pages in
        // all, four turns give 2, then 3, then nothing twice.
        m_rig.server().clearRequestLog();
        nearMe->listScrolled(true);
        // QVERIFY returns without a value and cannot be used in a function that returns a list, so
        // a page that never comes is only warned of here and shows up in the caller's comparison.
        if (!QTest::qWaitFor([nearMe] { return !nearMe->isFiring(); }))
            qWarning("a page never answered");
        pages << pagesOf(m_rig.requestsWith(NEAR_ME));
    }
    return pages;
}

SearchDetailViewModel *TestNearMeFlow::open(NearMeViewModel *nearMe, int row)
{
    Navigator *stack = m_rig.app()->vn1();
    nearMe->listChange(row);
    // The list lies at depth 1 and an opened tour at depth 2. Any other depth gives null, which is
    // also how a test checks that a failed load opened nothing.
    if (!m_rig.waitUntilIdle() || stack->depth() != 2)
        return nullptr;
    return AppRig::topScreen<SearchDetailViewModel>(stack);
}

void TestNearMeFlow::answerGeocoding(const QByteArray &body)
{
    m_rig.server().overrideEndpoint(GEOCODING, {200, body});
}

QString TestNearMeFlow::realFirstPage() const
{
    // Fetched by the test itself, through the same address builder and the language and currency
    // stored in the application's model, so that a test can alter a real page instead of writing
    // one by hand.
    return BrowseFixture::get(ServerApi::nearMeUrl(m_rig.base(), u"Bali"_s, m_rig.model()->storedLanguageIdx(),
                                                   m_rig.model()->storedCurrencyCode(), 1));
}

void TestNearMeFlow::aReadingDecidesWhenTheWaitEnds_data()
{
    QTest::addColumn<QList<double>>("accuracies"); // metres, one reading each
    QTest::addColumn<int>("ticks");                // of the time-out before geocoding; 0: at once
    QTest::addColumn<int>("geocoded");             // the reading whose position is geocoded

    QTest::newRow("a first reading at 50 m, at once") << QList<double>{50} << 0 << 0;
    QTest::newRow("2000 m is good enough") << QList<double>{2000} << 0 << 0;
    // 3500 m and 2001 m are both worse than the bound of 2000 m, so the search waits on and takes
    // the third reading, index 2, without any tick.
    QTest::newRow("poor readings wait for a good one") << QList<double>{3500, 2001, 40} << 0 << 2;
    QTest::newRow("all worse than 2000 m: the last, after the fifth tick")
        << QList<double>{5000, 2500, 2001} << 5 << 2;
    // NaN compares false with any bound, so whether it passes depends on how the check is phrased.
    // It has to count as poor, and its position is then used once the time is up.
    QTest::newRow("no accuracy is no good accuracy") << QList<double>{qQNaN()} << 5 << 0;
}

void TestNearMeFlow::aReadingDecidesWhenTheWaitEnds()
{
    QFETCH(QList<double>, accuracies);
    QFETCH(int, ticks);
    QFETCH(int, geocoded);

    NearMeViewModel *nearMe = showNearMe();
    QVERIFY(nearMe);
    QCOMPARE(m_rig.top<LoaderMessage>()->loadingText(), u"Finding location.."_s);
    QVERIFY(nearMe->geo());
    QVERIFY(nearMe->geoTimer() && nearMe->geoTimer()->isRunning());
    // Five ticks of 5000 ms make up the 25 seconds after which the search stops waiting.
    QCOMPARE(nearMe->geoTimer()->delay(), 5000);
    QCOMPARE(nearMe->geoTimer()->repeatCount(), 5);

    // Each reading lies 0.001 degrees north of the one before, so the request shows which was
    // used: index 2 goes out as latitude -8.504900.
    for (int i = 0; i < accuracies.size(); ++i)
        m_device.setPosition(UBUD_LAT + i * 0.001, UBUD_LON, accuracies.at(i));
    // For five ticks the clock first moves by four, where the search must still be waiting and no
    // geocoding address is set. The fifth tick alone then ends the wait.
    if (ticks > 0) {
        // Every tick but the last leaves the search waiting.
        tick(ticks - 1);
        QVERIFY(nearMe->geo());
        QCOMPARE(nearMe->geoTimer()->currentCount(), ticks - 1);
        QVERIFY(nearMe->getLocation()->url().isEmpty());
        tick(1);
    }
    // Whichever ended the wait stopped the other.
    QVERIFY(!nearMe->geo());
    QVERIFY(!nearMe->geoTimer());

    QVERIFY(m_rig.waitUntilIdle());
    // The whole list is compared, so a second geocoding request fails the test as surely as a
    // wrong position.
    QCOMPARE(m_rig.requestsWith(GEOCODING), QStringList{geocodingTarget(UBUD_LAT + geocoded * 0.001, UBUD_LON)});
    QCOMPARE(nearMe->mapState().text(u"long_name"_s), u"Bali"_s);
    QVERIFY(!nearMe->listData().isEmpty());
    QVERIFY(!m_rig.topPopUp());
}

void TestNearMeFlow::aFixReportedAsTheSourceStartsEndsTheWait()
{
    m_device.reportsAsItStarts = true;
    m_device.setPosition(UBUD_LAT, UBUD_LON, 9);
    NearMeViewModel *nearMe = showNearMe();
    QVERIFY(nearMe);
    // The reading arrives while the search is still starting its source. Neither the source nor
    // the timer may be left behind by the steps that come after that start.
    QVERIFY(!nearMe->geo());
    QVERIFY(!nearMe->geoTimer());
    QVERIFY(m_rig.waitUntilIdle());
    QCOMPARE(m_rig.requestsWith(GEOCODING), QStringList{geocodingTarget(UBUD_LAT, UBUD_LON)});
    // Ten entries make up the first full page, so the early reading went all the way to a listed
    // result.
    QCOMPARE(nearMe->listModel()->count(), 10);
}

void TestNearMeFlow::noReadingTimesOutWithoutGeocoding()
{
    NearMeViewModel *nearMe = showNearMe();
    QVERIFY(nearMe);
    // Four ticks are 20 of the 25 seconds. init() cleared the position, so no reading can end the
    // wait sooner.
    tick(4);
    QVERIFY(!m_rig.topAlert());
    QVERIFY(m_rig.busy());

    tick(1);
    Alert *alert = m_rig.topAlert();
    QVERIFY(alert);
    QCOMPARE(alert->text(), u"Timeout expired."_s);
    QCOMPARE(alert->title(), INFORMATION);
    QVERIFY(!m_rig.busy());
    QVERIFY(!nearMe->geo());
    QVERIFY(!nearMe->geoTimer());
    // There was no reading, and so no position to send: the geocoding request was never even given
    // an address.
    QVERIFY(nearMe->getLocation()->url().isEmpty());
    QVERIFY(m_rig.requestsWith(GEOCODING).isEmpty());
    QCOMPARE(m_rig.app()->selectedIndex(), Shell::NEAR_ME_TAB);
    QCOMPARE(nearMe->listModel()->count(), 0);
    // NO_DATA is kept for a list that was asked for and came back without tours. Here none was
    // asked for.
    QCOMPARE(nearMe->currentState(), NearMeViewModel::DEFAULT);
}

void TestNearMeFlow::aDeviceThatMayNotLocateSendsTheTravellerToNews_data()
{
    QTest::addColumn<Platform::Geolocation>("geolocation");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");

    QTest::newRow("no position sensing") << Platform::Geolocation::Unsupported << u"GPS not supported on this device\n"_s
                                         << INFORMATION;
    // In this case the message stands in the title and the text is empty, the other way round from
    // the row above.
    QTest::newRow("location off or access denied")
        << Platform::Geolocation::Denied << QString() << u"GPS disbled, please enable GPS."_s;
}

void TestNearMeFlow::aDeviceThatMayNotLocateSendsTheTravellerToNews()
{
    QFETCH(Platform::Geolocation, geolocation);
    QFETCH(QString, text);
    QFETCH(QString, title);

    m_device.setGeolocation(geolocation);
    // A good position is there as well, so nothing but the geolocation state can be what stops the
    // search.
    m_device.setPosition(UBUD_LAT, UBUD_LON, 30);
    NearMeViewModel *nearMe = showNearMe();
    QVERIFY(nearMe);
    Alert *alert = m_rig.topAlert();
    QVERIFY(alert);
    QCOMPARE(alert->text(), text);
    QCOMPARE(alert->title(), title);
    QCOMPARE(alert->buttonFlags(), unsigned(Alert::OK));
    QVERIFY(!m_rig.busy());
    // The traveller is taken off the Near me tab, whereas a search that merely times out stays on
    // it.
    QCOMPARE(m_rig.app()->selectedIndex(), Shell::NEWS_TAB);
    QVERIFY(!nearMe->geo());
    QVERIFY(!nearMe->geoTimer());
    QVERIFY(nearMe->getLocation()->url().isEmpty());
}

void TestNearMeFlow::onlyAFirstLevelRegionOfAFoundPlaceIsListed_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("city");  // the region listed; empty: no near-me request
    QTest::addColumn<QString>("alert"); // empty: none

    const QString firstLevel = u"administrative_area_level_1"_s;
    // Expected only when a place was found but none of its components qualifies. The four rows
    // named "nothing more" end without an alert and without a list.
    const QString notDetected = u"Sorry we can not detect your position"_s;
    QTest::newRow("the first-level region")
        << placeAnswer({component(u"Bali"_s, {firstLevel, u"political"_s}), component(u"Indonesia"_s, {u"country"_s})})
        << 200 << u"Bali"_s << QString();
    QTest::newRow("a first-level type that is not the first type does not count")
        << placeAnswer({component(u"Ubud"_s, {u"locality"_s, firstLevel})}) << 200 << QString() << notDetected;
    // Gianyar is passed over as a second-level region, then Bali is taken and Lombok after it is
    // ignored.
    QTest::newRow("of two first-level regions, the first")
        << placeAnswer({component(u"Gianyar"_s, {u"administrative_area_level_2"_s}), component(u"Bali"_s, {firstLevel}),
                        component(u"Lombok"_s, {firstLevel})})
        << 200 << u"Bali"_s << QString();
    QTest::newRow("ZERO_RESULTS: nothing more")
        << QByteArray(R"({"status":"ZERO_RESULTS","results":[]})") << 200 << QString() << QString();
    QTest::newRow("OK without results: nothing more")
        << QByteArray(R"({"status":"OK","results":[]})") << 200 << QString() << QString();
    QTest::newRow("not JSON: nothing more") << QByteArray("<html>Over quota</html>") << 200 << QString() << QString();
    QTest::newRow("a failed request: nothing more") << QByteArray("Internal Server Error") << 500 << QString()
                                                    << QString();
}

void TestNearMeFlow::onlyAFirstLevelRegionOfAFoundPlaceIsListed()
{
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(QString, city);
    QFETCH(QString, alert);

    m_rig.server().overrideEndpoint(GEOCODING, {status, body});
    m_device.setPosition(UBUD_LAT, UBUD_LON, 30);
    NearMeViewModel *nearMe = showNearMe();
    QVERIFY(nearMe);
    QVERIFY(m_rig.waitUntilIdle());

    // The position, as the service received it.
    QCOMPARE(m_rig.requestsWith(GEOCODING), QStringList{u"/maps/api/geocode/json?latlng=-8.506900%2C%20115.262500&sensor=false"_s});
    // No alert reads as an empty text here, so one comparison covers the rows with an alert and
    // those without.
    QCOMPARE(m_rig.topAlert() ? m_rig.topAlert()->text() : QString(), alert);
    if (!alert.isEmpty())
        QCOMPARE(m_rig.topAlert()->title(), INFORMATION);
    QCOMPARE(m_rig.app()->selectedIndex(), Shell::NEAR_ME_TAB);
    const QStringList listed = m_rig.requestsWith(NEAR_ME);
    // Without a region the search must stop before the list: nothing was sent, and the list
    // request was never given an address.
    if (city.isEmpty()) {
        QVERIFY(listed.isEmpty());
        QVERIFY(nearMe->getNearMeResult()->url().isEmpty());
        QCOMPARE(nearMe->listModel()->count(), 0);
        return;
    }
    QCOMPARE(listed.size(), 1);
    // Cuts the value out between "city=" and the next "&", so "nearme.ashx?city=Bali&idx_lang=..."
    // gives "Bali".
    QCOMPARE(listed.first().section(u"city="_s, 1).section(u'&', 0, 0), city);
    QCOMPARE(nearMe->mapState().text(u"long_name"_s), city);
    QCOMPARE(nearMe->mapAddress(), u"Jl. Raya Ubud, Bali"_s);
    QVERIFY(nearMe->listModel()->count() > 0);
}

void TestNearMeFlow::theRegionGoesAsTheCityValue_data()
{
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("city"); // as the request carries it

    QTest::newRow("Tuscany") << u"Tuscany"_s << u"Tuscany"_s;
    QTest::newRow("spaces, an apostrophe and a non-ASCII letter")
        << u"Provence-Alpes-Côte d'Azur"_s << u"Provence-Alpes-C%C3%B4te%20d%27Azur"_s;
    // Left as it is, the ampersand would end the city's value and begin another parameter. The
    // letter ü goes out as its two UTF-8 bytes, %C3%BC.
    QTest::newRow("a slash and an ampersand") << u"Trentino-Alto Adige/Südtirol & co"_s
                                              << u"Trentino-Alto%20Adige%2FS%C3%BCdtirol%20%26%20co"_s;
}

void TestNearMeFlow::theRegionGoesAsTheCityValue()
{
    QFETCH(QString, region);
    QFETCH(QString, city);

    answerGeocoding(regionAnswer(region));
    // With the geocoding answer overridden, these coordinates do not decide the region. The
    // reading only has to be accurate enough to end the wait, and 15 m is.
    m_device.setPosition(43.7711, 11.2486, 15);
    NearMeViewModel *nearMe = showNearMe();
    QVERIFY(nearMe);
    QVERIFY(m_rig.waitUntilIdle());

    // The target is compared from its path to its last parameter, so a value encoded twice, a
    // changed order or a missing language or currency would each be noticed.
    const QString expected = u"/api/nearme.ashx?city="_s + city + u"&idx_lang="_s
        + m_rig.person()->selectedLanguage().text(u"idx"_s) + u"&curr="_s
        + m_rig.person()->selectedCurrency().text(u"code"_s) + u"&page=1"_s;
    QCOMPARE(m_rig.requestsWith(NEAR_ME), QStringList{expected});
    // The address is shown as the service sent it, while only the city in the request is encoded.
    QCOMPARE(nearMe->mapAddress(), region + u", Italy"_s);
    // The demo server has no tours there.
    QCOMPARE(nearMe->currentState(), NearMeViewModel::NO_DATA);
}

void TestNearMeFlow::anAnswerWithoutToursShowsNoData_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("state");

    QTest::newRow("an empty data list") << QByteArray(R"({"record":0,"item":10,"page":1,"data":[]})")
                                        << NearMeViewModel::NO_DATA;
    QTest::newRow("no data list at all") << QByteArray(R"({"record":0})") << NearMeViewModel::NO_DATA;
    // Not the page's shape is a failed request, not an empty page.
    QTest::newRow("no object") << QByteArray("[]") << NearMeViewModel::DEFAULT;
}

void TestNearMeFlow::anAnswerWithoutToursShowsNoData()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, state);

    m_rig.server().overrideEndpoint(NEAR_ME, {200, answer});
    m_device.setPosition(UBUD_LAT, UBUD_LON, 30);
    NearMeViewModel *nearMe = showNearMe();
    QVERIFY(nearMe);
    QVERIFY(m_rig.waitUntilIdle());
    // One request in every row: neither an empty page nor an unreadable one makes the search try
    // again by itself.
    QCOMPARE(m_rig.requestsWith(NEAR_ME).size(), 1);
    QCOMPARE(nearMe->currentState(), state);
    QCOMPARE(nearMe->listModel()->count(), 0);
    QVERIFY(!m_rig.topPopUp());
}

void TestNearMeFlow::theRegionsToursOpenMarkedAsNearMe()
{
    NearMeViewModel *nearMe = listUbud();
    QVERIFY(nearMe);
    QCOMPARE(nearMe->mapState().text(u"long_name"_s), u"Bali"_s);
    QCOMPARE(nearMe->mapAddress(), u"Bali, Indonesia"_s);
    QCOMPARE(nearMe->currentState(), NearMeViewModel::DEFAULT);
    // Kept from before the tour is opened, to be compared with the opened entry and with the list
    // after the way back.
    const RecordList rows = nearMe->listData();
    QCOMPARE(rows.size(), 10);
    // The entries as the server sent them: the booking number's prefix on
    // each, and no country added.
    for (int i = 0; i < rows.size(); ++i) {
        QCOMPARE(TourSummary(rows.recordAt(i)).intl(), u"ID"_s);
        QVERIFY(!rows.recordAt(i).contains(u"country"_s));
    }

    SearchDetailViewModel *detail = open(nearMe, 3);
    QVERIFY(detail);
    const CartItem item = detail->cartItem();
    QVERIFY(item.isNearme());
    // The opened tour has to carry the very record of the tapped row, not one that merely looks
    // like it.
    QVERIFY(item.result().record().isSameAs(rows.recordAt(3)));
    // A name shows that the detail was loaded, and the pictures below that their list was. Opening
    // a tour needs both.
    QVERIFY(!item.data().nama().isEmpty());
    QVERIFY(item.img().size() > 0);

    // Back on the list: the same screen, the same entries.
    m_rig.app()->vn1()->popView();
    QCOMPARE(m_rig.app()->vn1()->viewModelAt(0), nearMe);
    QVERIFY(nearMe->listData().isSameAs(rows));
    QCOMPARE(nearMe->listModel()->count(), 10);
    // listUbud() emptied the log, so this covers the opening as well as the way back: neither asks
    // for the list again.
    QVERIFY(m_rig.requestsWith(NEAR_ME).isEmpty());
}

void TestNearMeFlow::aFailedTourLoadOpensNothingAndATapAgainOpens()
{
    NearMeViewModel *nearMe = listUbud();
    QVERIFY(nearMe);
    // Only the picture list fails while the detail can still be had, and that is enough to keep
    // the tour closed.
    m_rig.failWithServerError(u"msexcursion.ashx?act=pic"_s);
    QVERIFY(!open(nearMe, 1));
    QCOMPARE(m_rig.app()->vn1()->depth(), 1);
    // Neither the loading message nor an alert may stay on top, or the second tap would not reach
    // the list.
    QVERIFY(!m_rig.topPopUp());

    m_rig.server().resetOverrides();
    SearchDetailViewModel *detail = open(nearMe, 1);
    QVERIFY(detail);
    QVERIFY(detail->cartItem().result().record().isSameAs(nearMe->listData().recordAt(1)));
}

void TestNearMeFlow::pagesFollowTheAnswersCounts_data()
{
    QTest::addColumn<int>("claimedRecord"); // 0: what the server has; -1: the answer has no counts
    QTest::addColumn<int>("totalPage");
    QTest::addColumn<QList<int>>("pagesAsked");
    QTest::addColumn<int>("rows");

    // 12 tours at 10 a page round up to 2 pages, and page 2 adds the last 2 to the 10 already
    // listed.
    QTest::newRow("12 tours, 10 a page: page 2") << 0 << 2 << QList<int>{2} << 12;
    // 23 at 10 a page round up to 3 pages. The override answers each of them with the same 10
    // entries, so the list ends at 30 rows and not at 23.
    QTest::newRow("23 tours claimed: pages 2 and 3") << 23 << 3 << QList<int>{2, 3} << 30;
    QTest::newRow("no counts: one page") << -1 << 1 << QList<int>{} << 10;
}

void TestNearMeFlow::pagesFollowTheAnswersCounts()
{
    QFETCH(int, claimedRecord);
    QFETCH(int, totalPage);
    QFETCH(QList<int>, pagesAsked);
    QFETCH(int, rows);

    // With 0 the server answers for itself. Otherwise a real page is fetched first and only its
    // counts are changed, so its entries stay real.
    if (claimedRecord != 0) {
        QJsonObject page = QJsonDocument::fromJson(realFirstPage().toUtf8()).object();
        // The row counts of the table take a page of exactly 10 for granted, so that is checked
        // before the page is reused.
        QCOMPARE(page.value(u"data"_s).toArray().size(), 10);
        if (claimedRecord > 0) {
            page[u"record"_s] = claimedRecord;
        } else {
            page.remove(u"record"_s);
            page.remove(u"item"_s);
        }
        m_rig.server().overrideEndpoint(NEAR_ME, {200, QJsonDocument(page).toJson(QJsonDocument::Compact)});
    }
    NearMeViewModel *nearMe = listUbud();
    QVERIFY(nearMe);
    QCOMPARE(nearMe->totalPage(), totalPage);
    QCOMPARE(nearMe->currentPage(), 1);

    // Moving without reaching the end asks for nothing.
    nearMe->listScrolled(false);
    // A request would be under way as soon as the call returns, so no waiting is needed to see
    // that there is none.
    QVERIFY(!nearMe->isFiring());
    // Four turns are more than any row has pages left, so the list also shows that reaching the
    // end after the last page asks for nothing.
    QCOMPARE(scrollToTheEnd(nearMe, 4), pagesAsked);
    QCOMPARE(nearMe->currentPage(), totalPage);
    QCOMPARE(nearMe->listModel()->count(), rows);
    QCOMPARE(nearMe->currentState(), NearMeViewModel::DEFAULT);
}

void TestNearMeFlow::aRefreshStartsTheListOver()
{
    NearMeViewModel *nearMe = listUbud();
    QVERIFY(nearMe);
    // The second page is loaded first, so that a refresh which added to the list instead of
    // replacing it would show 22 entries.
    QCOMPARE(scrollToTheEnd(nearMe, 1), QList<int>{2});
    QCOMPARE(nearMe->listModel()->count(), 12);
    const Record earlier = nearMe->listData().recordAt(0);

    m_rig.server().clearRequestLog();
    nearMe->refreshClick();
    QCOMPARE(m_rig.top<LoaderMessage>()->loadingText(), u"Finding location.."_s);
    QVERIFY(m_rig.waitUntilIdle());

    // A refresh goes through the whole search again, from the reading and the region to the list,
    // and does not just ask for page 1.
    QCOMPARE(m_rig.requestsWith(GEOCODING).size(), 1);
    QCOMPARE(pagesOf(m_rig.requestsWith(NEAR_ME)), QList<int>{1});
    QCOMPARE(nearMe->currentPage(), 1);
    QCOMPARE(nearMe->totalPage(), 2);
    // Page 1 alone, the new answer's own entries: no tour twice.
    QCOMPARE(nearMe->listModel()->count(), 10);
    const RecordList rows = nearMe->listData();
    for (int i = 0; i < rows.size(); ++i)
        QVERIFY(!rows.recordAt(i).isSameAs(earlier));
    // The first entry is the same tour as before although it is not the same record, so the list
    // was really replaced by the new answer.
    QCOMPARE(TourSummary(rows.recordAt(0)).idxExcur(), TourSummary(earlier).idxExcur());
    // And pages on from there.
    QCOMPARE(scrollToTheEnd(nearMe, 1), QList<int>{2});
    QCOMPARE(nearMe->listModel()->count(), 12);
}

void TestNearMeFlow::aRefreshFallsBackOnWhatAnEarlierSearchFound_data()
{
    QTest::addColumn<bool>("noReading");
    QTest::addColumn<QByteArray>("geocoding"); // empty: the server's own answer

    QTest::newRow("no reading: the earlier one, after the fifth tick") << true << QByteArray();
    // A place without a region brings up an alert on a first search. After one that found Bali, it
    // must lead to Bali's list instead.
    QTest::newRow("no region: the earlier region")
        << false << placeAnswer({component(u"Ubud"_s, {u"locality"_s, u"political"_s})});
}

void TestNearMeFlow::aRefreshFallsBackOnWhatAnEarlierSearchFound()
{
    QFETCH(bool, noReading);
    QFETCH(QByteArray, geocoding);

    NearMeViewModel *nearMe = listUbud();
    QVERIFY(nearMe);
    // As long as the device has a position, the refreshed search would get a reading at once and
    // never come to the fifth tick.
    if (noReading)
        m_device.clearPosition();
    if (!geocoding.isEmpty())
        answerGeocoding(geocoding);

    nearMe->refreshClick();
    if (noReading) {
        tick(4);
        QVERIFY(nearMe->geo());
        QCOMPARE(nearMe->geoTimer()->currentCount(), 4);
        tick(1);
    }
    QVERIFY(m_rig.waitUntilIdle());
    // Neither "Timeout expired." nor the message about an undetected position may appear when
    // there is something earlier to fall back on.
    QVERIFY(!m_rig.topAlert());
    // Both rows expect the same target: one sends the earlier reading again, the other a new
    // reading from the same place.
    QCOMPARE(m_rig.requestsWith(GEOCODING), QStringList{geocodingTarget(UBUD_LAT, UBUD_LON)});
    const QStringList listed = m_rig.requestsWith(NEAR_ME);
    QCOMPARE(listed.size(), 1);
    // The ampersand belongs to the check: it makes "Bali" the whole value and not just its
    // beginning.
    QVERIFY(listed.first().contains(u"city=Bali&"_s));
    QCOMPARE(pagesOf(listed), QList<int>{1});
    QCOMPARE(nearMe->listModel()->count(), 10);
}

void TestNearMeFlow::aRefreshWithoutANewListKeepsTheList_data()
{
    // An empty cell leaves that part of the server as it is, so each row breaks exactly one step
    // of the refresh.
    QTest::addColumn<QString>("failing");      // the endpoint that fails, if any
    QTest::addColumn<QByteArray>("geocoding"); // empty: the server's own answer

    QTest::newRow("the geocoding fails") << GEOCODING << QByteArray();
    QTest::newRow("the place is not found") << QString() << QByteArray(R"({"status":"ZERO_RESULTS","results":[]})");
    QTest::newRow("the list fails") << NEAR_ME << QByteArray();
}

void TestNearMeFlow::aRefreshWithoutANewListKeepsTheList()
{
    QFETCH(QString, failing);
    QFETCH(QByteArray, geocoding);

    NearMeViewModel *nearMe = listUbud();
    QVERIFY(nearMe);
    // With page 2 loaded the list holds 12 entries and stands at page 2, which a list started
    // over, with 10 entries at page 1, could not be mistaken for.
    QCOMPARE(scrollToTheEnd(nearMe, 1), QList<int>{2});
    const RecordList before = nearMe->listData();
    const Record first = before.recordAt(0);

    if (!failing.isEmpty())
        m_rig.failWithServerError(failing);
    if (!geocoding.isEmpty())
        answerGeocoding(geocoding);
    // Emptied after the scrolling and right before the refresh, so the one geocoding request
    // counted below is the refresh's own.
    m_rig.server().clearRequestLog();
    nearMe->refreshClick();
    QVERIFY(m_rig.waitUntilIdle());

    QCOMPARE(m_rig.requestsWith(GEOCODING).size(), 1);
    QVERIFY(!m_rig.topPopUp());
    QCOMPARE(nearMe->listModel()->count(), 12);
    // The same record and not just the same tour, so the old entries were left in place rather
    // than loaded again.
    QVERIFY(nearMe->listData().recordAt(0).isSameAs(first));
    // The page has to stay with the entries: back at 1, the next scroll would ask for page 2 again
    // and list its tours twice.
    QCOMPARE(nearMe->currentPage(), 2);
    QCOMPARE(nearMe->currentState(), NearMeViewModel::DEFAULT);
}

// As the class is declared in this source file, moc's output is included right below, and the test
// would not link without it.
QTEST_MAIN(TestNearMeFlow)
#include "tst_nearmeflow.moc"
