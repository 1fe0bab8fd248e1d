// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "platform/Settings.h"

#include <QCommandLineParser>
#include <QProcessEnvironment>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

// Collects the application's configuration from several sources into one object. Each Key names a
// setting's entry in the file, the environment and on the command line; the three read methods
// walk the same key table and pass what they find to set(), which cleans the text and stores it in
// the matching member. A later read overwrites an earlier one, so the precedence rests on calling
// readFile(), readEnvironment() and readCommandLine() in that order. After them, needsDemoServer()
// tells whether useDemoServer() has to supply the base address. Getters for addresses left empty
// derive them from the base or fall back to a constant.
const Settings::Key Settings::API_BASE{"api/base", "WAYFINCH_API_BASE", "api-base",
                                       "Booking server API base URL, ending in /api/ (default: the embedded demo server)."};
const Settings::Key Settings::COUNTRY_LIST_URL{"api/countryList", "WAYFINCH_COUNTRY_LIST_URL", "country-list-url",
                                               "Country list address (default: API base + master.ashx?act=country)."};
const Settings::Key Settings::NEWS_URL{"api/news", "WAYFINCH_NEWS_URL", "news-url",
                                       "News list address (default: API base + master.ashx?act=news)."};
const Settings::Key Settings::TERMS_URL{"terms/url", "WAYFINCH_TERMS_URL", "terms-url",
                                        "Terms and conditions page (default: terms.html on the booking server's root)."};
const Settings::Key Settings::GEOCODING_URL{"geocoding/url", "WAYFINCH_GEOCODING_URL", "geocoding-url",
                                            "Reverse-geocoding service address."};
const Settings::Key Settings::CONTACT_PHONE{"contact/phone", "WAYFINCH_CONTACT_PHONE", "contact-phone",
                                            "The agency's telephone number."};
const Settings::Key Settings::CONTACT_EMAIL{"contact/email", "WAYFINCH_CONTACT_EMAIL", "contact-email",
                                            "The agency's e-mail address."};
const Settings::Key Settings::TRUSTED_HOSTS{"api/trustedHosts", "WAYFINCH_TRUSTED_HOSTS", "trusted-hosts",
                                            "Further hosts a booking with card data may be sent to, comma-separated "
                                            "(default: none but the API base's host)."};
const Settings::Key Settings::REQUEST_TIMEOUT{"network/requestTimeoutMs", "WAYFINCH_REQUEST_TIMEOUT_MS",
                                              "request-timeout", "Transfer time-out of every request, in milliseconds."};
const Settings::Key Settings::NMEA_LOG{"position/nmeaLog", "WAYFINCH_NMEA_LOG", "nmea-log",
                                       "NMEA log replayed as the device's position (default: the device's own; "
                                       "in demo mode without one, a walk through Ubud, Bali)."};
const Settings::Key Settings::REQUEST_DEADLINE{"network/requestDeadlineMs", "WAYFINCH_REQUEST_DEADLINE_MS",
                                               "request-deadline",
                                               "Deadline of every whole request, in milliseconds."};
const Settings::Key Settings::THEME{"look/theme", "WAYFINCH_THEME", "theme",
                                    "Colour theme: system, light or dark (default: system, the device's preference)."};
const Settings::Key Settings::PICTURE_CACHE{"pictures/memoryCacheMiB", "WAYFINCH_PICTURE_CACHE_MIB",
                                            "picture-cache",
                                            "Memory for decoded pictures, in MiB (their encoded bytes are kept on "
                                            "disk besides)."};
const Settings::Key Settings::MAX_REQUEST_BYTES{"api/maxRequestBytes", "WAYFINCH_MAX_REQUEST_BYTES",
                                                "max-request-bytes",
                                                "Longest booking address that is sent, in bytes (default: 8190)."};

const Settings::Key Settings::OFFLINE_COPIES{"offline/copies", "WAYFINCH_OFFLINE_COPIES", "offline-copies",
                                             "Keep what was browsed for use without a connection: on or off "
                                             "(default: on)."};
const Settings::Key Settings::OFFLINE_CACHE{"offline/cacheMiB", "WAYFINCH_OFFLINE_CACHE_MIB", "offline-cache",
                                            "Disk space for the answers kept for offline use, in MiB."};

namespace {
// The option list and all three read methods loop over this table. A new setting needs an entry
// here, or it is never read, and a branch in set(), or its value is dropped. Only addresses are
// stored, because set() recognises a key by its address.
const Settings::Key *const kAllKeys[] = {&Settings::API_BASE,      &Settings::COUNTRY_LIST_URL, &Settings::NEWS_URL,
                                         &Settings::TERMS_URL,     &Settings::GEOCODING_URL,    &Settings::CONTACT_PHONE,
                                         &Settings::CONTACT_EMAIL, &Settings::TRUSTED_HOSTS,  &Settings::REQUEST_TIMEOUT,
                                         &Settings::NMEA_LOG, &Settings::REQUEST_DEADLINE, &Settings::PICTURE_CACHE,
                                         &Settings::THEME, &Settings::OFFLINE_COPIES, &Settings::OFFLINE_CACHE,
                                         &Settings::MAX_REQUEST_BYTES};

// These three stand outside the key table. The settings file's own path cannot come from that
// file, and the fake-device and verbose switches are read from the environment and the command
// line only.
const QString kSettingsFileOption = QStringLiteral("settings");
const char *const kSettingsFileEnvironment = "WAYFINCH_SETTINGS";
const QString kFakeDeviceOption = QStringLiteral("fake-device");
const char *const kFakeDeviceEnvironment = "WAYFINCH_FAKE_DEVICE";
const QString kVerboseOption = QStringLiteral("verbose");
const char *const kVerboseEnvironment = "WAYFINCH_VERBOSE";

// Anything outside the four accepted words counts as false, the empty string and "2" included; "
// Yes " is true, since blanks and case are removed first.
bool isTrue(const QString &value)
{
    const QString text = value.trimmed().toLower();
    return text == u"1" || text == u"true" || text == u"yes" || text == u"on";
}

// Host names compare without case; blanks between the commas do not count.
QStringList hostList(const QString &text)
{
    QStringList hosts;
    for (const QString &host : text.split(u',', Qt::SkipEmptyParts)) {
        // SkipEmptyParts drops only parts of no length, so a part made of blanks still has to be
        // caught here. "Shop.example, ,b.example" gives "shop.example" and "b.example".
        if (!host.trimmed().isEmpty())
            hosts.append(host.trimmed().toLower());
    }
    return hosts;
}

// A theme the app does not know follows the device, as no choice would.
QString themeNamed(const QString &text)
{
    // "Dark" becomes "dark", while "blue" and an empty text both end as "system". Blanks are not
    // removed here; set() has already trimmed the text.
    const QString name = text.toLower();
    if (name == QLatin1String(Settings::LIGHT_THEME) || name == QLatin1String(Settings::DARK_THEME))
        return name;
    return QString::fromLatin1(Settings::SYSTEM_THEME);
}

// Request names are appended to the base directly, so it must end with "/".
QString withTrailingSlash(const QString &base)
{
    // An empty base stays empty, because needsDemoServer() takes emptiness as the sign that no
    // server is configured; a lone "/" would hide that.
    return base.isEmpty() || base.endsWith(u'/') ? base : base + u'/';
}
}

Settings::Settings(QObject *parent)
    : QObject(parent)
{
}

void Settings::addCommandLineOptions(QCommandLineParser &parser)
{
    // Options from the table take a value, whereas the two switches added below take none and
    // count by their mere presence.
    for (const Key *key : kAllKeys) {
        parser.addOption(QCommandLineOption(QString::fromLatin1(key->option), QString::fromLatin1(key->description),
                                            QStringLiteral("value")));
    }
    parser.addOption(QCommandLineOption(kSettingsFileOption, QStringLiteral("Settings file to read (INI format)."),
                                        QStringLiteral("file")));
    parser.addOption(QCommandLineOption(
        kFakeDeviceOption, QStringLiteral("Fake the device's position, camera and gallery (for test runs).")));
    parser.addOption(QCommandLineOption(
        kVerboseOption, QStringLiteral("Log every request and its answer, not only the faults (wayfinch.*.debug).")));
}

QString Settings::settingsFilePath(const QCommandLineParser &parser, const QProcessEnvironment &environment)
{
    // The command line wins whenever the option is given. The environment variable counts only if
    // it is not empty, unlike the variables in readEnvironment(), where an empty one still
    // overrides the file.
    if (parser.isSet(kSettingsFileOption))
        return parser.value(kSettingsFileOption);
    const QString fromEnvironment = environment.value(QString::fromLatin1(kSettingsFileEnvironment));
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/wayfinch.ini");
}

void Settings::readFile(const QSettings &file)
{
    // A key missing from the file is skipped, so the member keeps its default. A key that is
    // present but empty does reach set(), which clears a text setting and puts a number back to
    // its default.
    for (const Key *key : kAllKeys) {
        const QString name = QString::fromLatin1(key->file);
        // An INI value with commas reads as a list.
        if (file.contains(name))
            set(*key, file.value(name).toStringList().join(u','));
    }
}

void Settings::readEnvironment(const QProcessEnvironment &environment)
{
    for (const Key *key : kAllKeys) {
        const QString name = QString::fromLatin1(key->environment);
        // Presence decides, not content: a variable set to nothing replaces the file's value with
        // an empty one.
        if (environment.contains(name))
            set(*key, environment.value(name));
    }
    // The switches can be turned off here as well as on, as "0" or any other word that isTrue()
    // does not accept gives false.
    const QString fakeDevice = QString::fromLatin1(kFakeDeviceEnvironment);
    if (environment.contains(fakeDevice))
        m_fakeDevice = isTrue(environment.value(fakeDevice));
    const QString verbose = QString::fromLatin1(kVerboseEnvironment);
    if (environment.contains(verbose))
        m_verbose = isTrue(environment.value(verbose));
}

void Settings::readCommandLine(const QCommandLineParser &parser)
{
    for (const Key *key : kAllKeys) {
        const QString name = QString::fromLatin1(key->option);
        if (parser.isSet(name))
            set(*key, parser.value(name));
    }
    // The command line can only turn the switches on. Without the option, the value from the
    // environment stays.
    if (parser.isSet(kFakeDeviceOption))
        m_fakeDevice = true;
    if (parser.isSet(kVerboseOption))
        m_verbose = true;
}

void Settings::set(const Key &key, const QString &value)
{
    // Every source passes through this trim, so the branches below need not deal with outer
    // blanks. For the numbers, toInt() gives 0 for text such as "30s" or a value too large for an
    // int, so these fall back to the default just as 0 and negative numbers do. An empty
    // offline-copies value means on, the default, but an unknown word means off.
    const QString trimmed = value.trimmed();
    // Keys are compared by address, not by content, so callers must pass the static Key objects
    // themselves; a copy would match no branch.
    if (&key == &API_BASE)
        m_apiBase = withTrailingSlash(trimmed);
    else if (&key == &COUNTRY_LIST_URL)
        m_countryListUrl = trimmed;
    else if (&key == &NEWS_URL)
        m_newsUrl = trimmed;
    else if (&key == &TERMS_URL)
        m_termsUrl = trimmed;
    else if (&key == &GEOCODING_URL)
        m_geocodingUrl = trimmed;
    else if (&key == &CONTACT_PHONE)
        m_contactPhone = trimmed;
    else if (&key == &CONTACT_EMAIL)
        m_contactEmail = trimmed;
    else if (&key == &TRUSTED_HOSTS)
        m_trustedHosts = hostList(trimmed);
    else if (&key == &REQUEST_TIMEOUT)
        m_requestTimeoutMs = trimmed.toInt() > 0 ? trimmed.toInt() : DEFAULT_REQUEST_TIMEOUT_MS;
    else if (&key == &NMEA_LOG)
        m_nmeaLog = trimmed;
    else if (&key == &REQUEST_DEADLINE)
        m_requestDeadlineMs = trimmed.toInt() > 0 ? trimmed.toInt() : DEFAULT_REQUEST_DEADLINE_MS;
    else if (&key == &THEME)
        m_theme = themeNamed(trimmed);
    else if (&key == &PICTURE_CACHE)
        m_pictureCacheMiB = trimmed.toInt() > 0 ? trimmed.toInt() : DEFAULT_PICTURE_CACHE_MIB;
    else if (&key == &MAX_REQUEST_BYTES)
        m_maxRequestBytes = trimmed.toInt() > 0 ? trimmed.toInt() : DEFAULT_MAX_REQUEST_BYTES;
    else if (&key == &OFFLINE_COPIES)
        m_offlineCopies = trimmed.isEmpty() || isTrue(trimmed);
    else if (&key == &OFFLINE_CACHE)
        m_offlineCacheMiB = trimmed.toInt() > 0 ? trimmed.toInt() : DEFAULT_OFFLINE_CACHE_MIB;
    // Sent for every key, even if the value did not change. The contact, time-out and theme
    // properties are declared CONSTANT, so bindings do not follow this signal for them, and they
    // should be read in before the interface binds to them.
    emit addressesChanged();
}

bool Settings::needsDemoServer() const
{
    // Holds only until useDemoServer() fills in the base, so ask before calling that.
    return m_apiBase.isEmpty();
}

void Settings::useDemoServer(const QString &apiBase, const QString &serverRoot)
{
    // Call this after the reads. An API base read in later would replace this one but leave the
    // terms and geocoding addresses filled in below pointing at the demo server.
    m_apiBase = withTrailingSlash(apiBase);
    const QString root = withTrailingSlash(serverRoot);
    // In demo mode nothing may leave the machine, the geocoding included.
    if (m_termsUrl.isEmpty())
        m_termsUrl = root + QStringLiteral("terms.html");
    // Filled in here because geocodingUrl() would otherwise fall back to the public service. An
    // address that was configured is kept.
    if (m_geocodingUrl.isEmpty())
        m_geocodingUrl = root + QStringLiteral("maps/api/geocode/json");
    emit addressesChanged();
}

QString Settings::apiBase() const
{
    return m_apiBase;
}

QString Settings::countryListUrl() const
{
    // Plain joining works because the stored base ends in "/". The address is worked out on each
    // call, so it follows a base that changes later, as newsUrl() does.
    return m_countryListUrl.isEmpty() ? m_apiBase + QStringLiteral("master.ashx?act=country") : m_countryListUrl;
}

QString Settings::newsUrl() const
{
    return m_newsUrl.isEmpty() ? m_apiBase + QStringLiteral("master.ashx?act=news") : m_newsUrl;
}

QString Settings::termsUrl() const
{
    // With neither a terms address nor a base there is nothing to resolve against, and the result
    // is empty.
    if (!m_termsUrl.isEmpty() || m_apiBase.isEmpty())
        return m_termsUrl;
    // The leading slash makes the path start at the server's root, replacing the base's whole
    // path: a base of host/shop/api/ gives host/terms.html, not host/shop/api/terms.html.
    return QUrl(m_apiBase).resolved(QUrl(QStringLiteral("/terms.html"))).toString();
}

QString Settings::geocodingUrl() const
{
    return m_geocodingUrl.isEmpty() ? QString::fromLatin1(PUBLIC_GEOCODING_URL) : m_geocodingUrl;
}

QString Settings::contactPhone() const
{
    return m_contactPhone;
}

QString Settings::contactEmail() const
{
    return m_contactEmail;
}

QStringList Settings::trustedHosts() const
{
    return m_trustedHosts;
}

int Settings::requestTimeoutMs() const
{
    return m_requestTimeoutMs;
}

QString Settings::nmeaLog() const
{
    return m_nmeaLog;
}

int Settings::maxRequestBytes() const
{
    return m_maxRequestBytes;
}

int Settings::requestDeadlineMs() const
{
    return m_requestDeadlineMs;
}

QString Settings::theme() const
{
    return m_theme;
}

bool Settings::offlineCopies() const
{
    return m_offlineCopies;
}

qint64 Settings::offlineCacheBytes() const
{
    // Widened before multiplying, since 2048 MiB is 2147483648 bytes, one more than a 32-bit int
    // can hold.
    return qint64(m_offlineCacheMiB) * 1024 * 1024;
}

qint64 Settings::pictureCacheBytes() const
{
    // The default of 24 MiB gives 25165824 bytes; the cast guards larger settings as in
    // offlineCacheBytes().
    return qint64(m_pictureCacheMiB) * 1024 * 1024;
}

bool Settings::fakeDevice() const
{
    return m_fakeDevice;
}

bool Settings::verbose() const
{
    return m_verbose;
}
