// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

// The network side of the HTTP layer; only the layer's own sources include
// it, so Boost stays out of the rest of the server.
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/serializer.hpp>
#include <boost/beast/http/string_body.hpp>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>

#include "HttpServer.h"

// What the connections of one server share; touched on the network thread only.
struct HttpConnectionPool
{
    HttpLimits limits;
    // Called on the network thread with each complete request.
    std::function<void(HttpRequest request, HttpReply reply)> dispatch;
    std::unordered_set<HttpConnection *> open;
};

// One client connection: reads requests, one at a time, hands each on and
// writes its answer before it reads the next. Every method runs on the
// network thread.
class HttpConnection : public std::enable_shared_from_this<HttpConnection>
{
public:
    static constexpr std::size_t maxTargetLength = 64 * 1024;
    static constexpr std::size_t maxHeaderLength = 64 * 1024;
    static constexpr std::uint64_t maxBodyLength = 1024 * 1024;

    HttpConnection(boost::asio::ip::tcp::socket socket, HttpConnectionPool &pool);
    ~HttpConnection();

    // Serves the connection as one of the pool's open ones.
    void serve();
    // Answers 503 and closes, never counted as open.
    void refuseBusy();

    void respond(const HttpResponse &response);
    void drop();
    void stop();

    boost::asio::any_io_executor executor() { return m_socket.get_executor(); }

private:
    using Parser = boost::beast::http::request_parser<boost::beast::http::string_body>;
    using Response = boost::beast::http::response<boost::beast::http::string_body>;
    using Serializer = boost::beast::http::response_serializer<boost::beast::http::string_body>;

    void readMore();
    void takeRequest();
    bool takeHead();
    bool refuseOverlongHead(std::size_t headLength);
    void handOn();
    void refuse(int status, const QString &message);
    void write(const HttpResponse &response, bool keepAlive);
    void awaitNextRequest();
    void expireAfter(std::chrono::milliseconds delay);
    void disarmDeadline();
    void closeGracefully();
    void drain();
    void close();
    void leavePool();

    boost::asio::ip::tcp::socket m_socket;
    boost::asio::steady_timer m_deadline;
    HttpConnectionPool &m_pool;
    std::array<char, 16 * 1024> m_chunk {};
    std::string m_input;                // received, not yet given to the parser
    std::optional<Parser> m_parser;     // the request being read
    std::optional<Response> m_response; // the answer being written
    std::optional<Serializer> m_serializer;
    // Keeps the connection while its request is answered elsewhere.
    std::shared_ptr<HttpConnection> m_awaitingAnswer;
    bool m_idle = false;
    bool m_keepAlive = true;
    bool m_headRequest = false;
    bool m_counted = false;
    bool m_closed = false;
};
