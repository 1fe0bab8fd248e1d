#include "EmbeddedDemoServer.h"

#include "DemoServer.h"

EmbeddedDemoServer::EmbeddedDemoServer()
{
    m_thread.setObjectName(QStringLiteral("demo-server"));
}

EmbeddedDemoServer::~EmbeddedDemoServer()
{
    if (m_threadContext) {
        QMetaObject::invokeMethod(m_threadContext, [this] { delete m_server; }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
        delete m_threadContext;
    }
}

bool EmbeddedDemoServer::start()
{
    if (m_threadContext)
        return m_server != nullptr;
    m_threadContext = new QObject;
    m_threadContext->moveToThread(&m_thread);
    m_thread.start();

    bool started = false;
    QMetaObject::invokeMethod(
        m_threadContext,
        [this, &started] {
            auto *server = new DemoServer;
            started = server->start();
            if (started) {
                m_server = server;
                m_baseUrl = server->baseUrl();
                m_rootUrl = server->rootUrl();
            } else {
                m_errorString = server->errorString();
                delete server;
            }
        },
        Qt::BlockingQueuedConnection);
    return started;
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
