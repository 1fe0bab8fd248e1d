// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "task/AnswerCache.h"

#include <QObject>
#include <QString>
#include <QStringList>

class QCommandLineParser;
class QProcessEnvironment;
class QSettings;

// Every address and contact detail the application uses, read in rising
// precedence from built-in defaults, a settings file, environment variables
// and the command line. No other code holds an address of its own.
class Settings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString apiBase READ apiBase NOTIFY addressesChanged)
    Q_PROPERTY(QString countryListUrl READ countryListUrl NOTIFY addressesChanged)
    Q_PROPERTY(QString newsUrl READ newsUrl NOTIFY addressesChanged)
    Q_PROPERTY(QString termsUrl READ termsUrl NOTIFY addressesChanged)
    Q_PROPERTY(QString geocodingUrl READ geocodingUrl NOTIFY addressesChanged)
    Q_PROPERTY(QString contactPhone READ contactPhone CONSTANT)
    Q_PROPERTY(QString contactEmail READ contactEmail CONSTANT)
    Q_PROPERTY(int requestTimeoutMs READ requestTimeoutMs CONSTANT)
    Q_PROPERTY(int requestDeadlineMs READ requestDeadlineMs CONSTANT)
    Q_PROPERTY(QString theme READ theme CONSTANT)

public:
    // The one value of each setting's entry in the file, the environment and
    // on the command line.
    struct Key
    {
        const char *file;
        const char *environment;
        const char *option;
        const char *description;
    };
    static const Key API_BASE, COUNTRY_LIST_URL, NEWS_URL, TERMS_URL, GEOCODING_URL, CONTACT_PHONE, CONTACT_EMAIL,
        TRUSTED_HOSTS, REQUEST_TIMEOUT, REQUEST_DEADLINE, PICTURE_CACHE, MAX_REQUEST_BYTES;
    static const Key NMEA_LOG;
    static const Key THEME;
    static const Key OFFLINE_COPIES, OFFLINE_CACHE;

    static constexpr const char *PUBLIC_GEOCODING_URL = "https://maps.googleapis.com/maps/api/geocode/json";
    static constexpr const char *DEFAULT_CONTACT_PHONE = "+62 361 755 880";
    static constexpr const char *DEFAULT_CONTACT_EMAIL = "reservations@wayfinch.example";
    static constexpr int DEFAULT_REQUEST_TIMEOUT_MS = 30000;
    static constexpr int DEFAULT_REQUEST_DEADLINE_MS = 60000;
    static constexpr const char *SYSTEM_THEME = "system";
    static constexpr const char *LIGHT_THEME = "light";
    static constexpr const char *DARK_THEME = "dark";
    static constexpr int DEFAULT_PICTURE_CACHE_MIB = 24;
    // What the most common web servers take as a request line.
    static constexpr int DEFAULT_MAX_REQUEST_BYTES = 8190;
    static constexpr int DEFAULT_OFFLINE_CACHE_MIB = int(AnswerCache::DEFAULT_MAX_BYTES / (1024 * 1024));

    explicit Settings(QObject *parent = nullptr);

    static void addCommandLineOptions(QCommandLineParser &parser);
    // The settings file named on the command line or in WAYFINCH_SETTINGS, or
    // the user's own Wayfinch settings file.
    static QString settingsFilePath(const QCommandLineParser &parser, const QProcessEnvironment &environment);

    void readFile(const QSettings &file);
    void readEnvironment(const QProcessEnvironment &environment);
    void readCommandLine(const QCommandLineParser &parser);

    // True when no booking server is configured: the embedded demo server
    // then serves every address, geocoding included.
    bool needsDemoServer() const;
    void useDemoServer(const QString &apiBase, const QString &serverRoot);

    QString apiBase() const;
    QString countryListUrl() const;
    QString newsUrl() const;
    QString termsUrl() const;
    QString geocodingUrl() const;
    QString contactPhone() const;
    QString contactEmail() const;
    // Hosts besides the API base's that may receive a booking with its card
    // data, lower-case.
    QStringList trustedHosts() const;
    int requestTimeoutMs() const;
    // An NMEA log replayed as the device's position (a file path, file:// or
    // qrc:// address); empty when none is named.
    QString nmeaLog() const;
    // The longest a whole request may take, however steadily its bytes come.
    int requestDeadlineMs() const;
    // The colours the app is drawn in: "light", "dark", or "system" to follow
    // the device's own preference (also for any other value).
    QString theme() const;
    // The longest booking address, in bytes as sent, that is sent at all: a
    // server refuses a longer one every time, so a retry could never work.
    int maxRequestBytes() const;
    // The memory the decoded pictures may take.
    qint64 pictureCacheBytes() const;
    // Whether browsed answers are kept for use without a connection.
    bool offlineCopies() const;
    // The disk space those answers may take.
    qint64 offlineCacheBytes() const;
    // The device's position, camera and gallery are set from outside instead
    // of asked of the machine (--fake-device, WAYFINCH_FAKE_DEVICE=1).
    bool fakeDevice() const;
    // The traffic is logged as well as the faults (--verbose, WAYFINCH_VERBOSE=1).
    bool verbose() const;

signals:
    void addressesChanged();

private:
    void set(const Key &key, const QString &value);

    QString m_apiBase;
    QString m_countryListUrl;
    QString m_newsUrl;
    QString m_termsUrl;
    QString m_geocodingUrl;
    QString m_contactPhone = QString::fromLatin1(DEFAULT_CONTACT_PHONE);
    QString m_contactEmail = QString::fromLatin1(DEFAULT_CONTACT_EMAIL);
    QStringList m_trustedHosts;
    int m_requestTimeoutMs = DEFAULT_REQUEST_TIMEOUT_MS;
    QString m_nmeaLog;
    int m_requestDeadlineMs = DEFAULT_REQUEST_DEADLINE_MS;
    QString m_theme = QString::fromLatin1(SYSTEM_THEME);
    int m_pictureCacheMiB = DEFAULT_PICTURE_CACHE_MIB;
    int m_maxRequestBytes = DEFAULT_MAX_REQUEST_BYTES;
    bool m_offlineCopies = true;
    int m_offlineCacheMiB = DEFAULT_OFFLINE_CACHE_MIB;
    bool m_fakeDevice = false;
    bool m_verbose = false;
};
