// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "HttpConnection.h"

#include <boost/asio/post.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/field.hpp>
#include <boost/beast/http/status.hpp>
#include <boost/beast/http/write.hpp>

#include <algorithm>

namespace asio = boost::asio;
namespace http = boost::beast::http;
using boost::system::error_code;
using std::chrono::milliseconds;

namespace {

// Room for the method, the spaces and the version around a target.
constexpr std::size_t requestLineSlack = 32;
// A refused client gets this long to take its answer before the connection
// is cut.
constexpr milliseconds drainTime{1000};

// Empty lines before a request line are ignored, as the protocol asks.
void skipEmptyLines(std::string &input)
{
    std::size_t start = 0;
    while (true) {
        if (input.compare(start, 1, "\n") == 0)
            start += 1;
        else if (input.compare(start, 2, "\r\n") == 0)
            start += 2;
        else
            break;
    }
    input.erase(0, start);
}

// Where the head ends (just past its empty line), whether its lines end in
// CRLF or in a bare LF; npos while it is incomplete.
std::size_t endOfHead(const std::string &input)
{
    const std::size_t lf = input.find("\n\n");
    const std::size_t crlf = input.find("\n\r\n");
    if (lf == std::string::npos && crlf == std::string::npos)
        return std::string::npos;
    if (crlf == std::string::npos || (lf != std::string::npos && lf < crlf))
        return lf + 2;
    return crlf + 3;
}

// The parser reads CRLF lines only; a bare LF ends a line just as well.
std::string withCrlf(std::string_view head)
{
    std::string lines;
    lines.reserve(head.size() + head.size() / 16);
    for (std::size_t i = 0; i < head.size(); ++i) {
        if (head[i] == '\n' && (i == 0 || head[i - 1] != '\r'))
            lines += '\r';
        lines += head[i];
    }
    return lines;
}

QHostAddress toQt(const asio::ip::address &address)
{
    return QHostAddress(QString::fromStdString(address.to_string()));
}

} // namespace

HttpConnection::HttpConnection(asio::ip::tcp::socket socket, HttpConnectionPool &pool)
    : m_socket(std::move(socket))
    , m_deadline(m_socket.get_executor())
    , m_pool(pool)
{
}

HttpConnection::~HttpConnection()
{
    leavePool();
}

void HttpConnection::serve()
{
    m_pool.open.insert(this);
    m_counted = true;
    expireAfter(m_pool.limits.headerTimeout);
    readMore();
}

void HttpConnection::refuseBusy()
{
    write(HttpResponse::error(503, QStringLiteral("too many connections")), false);
}

void HttpConnection::respond(const HttpResponse &response)
{
    if (!m_awaitingAnswer || m_closed)
        return;
    const auto self = std::move(m_awaitingAnswer);
    write(response, m_keepAlive);
}

void HttpConnection::drop()
{
    if (m_awaitingAnswer)
        close();
}

void HttpConnection::stop()
{
    close();
}

void HttpConnection::readMore()
{
    m_socket.async_read_some(asio::buffer(m_chunk), [self = shared_from_this()](error_code error, std::size_t size) {
        if (error)
            return self->close();
        if (self->m_idle) {
            // The next request has begun: from now on it has the header time-out.
            self->m_idle = false;
            self->expireAfter(self->m_pool.limits.headerTimeout);
        }
        self->m_input.append(self->m_chunk.data(), size);
        self->takeRequest();
    });
}

// Gives what has arrived to the parser; reads on while the request is
// incomplete, hands it on once it is whole.
void HttpConnection::takeRequest()
{
    if (!m_parser) {
        m_parser.emplace();
        // The head arrives with its lines mended, which may lengthen it.
        m_parser->header_limit(2 * (maxTargetLength + requestLineSlack + maxHeaderLength));
        m_parser->body_limit(maxBodyLength);
        m_parser->eager(true);
    }
    if (!m_parser->is_header_done() && !takeHead())
        return;
    while (!m_parser->is_done()) {
        if (m_input.empty())
            return readMore();
        error_code error;
        const std::size_t used = m_parser->put(asio::buffer(m_input), error);
        m_input.erase(0, used);
        if (error == http::error::need_more || (!error && used == 0))
            return readMore();
        if (error == http::error::body_limit)
            return refuse(413, QStringLiteral("request body larger than 1 MiB"));
        if (error)
            return refuse(400, QStringLiteral("malformed request body: %1").arg(QString::fromStdString(error.message())));
    }
    handOn();
}

// Parses the head once it is whole; false when it is not yet, or was refused.
bool HttpConnection::takeHead()
{
    skipEmptyLines(m_input);
    const std::size_t headEnd = endOfHead(m_input);
    if (headEnd == std::string::npos) {
        if (!refuseOverlongHead(m_input.size()))
            readMore();
        return false;
    }
    if (refuseOverlongHead(headEnd))
        return false;
    const std::string head = withCrlf(std::string_view(m_input).substr(0, headEnd));
    m_input.erase(0, headEnd);
    error_code error;
    m_parser->put(asio::buffer(head), error);
    // A body announced over the limit is refused by its length, before a byte of it comes.
    if (error == http::error::body_limit) {
        refuse(413, QStringLiteral("request body larger than 1 MiB"));
        return false;
    }
    if (error || !m_parser->is_header_done()) {
        refuse(400, QStringLiteral("malformed request head: %1").arg(QString::fromStdString(error.message())));
        return false;
    }
    if (m_parser->get().target().size() > maxTargetLength) {
        refuse(414, QStringLiteral("request target longer than 64 KiB"));
        return false;
    }
    return true;
}

// Refuses a head (or its start, while incomplete) of the given length when
// its request line or its header fields are over their limits.
bool HttpConnection::refuseOverlongHead(std::size_t headLength)
{
    const std::size_t lineLength = std::min(m_input.find('\n'), headLength);
    if (lineLength > maxTargetLength + requestLineSlack) {
        refuse(414, QStringLiteral("request target longer than 64 KiB"));
        return true;
    }
    if (headLength - lineLength > maxHeaderLength) {
        refuse(431, QStringLiteral("request headers longer than 64 KiB"));
        return true;
    }
    return false;
}

void HttpConnection::handOn()
{
    const auto &message = m_parser->get();
    const boost::beast::string_view method = message.method_string();
    const boost::beast::string_view target = message.target();
    HttpRequest request(QByteArray(method.data(), qsizetype(method.size())),
                        QByteArray(target.data(), qsizetype(target.size())));
    if (!request.isValid())
        return refuse(400, QStringLiteral("invalid percent-escape in the request target"));
    error_code error;
    const auto local = m_socket.local_endpoint(error);
    if (error)
        return close();
    request.setLocalEndpoint(toQt(local.address()), local.port());
    if (const auto cookie = message.find(http::field::cookie); cookie != message.end())
        request.setCookie(QByteArray(cookie->value().data(), qsizetype(cookie->value().size())));
    m_keepAlive = m_parser->keep_alive();
    m_headRequest = message.method() == http::verb::head;
    m_parser.reset();
    // The answer may be late on purpose; the client waits as long as it likes.
    disarmDeadline();
    m_awaitingAnswer = shared_from_this();
    m_pool.dispatch(std::move(request), HttpReply(weak_from_this()));
}

void HttpConnection::refuse(int status, const QString &message)
{
    m_input.clear();
    m_parser.reset();
    m_headRequest = false;
    write(HttpResponse::error(status, message), false);
}

void HttpConnection::write(const HttpResponse &response, bool keepAlive)
{
    Response &answer = m_response.emplace();
    answer.version(11);
    answer.result(unsigned(std::clamp(response.status, 100, 999)));
    if (http::int_to_status(answer.result_int()) == http::status::unknown)
        answer.reason("Status");
    answer.set(http::field::content_type, response.contentType.toStdString());
    answer.set(http::field::cache_control, "no-store");
    answer.set(http::field::connection, keepAlive ? "keep-alive" : "close");
    if (!response.setCookie.isEmpty())
        answer.set(http::field::set_cookie, response.setCookie.toStdString());
    // A body cut short still names its whole length: the connection ends
    // where the cut is, in the middle of the answer.
    const bool cut = response.cutAfterBytes >= 0 && response.cutAfterBytes < response.body.size();
    answer.body() = (cut ? response.body.left(response.cutAfterBytes) : response.body).toStdString();
    // Set by hand: a HEAD answer names the length of the body it leaves out.
    answer.content_length(std::size_t(response.body.size()));
    m_serializer.emplace(answer);
    // A client that does not take its answer is not waited for.
    expireAfter(m_pool.limits.idleTimeout);
    const auto written = [self = shared_from_this(), keepAlive, cut](error_code error, std::size_t) {
        self->m_serializer.reset();
        self->m_response.reset();
        if (error || cut)
            return self->close();
        if (!keepAlive)
            return self->closeGracefully();
        self->awaitNextRequest();
    };
    if (m_headRequest)
        http::async_write_header(m_socket, *m_serializer, written);
    else
        http::async_write(m_socket, *m_serializer, written);
}

void HttpConnection::awaitNextRequest()
{
    if (m_input.empty()) {
        m_idle = true;
        expireAfter(m_pool.limits.idleTimeout);
        return readMore();
    }
    // A pipelined request already waits.
    expireAfter(m_pool.limits.headerTimeout);
    takeRequest();
}

void HttpConnection::expireAfter(milliseconds delay)
{
    m_deadline.expires_after(delay);
    m_deadline.async_wait([connection = weak_from_this()](error_code error) {
        const auto self = connection.lock();
        // A wait that had already ended when the deadline moved still comes
        // here without an error: only the deadline now set counts.
        if (error || !self || self->m_deadline.expiry() > asio::steady_timer::clock_type::now())
            return;
        self->close();
    });
}

void HttpConnection::disarmDeadline()
{
    m_deadline.expires_at(asio::steady_timer::time_point::max());
}

// Ends the connection after its last answer. The client's own unread bytes
// would turn a plain close into a reset that can cost it that answer, so
// they are read and thrown away for a short while first.
void HttpConnection::closeGracefully()
{
    leavePool();
    error_code ignored;
    m_socket.shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
    expireAfter(std::min(drainTime, m_pool.limits.headerTimeout));
    drain();
}

void HttpConnection::drain()
{
    m_socket.async_read_some(asio::buffer(m_chunk), [self = shared_from_this()](error_code error, std::size_t) {
        if (error)
            return self->close();
        self->drain();
    });
}

void HttpConnection::close()
{
    if (m_closed)
        return;
    // Released last: it may hold the only reference to this connection.
    const auto self = std::move(m_awaitingAnswer);
    m_closed = true;
    leavePool();
    error_code ignored;
    disarmDeadline();
    m_socket.close(ignored);
}

void HttpConnection::leavePool()
{
    if (!m_counted)
        return;
    m_counted = false;
    m_pool.open.erase(this);
}

HttpReply::HttpReply(std::weak_ptr<HttpConnection> connection)
    : m_connection(std::move(connection))
{
}

void HttpReply::respond(const HttpResponse &response) const
{
    if (auto connection = m_connection.lock()) {
        auto executor = connection->executor();
        asio::post(executor, [connection = std::move(connection), response] { connection->respond(response); });
    }
}

void HttpReply::drop() const
{
    if (auto connection = m_connection.lock()) {
        auto executor = connection->executor();
        asio::post(executor, [connection = std::move(connection)] { connection->drop(); });
    }
}
