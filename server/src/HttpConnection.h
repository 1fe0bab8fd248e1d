#pragma once

#include <QByteArray>
#include <QObject>

#include "HttpRequest.h"
#include "HttpResponse.h"

class QTcpSocket;

// One client connection speaking HTTP/1.1: reads request heads, enforces the
// size limits, and writes one answer per request, in order. An answer may
// come later than the request (a delayed answer), or never (drop()).
class HttpConnection : public QObject
{
    Q_OBJECT
public:
    static constexpr qsizetype maxTargetLength = 64 * 1024;
    static constexpr qsizetype maxHeaderLength = 64 * 1024;
    static constexpr qsizetype maxBodyLength = 1024 * 1024;

    // Takes ownership of the socket.
    explicit HttpConnection(QTcpSocket *socket, QObject *parent = nullptr);

    void respond(const HttpResponse &response);
    // Closes the connection without an answer.
    void drop();

signals:
    void requestReceived(HttpConnection *connection, const HttpRequest &request);

private:
    void readRequests();
    bool takeRequest();
    void refuse(int status, const QString &message);
    void write(const HttpResponse &response, bool keepAlive);

    QTcpSocket *m_socket;
    QByteArray m_buffer;
    bool m_awaitingAnswer = false;
    bool m_keepAlive = true;
    bool m_headRequest = false;
};
