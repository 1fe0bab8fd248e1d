// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QString>
#include <QThread>
#include <QUrl>

class DemoServer;

// The demo booking server running inside the application, on a thread of its
// own so that drawing its pictures or writing a booking never stalls the UI.
class EmbeddedDemoServer
{
public:
    EmbeddedDemoServer();
    ~EmbeddedDemoServer();

    EmbeddedDemoServer(const EmbeddedDemoServer &) = delete;
    EmbeddedDemoServer &operator=(const EmbeddedDemoServer &) = delete;

    // Starts on a free loopback port; blocks until the port is bound.
    bool start();
    QString errorString() const;
    QUrl baseUrl() const;
    QUrl rootUrl() const;

private:
    QThread m_thread;
    QObject *m_threadContext = nullptr;
    DemoServer *m_server = nullptr;
    QString m_errorString;
    QUrl m_baseUrl;
    QUrl m_rootUrl;
};
