// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QHostAddress>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

#include "HttpRequest.h"
#include "HttpResponse.h"

class HttpConnection;

// How long a client may take and how many may be served at once.
struct HttpLimits
{
    // From a connection's start, or from the first byte of a request after an
    // answer, until the whole request is in: a deadline, not a pause between bytes.
    std::chrono::milliseconds headerTimeout{10000};
    // How long a kept-alive connection may wait for its next request.
    std::chrono::milliseconds idleTimeout{30000};
    // Further connections get a 503 and are closed.
    int maxConnections = 256;
};

// The way back to the client of one request. Cheap to copy; once the
// connection is gone (closed by the client, timed out, server stopped) both
// calls do nothing. Only the first call counts.
class HttpReply
{
public:
    explicit HttpReply(std::weak_ptr<HttpConnection> connection);

    void respond(const HttpResponse &response) const;
    // Closes the connection without an answer.
    void drop() const;

private:
    std::weak_ptr<HttpConnection> m_connection;
};

// HTTP/1.1 on Boost.Beast. The network is served on a thread of the server's
// own; every complete request is handed to the thread that made the server
// (the handler runs there, in its event loop), and its answer back.
class HttpServer
{
public:
    using Handler = std::function<void(const HttpRequest &request, const HttpReply &reply)>;

    explicit HttpServer(Handler handler);
    ~HttpServer();

    HttpServer(const HttpServer &) = delete;
    HttpServer &operator=(const HttpServer &) = delete;

    // Binds the port; connections wait in the kernel's queue until start().
    bool listen(const QHostAddress &address, quint16 port, const HttpLimits &limits, QString *error);
    void start();

    QHostAddress serverAddress() const { return m_address; }
    quint16 serverPort() const { return m_port; }

private:
    struct Core;

    Handler m_handler;
    // Lives on the thread that made the server: requests are queued to it.
    QObject m_handlerContext;
    QHostAddress m_address;
    quint16 m_port = 0;
    std::unique_ptr<Core> m_core;
};
