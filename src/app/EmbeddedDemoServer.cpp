// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "app/EmbeddedDemoServer.h"

#include "DemoServer.h"

#include <QSemaphore>

EmbeddedDemoServer::EmbeddedDemoServer()
{
    m_thread.setObjectName(QStringLiteral("demo-server"));
}

EmbeddedDemoServer::~EmbeddedDemoServer()
{
    if (m_threadContext) {
        // Queued behind start()'s call, so a server still seeding finishes first; m_server is null
        // after a failed start, which delete accepts.
        QMetaObject::invokeMethod(m_threadContext, [this] { delete m_server; }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
        delete m_threadContext;
    }
}

bool EmbeddedDemoServer::start()
{
    if (m_threadContext)
        return !m_baseUrl.isEmpty();
    m_threadContext = new QObject;
    m_threadContext->moveToThread(&m_thread);
    m_thread.start();

    // Only the bound port is waited for: the catalogue is seeded on the
    // server's thread while the caller goes on loading its screens, and the
    // first requests are answered once it is ready.
    QSemaphore addressKnown;
    QMetaObject::invokeMethod(m_threadContext, [this, &addressKnown] {
        auto *server = new DemoServer;
        QObject::connect(
            server, &DemoServer::listening, server,
            [this, server, &addressKnown] {
                m_baseUrl = server->baseUrl();
                m_rootUrl = server->rootUrl();
                addressKnown.release();
            },
            Qt::DirectConnection);
        if (server->start()) {
            m_server = server;
            return;
        }
        // An empty address means the caller still waits and needs the error; otherwise it has gone
        // on, and its semaphore with it, so the failure is only logged.
        if (m_baseUrl.isEmpty()) {
            m_errorString = server->errorString();
            addressKnown.release();
        } else {
            qCritical("The embedded demo booking server stopped while seeding: %s", qPrintable(server->errorString()));
        }
        delete server;
    });
    addressKnown.acquire();
    return !m_baseUrl.isEmpty();
}

QString EmbeddedDemoServer::errorString() const
{
    return m_errorString;
}

QUrl EmbeddedDemoServer::baseUrl() const
{
    return m_baseUrl;
}

QUrl EmbeddedDemoServer::rootUrl() const
{
    return m_rootUrl;
}
