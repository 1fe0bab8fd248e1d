// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "platform/Settings.h"

#include <QCommandLineParser>
#include <QProcessEnvironment>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace Qt::StringLiterals;

// How a test reads one setting.
using SettingRead = std::function<qint64(const Settings &)>;
// Registers the reader function with Qt's meta-type system, so a std::function can be a data
// column and come back through QFETCH.
Q_DECLARE_METATYPE(SettingRead)

namespace {
using Values = QMap<QString, QString>;

// Settings read from a real INI file, an environment and a command line, in
// the order the application reads them.
std::unique_ptr<Settings> readSettings(const QTemporaryDir &dir, const Values &file, const Values &environment,
                                       const QStringList &arguments)
{
    // Callers may pass the same directory several times in one test, and the path is then the
    // same. Removing the old file first keeps keys of an earlier call out of this one.
    const QString path = dir.filePath(QStringLiteral("wayfinch.ini"));
    QFile::remove(path);
    {
        // The writer lives in its own block because QSettings writes its changes out at the latest
        // in its destructor. The file is therefore complete on disk before it is opened for
        // reading further down.
        QSettings writer(path, QSettings::IniFormat);
        for (auto it = file.cbegin(); it != file.cend(); ++it)
            writer.setValue(it.key(), it.value());
    }
    // A default-constructed QProcessEnvironment is empty and does not copy the variables of the
    // machine running the tests, so a WAYFINCH_ variable set there cannot change a result.
    QProcessEnvironment processEnvironment;
    for (auto it = environment.cbegin(); it != environment.cend(); ++it)
        processEnvironment.insert(it.key(), it.value());
    // The options are declared on the parser before it parses, since an undeclared option makes
    // parse() return false. The first list element stands for the program name, which the parser
    // skips. A failure here means the test data is wrong, so the whole run aborts instead of
    // failing one row.
    QCommandLineParser parser;
    Settings::addCommandLineOptions(parser);
    if (!parser.parse(QStringList{QStringLiteral("wayfinch")} + arguments))
        qFatal("bad test arguments: %s", qPrintable(parser.errorText()));

    // The sources are read from weakest to strongest. The tests expect a value from the
    // environment to replace one from the file, and one from the command line to replace both.
    auto settings = std::make_unique<Settings>();
    settings->readFile(QSettings(path, QSettings::IniFormat));
    settings->readEnvironment(processEnvironment);
    settings->readCommandLine(parser);
    return settings;
}
}

// Checks how settings are resolved from three sources: an INI file, the environment and the
// command line. Most tests come in pairs, where a _data method lists the sources with the expected
// value and the method of the same name feeds them to readSettings() and compares the getters.
// Every call builds a new Settings object from a file in a temporary directory, so no state passes
// from one row to the next. Besides precedence, the rows fix the defaults, the clean-up of typed
// text and what happens to values that cannot be used.
class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void apiBaseTakesTheStrongestSource_data()
    {
        QTest::addColumn<Values>("file");
        QTest::addColumn<Values>("environment");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("apiBase");

        const Values file{{"api/base", "http://file.test/api/"}};
        const Values environment{{"WAYFINCH_API_BASE", "http://env.test/api/"}};
        const QStringList arguments{"--api-base", "http://cli.test/api/"};

        // The empty address expected here has a second use: the test takes it to mean that the
        // demo server is needed.
        QTest::newRow("nothing configured") << Values{} << Values{} << QStringList{} << "";
        QTest::newRow("file") << file << Values{} << QStringList{} << "http://file.test/api/";
        QTest::newRow("environment over file") << file << environment << QStringList{} << "http://env.test/api/";
        // All three sources hold a different address, so the result shows which one won.
        QTest::newRow("command line over all") << file << environment << arguments << "http://cli.test/api/";
        QTest::newRow("trailing slash added")
            << Values{} << Values{} << QStringList{"--api-base", "https://tours.test/api"} << "https://tours.test/api/";
    }

    void apiBaseTakesTheStrongestSource()
    {
        QFETCH(Values, file);
        QFETCH(Values, environment);
        QFETCH(QStringList, arguments);
        QFETCH(QString, apiBase);

        QTemporaryDir dir;
        const auto settings = readSettings(dir, file, environment, arguments);
        QCOMPARE(settings->apiBase(), apiBase);
        // The demo server is needed exactly when no source gave a base address, so the expected
        // value follows from the same column.
        QCOMPARE(settings->needsDemoServer(), apiBase.isEmpty());
    }

    void addressesFollowTheApiBaseUnlessSet()
    {
        QTemporaryDir dir;
        // Only the base address is given, so the other addresses have to be worked out from it or
        // come from a default.
        const auto derived = readSettings(dir, {}, {}, {"--api-base", "https://tours.test/api/"});
        QCOMPARE(derived->countryListUrl(), QStringLiteral("https://tours.test/api/master.ashx?act=country"));
        QCOMPARE(derived->newsUrl(), QStringLiteral("https://tours.test/api/master.ashx?act=news"));
        QCOMPARE(derived->termsUrl(), QStringLiteral("https://tours.test/terms.html"));
        // Geocoding does not follow the API base. Without a setting of its own it stays at the
        // public default.
        QCOMPARE(derived->geocodingUrl(), QString::fromLatin1(Settings::PUBLIC_GEOCODING_URL));

        // Each address now has a setting of its own, spread over the three sources, while the API
        // base is still given on the command line. A specific address from the file must hold
        // against a base from the stronger command line, since precedence applies per setting and
        // not across settings.
        const auto explicitOnes = readSettings(
            dir, {{"api/news", "https://news.test/feed"}, {"terms/url", "https://legal.test/terms"}},
            {{"WAYFINCH_COUNTRY_LIST_URL", "https://geo.test/countries"}},
            {"--api-base", "https://tours.test/api/", "--geocoding-url", "https://geocode.test/json"});
        QCOMPARE(explicitOnes->countryListUrl(), QStringLiteral("https://geo.test/countries"));
        QCOMPARE(explicitOnes->newsUrl(), QStringLiteral("https://news.test/feed"));
        QCOMPARE(explicitOnes->termsUrl(), QStringLiteral("https://legal.test/terms"));
        QCOMPARE(explicitOnes->geocodingUrl(), QStringLiteral("https://geocode.test/json"));
    }

    void demoServerServesEveryAddress()
    {
        QTemporaryDir dir;
        const auto settings = readSettings(dir, {}, {}, {});
        QVERIFY(settings->needsDemoServer());
        // Only the resulting strings are compared and nothing connects to the port, so no server
        // has to be listening. The first argument is the API base, the second the root of the same
        // server.
        settings->useDemoServer(QStringLiteral("http://127.0.0.1:4242/api/"), QStringLiteral("http://127.0.0.1:4242/"));
        QCOMPARE(settings->apiBase(), QStringLiteral("http://127.0.0.1:4242/api/"));
        QCOMPARE(settings->countryListUrl(), QStringLiteral("http://127.0.0.1:4242/api/master.ashx?act=country"));
        QCOMPARE(settings->newsUrl(), QStringLiteral("http://127.0.0.1:4242/api/master.ashx?act=news"));
        QCOMPARE(settings->termsUrl(), QStringLiteral("http://127.0.0.1:4242/terms.html"));
        // Unlike with a configured API base, geocoding moves to the demo server too, under the
        // server's root and not under /api/.
        QCOMPARE(settings->geocodingUrl(), QStringLiteral("http://127.0.0.1:4242/maps/api/geocode/json"));
    }

    void contactAndTimeout()
    {
        QTemporaryDir dir;
        // With no source at all, the getters must return the constants of Settings, so the test
        // keeps holding when a default is changed there.
        const auto defaults = readSettings(dir, {}, {}, {});
        QCOMPARE(defaults->contactPhone(), QString::fromLatin1(Settings::DEFAULT_CONTACT_PHONE));
        QCOMPARE(defaults->requestTimeoutMs(), Settings::DEFAULT_REQUEST_TIMEOUT_MS);

        // The three values come from two sources in one call, which shows that the environment
        // adds to the file's values without wiping them. The timeout is stored as the text "5000"
        // and must be read as the number 5000.
        const auto configured = readSettings(
            dir, {{"contact/phone", "+61 2 5550 1234"}, {"network/requestTimeoutMs", "5000"}},
            {{"WAYFINCH_CONTACT_EMAIL", "desk@tours.test"}}, {});
        QCOMPARE(configured->contactPhone(), QStringLiteral("+61 2 5550 1234"));
        QCOMPARE(configured->contactEmail(), QStringLiteral("desk@tours.test"));
        QCOMPARE(configured->requestTimeoutMs(), 5000);

        // "soon" is a valid option value for the parser, so it gets through parsing and must be
        // turned into the default when the setting is read.
        const auto nonsense = readSettings(dir, {}, {}, {"--request-timeout", "soon"});
        QCOMPARE(nonsense->requestTimeoutMs(), Settings::DEFAULT_REQUEST_TIMEOUT_MS);
    }

    void positionLogFromEachSource()
    {
        QTemporaryDir dir;
        // The Settings object is a temporary here. It lives until the end of the full expression,
        // long enough for its getter to be called.
        QVERIFY(readSettings(dir, {}, {}, {})->nmeaLog().isEmpty());
        const Values file{{"position/nmeaLog", "/var/lib/logs/walk.nmea"}};
        QCOMPARE(readSettings(dir, file, {}, {})->nmeaLog(), QStringLiteral("/var/lib/logs/walk.nmea"));
        const Values environment{{"WAYFINCH_NMEA_LOG", "file:///home/ann/drive.nmea"}};
        // A plain path and a file: address are both handed back as they were written; the getter
        // does not convert one form into the other.
        QCOMPARE(readSettings(dir, file, environment, {})->nmeaLog(), QStringLiteral("file:///home/ann/drive.nmea"));
        QCOMPARE(readSettings(dir, file, environment, {"--nmea-log", " qrc:///walk.nmea "})->nmeaLog(),
                 QStringLiteral("qrc:///walk.nmea"));
    }

    void themeTakesTheStrongestSource_data()
    {
        QTest::addColumn<Values>("file");
        QTest::addColumn<Values>("environment");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("theme");

        const Values file{{"look/theme", "dark"}};
        const Values environment{{"WAYFINCH_THEME", "light"}};

        // The default is the word "system", not an empty string, so code that uses the theme gets
        // a usable name even when nothing is configured.
        QTest::newRow("nothing configured follows the device") << Values{} << Values{} << QStringList{} << "system";
        QTest::newRow("file") << file << Values{} << QStringList{} << "dark";
        QTest::newRow("environment over file") << file << environment << QStringList{} << "light";
        QTest::newRow("command line over all") << file << environment << QStringList{"--theme", "system"}
                                               << "system";
        // The value is trimmed and lowercased before it is matched, so " Dark " counts as "dark".
        QTest::newRow("any case, blanks around") << Values{} << Values{} << QStringList{"--theme", " Dark "} << "dark";
        // The file asks for "dark", yet the unknown "sepia" gives "system". An unusable value in
        // the strongest source leads to the default and does not let the weaker source through.
        QTest::newRow("unknown name follows the device")
            << file << Values{} << QStringList{"--theme", "sepia"} << "system";
    }

    void themeTakesTheStrongestSource()
    {
        QFETCH(Values, file);
        QFETCH(Values, environment);
        QFETCH(QStringList, arguments);
        QFETCH(QString, theme);

        QTemporaryDir dir;
        QCOMPARE(readSettings(dir, file, environment, arguments)->theme(), theme);
    }

    // The settings that are a number: each from its strongest source, and
    // its default for nonsense.
    void numbersTakeTheStrongestSource_data()
    {
        QTest::addColumn<Values>("file");
        QTest::addColumn<Values>("environment");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<SettingRead>("read");
        QTest::addColumn<qint64>("value");

        // One numeric setting with all that is needed to build its five rows. The key supplies the
        // setting's name in the file, in the environment and on the command line, so a new number
        // needs just one more entry in the list.
        struct Number
        {
            const char *name;
            Settings::Key key;
            QList<qint64> given; // file, environment, command line
            // Getters differ in return type, so each reader converts its result to qint64. This
            // lets one test method compare them all.
            SettingRead read;
            // The factor between the number as configured and the number the getter returns. It is
            // 1 where both use the same unit and 1048576 where MiB are configured and bytes
            // returned. The default below is in the configured unit, so it is multiplied as well.
            qint64 unit;
            qint64 byDefault;
            // A text that must be refused. It may be a word or a number out of range, such as "-1"
            // for the deadline or "0" for the request size.
            const char *nonsense;
        };
        constexpr qint64 mib = 1024 * 1024;
        // The three given values of a setting differ from each other, so a value taken from the
        // wrong source makes a row fail. For the picture cache, 48 in the file must read as 48 *
        // 1048576 = 50331648 bytes.
        const QList<Number> numbers{
            {"request deadline", Settings::REQUEST_DEADLINE, {45000, 20000, 5000},
             [](const Settings &s) { return qint64(s.requestDeadlineMs()); }, 1, Settings::DEFAULT_REQUEST_DEADLINE_MS,
             "-1"},
            {"picture cache", Settings::PICTURE_CACHE, {48, 16, 8},
             [](const Settings &s) { return s.pictureCacheBytes(); }, mib, Settings::DEFAULT_PICTURE_CACHE_MIB, "lots"},
            {"booking address", Settings::MAX_REQUEST_BYTES, {16000, 4000, 65536},
             [](const Settings &s) { return qint64(s.maxRequestBytes()); }, 1, Settings::DEFAULT_MAX_REQUEST_BYTES, "0"},
        };
        for (const Number &n : numbers) {
            const Values file{{QString::fromLatin1(n.key.file), QString::number(n.given.at(0))}};
            const Values environment{{QString::fromLatin1(n.key.environment), QString::number(n.given.at(1))}};
            // The key holds the option's name without dashes, so they are put in front here.
            const QStringList arguments{u"--"_s + QString::fromLatin1(n.key.option), QString::number(n.given.at(2))};
            QTest::addRow("%s: nothing configured", n.name)
                << Values{} << Values{} << QStringList{} << n.read << n.byDefault * n.unit;
            QTest::addRow("%s: file", n.name) << file << Values{} << QStringList{} << n.read << n.given.at(0) * n.unit;
            QTest::addRow("%s: environment over file", n.name)
                << file << environment << QStringList{} << n.read << n.given.at(1) * n.unit;
            QTest::addRow("%s: command line over all", n.name)
                << file << environment << arguments << n.read << n.given.at(2) * n.unit;
            // The file holds a good value in this row, and the default is still expected: a
            // refused value on the command line does not fall back to the file.
            QTest::addRow("%s: nonsense is the default", n.name)
                << file << Values{}
                << QStringList{u"--"_s + QString::fromLatin1(n.key.option), QString::fromLatin1(n.nonsense)} << n.read
                << n.byDefault * n.unit;
        }
    }

    void numbersTakeTheStrongestSource()
    {
        QFETCH(Values, file);
        QFETCH(Values, environment);
        QFETCH(QStringList, arguments);
        QFETCH(SettingRead, read);
        QFETCH(qint64, value);
        QTemporaryDir dir;
        // The reader fetched from the row picks the getter, so this body needs no case for the
        // individual settings.
        QCOMPARE(read(*readSettings(dir, file, environment, arguments)), value);
    }

    // Offline copies: on unless turned off, and the room they take on disk.
    void offlineCopiesTakeTheStrongestSource_data()
    {
        QTest::addColumn<Values>("file");
        QTest::addColumn<Values>("environment");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<qint64>("bytes");

        constexpr qint64 mib = 1024 * 1024;
        const Values file{{"offline/copies", "off"}, {"offline/cacheMiB", "64"}};
        // The size is written as 20 and not through the constant, so this row fails when the
        // default size changes and makes such a change a deliberate one.
        QTest::newRow("nothing configured") << Values{} << Values{} << QStringList{} << true << 20 * mib;
        QTest::newRow("file") << file << Values{} << QStringList{} << false << 64 * mib;
        QTest::newRow("environment over file")
            << file << Values{{"WAYFINCH_OFFLINE_COPIES", "on"}, {"WAYFINCH_OFFLINE_CACHE_MIB", "5"}} << QStringList{}
            << true << 5 * mib;
        // The environment sets only the switch, while the command line sets both values. "off"
        // must win over the environment's "on", and 2 MiB over the file's 64 MiB.
        QTest::newRow("command line over all")
            << file << Values{{"WAYFINCH_OFFLINE_COPIES", "on"}}
            << QStringList{"--offline-copies", "off", "--offline-cache", "2"} << false << 2 * mib;
        // A size that cannot be read does not turn the copies off; just the size returns to its
        // default.
        QTest::newRow("nonsense size is the default")
            << Values{} << Values{} << QStringList{"--offline-cache", "plenty"} << true
            << Settings::DEFAULT_OFFLINE_CACHE_MIB * mib;
    }

    void offlineCopiesTakeTheStrongestSource()
    {
        QFETCH(Values, file);
        QFETCH(Values, environment);
        QFETCH(QStringList, arguments);
        QFETCH(bool, kept);
        QFETCH(qint64, bytes);
        QTemporaryDir dir;
        const auto settings = readSettings(dir, file, environment, arguments);
        QCOMPARE(settings->offlineCopies(), kept);
        QCOMPARE(settings->offlineCacheBytes(), bytes);
    }

    void verboseFromTheEnvironmentOrTheCommandLine_data()
    {
        QTest::addColumn<Values>("environment");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("verbose");

        QTest::newRow("neither") << Values{} << QStringList{} << false;
        QTest::newRow("environment") << Values{{"WAYFINCH_VERBOSE", "1"}} << QStringList{} << true;
        // The variable's value counts, not its mere presence: "0" leaves verbose off.
        QTest::newRow("environment says no") << Values{{"WAYFINCH_VERBOSE", "0"}} << QStringList{} << false;
        QTest::newRow("option") << Values{} << QStringList{"--verbose"} << true;
        // The option takes no value. Its presence alone turns verbose on, even against an explicit
        // "0" in the environment.
        QTest::newRow("option over the environment")
            << Values{{"WAYFINCH_VERBOSE", "0"}} << QStringList{"--verbose"} << true;
    }

    void verboseFromTheEnvironmentOrTheCommandLine()
    {
        QFETCH(Values, environment);
        QFETCH(QStringList, arguments);
        QFETCH(bool, verbose);
        QTemporaryDir dir;
        QCOMPARE(readSettings(dir, {}, environment, arguments)->verbose(), verbose);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The .moc file has to be
// included after it because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
