#include "HttpConnection.h"

#include <QTcpSocket>

namespace {

QByteArray headerValue(const QList<QByteArray> &lines, const QByteArray &name)
{
    for (const QByteArray &line : lines) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(colon + 1).trimmed();
    }
    return {};
}

} // namespace

HttpConnection::HttpConnection(QTcpSocket *socket, QObject *parent)
    : QObject(parent)
    , m_socket(socket)
{
    m_socket->setParent(this);
    connect(m_socket, &QTcpSocket::readyRead, this, &HttpConnection::readRequests);
    connect(m_socket, &QTcpSocket::disconnected, this, &QObject::deleteLater);
}

void HttpConnection::respond(const HttpResponse &response)
{
    if (!m_awaitingAnswer)
        return;
    m_awaitingAnswer = false;
    write(response, m_keepAlive);
    // A pipelined request may already wait in the buffer; it is taken up
    // once this answer is out, never from inside the handler of the last.
    if (m_keepAlive)
        QMetaObject::invokeMethod(this, &HttpConnection::readRequests, Qt::QueuedConnection);
}

void HttpConnection::drop()
{
    m_awaitingAnswer = false;
    m_socket->abort();
    deleteLater();
}

void HttpConnection::readRequests()
{
    m_buffer += m_socket->readAll();
    while (!m_awaitingAnswer && m_socket->state() == QAbstractSocket::ConnectedState && takeRequest()) {
    }
}

// Takes one complete request off the buffer and announces it; false while
// the request is still incomplete or after the connection was refused.
bool HttpConnection::takeRequest()
{
    const qsizetype lineEnd = m_buffer.indexOf("\r\n");
    if (lineEnd < 0) {
        // The target alone may already be known to be too long.
        if (m_buffer.size() > maxTargetLength + 32)
            refuse(414, QStringLiteral("request target longer than 64 KiB"));
        return false;
    }
    const QList<QByteArray> requestLine = m_buffer.left(lineEnd).split(' ');
    if (requestLine.size() != 3 || !requestLine[2].startsWith("HTTP/1.")) {
        refuse(400, QStringLiteral("malformed request line"));
        return false;
    }
    if (requestLine[1].size() > maxTargetLength) {
        refuse(414, QStringLiteral("request target longer than 64 KiB"));
        return false;
    }
    const qsizetype headEnd = m_buffer.indexOf("\r\n\r\n", lineEnd);
    if (headEnd < 0) {
        if (m_buffer.size() - lineEnd > maxHeaderLength)
            refuse(431, QStringLiteral("request headers longer than 64 KiB"));
        return false;
    }
    if (headEnd - lineEnd > maxHeaderLength) {
        refuse(431, QStringLiteral("request headers longer than 64 KiB"));
        return false;
    }
    const QList<QByteArray> headers = m_buffer.mid(lineEnd + 2, headEnd - lineEnd - 2).split('\n');
    if (!headerValue(headers, "Transfer-Encoding").isEmpty()) {
        refuse(501, QStringLiteral("chunked request bodies are not supported"));
        return false;
    }
    bool lengthOk = true;
    const QByteArray lengthText = headerValue(headers, "Content-Length");
    const qint64 bodyLength = lengthText.isEmpty() ? 0 : lengthText.toLongLong(&lengthOk);
    if (!lengthOk || bodyLength < 0 || bodyLength > maxBodyLength) {
        refuse(400, QStringLiteral("unacceptable request body length"));
        return false;
    }
    const qsizetype requestEnd = headEnd + 4 + bodyLength;
    if (m_buffer.size() < requestEnd)
        return false;

    const QByteArray connection = headerValue(headers, "Connection").toLower();
    const bool http10 = requestLine[2] == "HTTP/1.0";
    m_keepAlive = http10 ? connection.contains("keep-alive") : !connection.contains("close");
    m_headRequest = requestLine[0] == "HEAD";
    HttpRequest request(requestLine[0], requestLine[1]);
    request.setLocalEndpoint(m_socket->localAddress(), m_socket->localPort());
    m_buffer.remove(0, requestEnd);
    m_awaitingAnswer = true;
    emit requestReceived(this, request);
    return true;
}

void HttpConnection::refuse(int status, const QString &message)
{
    m_buffer.clear();
    m_awaitingAnswer = false;
    m_headRequest = false;
    write(HttpResponse::error(status, message), false);
}

void HttpConnection::write(const HttpResponse &response, bool keepAlive)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' '
        + HttpResponse::reasonPhrase(response.status) + "\r\n";
    head += "Content-Type: " + response.contentType + "\r\n";
    head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    head += "Cache-Control: no-store\r\n";
    head += keepAlive ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";
    m_socket->write(head);
    if (!m_headRequest)
        m_socket->write(response.body);
    if (!keepAlive)
        m_socket->disconnectFromHost();
}
