// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "HttpConnection.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>

#include <thread>
#include <vector>

namespace asio = boost::asio;
using boost::system::error_code;
using tcp = asio::ip::tcp;

namespace {

// Out of descriptors, accepting again at once would only spin.
constexpr std::chrono::milliseconds acceptRetryDelay{100};

} // namespace

// The network half of the server. Once start() has run, accept() and stop() are executed by the
// one thread in context.run(), which is why the pool needs no lock.
struct HttpServer::Core
{
    // Declared first so that it outlives the connections the context still
    // holds when it goes.
    HttpConnectionPool pool;
    asio::io_context context{1};
    tcp::acceptor acceptor{context};
    asio::steady_timer acceptRetry{context};
    std::thread thread;

    void accept()
    {
        acceptor.async_accept([this](error_code error, tcp::socket socket) {
            // Closing the acceptor in stop() ends up here, and the accept loop ends because
            // nothing starts it again.
            if (error == asio::error::operation_aborted)
                return;
            if (error) {
                acceptRetry.expires_after(acceptRetryDelay);
                acceptRetry.async_wait([this](error_code waitError) {
                    if (!waitError)
                        accept();
                });
                return;
            }
            // The pool holds plain pointers, so this shared pointer is the only owner here. Past
            // the end of the handler a connection lives on only through references taken from
            // itself.
            const auto connection = std::make_shared<HttpConnection>(std::move(socket), pool);
            // A negative limit is raised to 0 first; converted directly to size_t it would become
            // a huge number. With 0, every connection is refused as busy.
            if (pool.open.size() >= std::size_t(std::max(pool.limits.maxConnections, 0)))
                connection->refuseBusy();
            else
                connection->serve();
            accept();
        });
    }

    void stop()
    {
        error_code ignored;
        acceptor.close(ignored);
        acceptRetry.cancel();
        // Works on a copy, so the loop stays valid if stopping a connection changes the set.
        const std::vector<HttpConnection *> open(pool.open.begin(), pool.open.end());
        for (HttpConnection *connection : open)
            connection->stop();
        context.stop();
    }
};

HttpServer::HttpServer(Handler handler)
    : m_handler(std::move(handler))
    , m_core(std::make_unique<Core>())
{
}

HttpServer::~HttpServer()
{
    if (m_core->thread.joinable()) {
        // Posted rather than called, because the pool and its connections belong to the network
        // thread. The join must finish before the members go, as that thread still uses them.
        asio::post(m_core->context, [core = m_core.get()] { core->stop(); });
        m_core->thread.join();
    }
}

bool HttpServer::listen(const QHostAddress &address, quint16 port, const HttpLimits &limits, QString *error)
{
    // Closing the acceptor leaves start() with nothing to do after a failed listen().
    const auto fail = [&](const error_code &cause) {
        *error = QStringLiteral("cannot listen on %1:%2: %3")
                     .arg(address.toString())
                     .arg(port)
                     .arg(QString::fromStdString(cause.message()));
        error_code ignored;
        m_core->acceptor.close(ignored);
        return false;
    };
    error_code cause;
    const auto boundAddress = asio::ip::make_address(address.toString().toStdString(), cause);
    if (cause)
        return fail(cause);
    const tcp::endpoint endpoint(boundAddress, port);
    tcp::acceptor &acceptor = m_core->acceptor;
    if (acceptor.open(endpoint.protocol(), cause) || acceptor.set_option(tcp::acceptor::reuse_address(true), cause)
        || acceptor.bind(endpoint, cause) || acceptor.listen(asio::socket_base::max_listen_connections, cause))
        return fail(cause);
    // Reads the endpoint back, since port 0 lets the system choose one.
    const tcp::endpoint bound = acceptor.local_endpoint(cause);
    if (cause)
        return fail(cause);
    m_address = QHostAddress(QString::fromStdString(bound.address().to_string()));
    m_port = bound.port();

    // Limits and dispatch are set before start() creates the thread that reads them.
    m_core->pool.limits = limits;
    m_core->pool.dispatch = [this](HttpRequest request, HttpReply reply) {
        QMetaObject::invokeMethod(
            &m_handlerContext,
            [this, request = std::move(request), reply = std::move(reply)] { m_handler(request, reply); },
            Qt::QueuedConnection);
    };
    return true;
}

void HttpServer::start()
{
    if (m_core->thread.joinable() || !m_core->acceptor.is_open())
        return;
    // The first accept must be pending before run() is called, which would return at once without
    // work.
    m_core->accept();
    m_core->thread = std::thread([core = m_core.get()] { core->context.run(); });
}
