// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>

class HttpServer;
class HttpReply;
class HttpRequest;
class BookingApi;
class RequestLog;

// The demo booking server: speaks the whole booking interface over HTTP on a
// seeded catalogue. It answers on the thread that creates it (the network is
// served on a thread of its own, see HttpServer) and keeps no global state,
// so several can run side by side (one per test, one per app).
//
// Endpoint keys (overrideEndpoint) are the path relative to the API base,
// plus "?act=" and the act value when the request carries one, or a path on
// the server's root:
//   "master.ashx"                      tour types
//   "master.ashx?act=lang"             languages
//   "master.ashx?act=curr"             currencies
//   "master.ashx?act=country"          countries
//   "master.ashx?act=state"            states of a country (link_state)
//   "master.ashx?act=activity"         activities of a state (state link)
//   "master.ashx?act=news"             news items
//   "master.ashx?act=review"           booking look-up
//   "master.ashx?act=voucher"          voucher resend
//   "msexcursion.ashx?act=search"      search page (linksearch)
//   "msexcursion.ashx?act=pic"         picture list of a tour (linkpic)
//   "msexcursion.ashx?act=detail"      tour detail (linkdetail)
//   "msexcursion.ashx?act=avail"       availability (link_availability)
//   "msexcursion.ashx?act=maxpax"      passenger categories (linkmaxpax)
//   "msexcursion.ashx?act=price"       price for a party (linkpricepax)
//   "msexcursion.ashx?act=surcharge"   surcharges
//   "msexcursion.ashx?act=pickup"      pickup places
//   "msexcursion.ashx?act=localcurr"   local-currency conversion (linklocalcurr)
//   "msexcursion.ashx?act=save"        booking (linksave)
//   "nearme.ashx"                      near-me page
//   "picture.ashx"                     every picture image (JPEG)
//   "/terms.html"                      terms and conditions page
//   "/maps/api/geocode/json"           reverse geocoding
class DemoServer : public QObject
{
    Q_OBJECT
public:
    struct Options {
        QHostAddress bindAddress = QHostAddress::LocalHost;
        quint16 port = 0;              // 0: a free port
        bool allowRemote = false;      // a non-loopback bindAddress is refused unless set
        QString databasePath;          // empty: a fresh seeded in-memory database
        QString requestLogPath;        // empty: no log file (masked lines when set)
        quint32 seed = 1;              // the catalogue is deterministic for a seed
        int headerTimeoutMs = 10000;   // a request must be in whole this long after it began
        int idleTimeoutMs = 30000;     // a kept-alive connection waits this long for its next request
        int maxConnections = 256;      // further connections are answered 503 and closed
    };
    struct Override {                  // a canned answer for one endpoint
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/json";
        int delayMs = 0;               // answer after this delay
        bool dropConnection = false;   // close the connection without answering
        bool handleFirst = false;      // let the endpoint do its work (store a booking), then answer as above
        qsizetype cutAfterBytes = -1;  // 0 or more: close the connection after so many bytes of the body
        QByteArray setCookie{};        // a Set-Cookie header for the answer
    };

    explicit DemoServer(QObject *parent = nullptr);
    ~DemoServer() override;

    // false + errorString() on failure. (Two overloads rather than a default
    // argument: a nested struct with member initializers cannot be one.)
    bool start(const Options &options);
    bool start();
    QString errorString() const;
    QUrl baseUrl() const;                       // e.g. http://127.0.0.1:40123/api/
    QUrl rootUrl() const;                       // e.g. http://127.0.0.1:40123/

    // Every request target as received (raw, unmasked), in arrival order. Tests only.
    QStringList requestLog() const;
    // The Cookie header of every request that sent one, in arrival order. Tests only.
    QByteArrayList receivedCookies() const;
    void clearRequestLog();

    // Replaces the answer of one endpoint (see the keys above) until reset.
    void overrideEndpoint(const QString &endpoint, const Override &answer);
    void resetOverrides();

    // The path under the root that the API base stands for.
    static QString apiPath();

signals:
    // Sent from start() once the port is bound, before the catalogue is seeded.
    void listening(const QUrl &baseUrl);

private:
    void handleRequest(const HttpRequest &request, const HttpReply &reply);
    void answerWithOverride(const HttpReply &reply, const Override &answer);
    bool fail(const QString &message);

    std::unique_ptr<HttpServer> m_http;
    std::unique_ptr<BookingApi> m_api;
    std::unique_ptr<RequestLog> m_log;
    QHash<QString, Override> m_overrides;
    QByteArrayList m_receivedCookies;
    QString m_errorString;
};
