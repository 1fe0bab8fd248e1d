#include "HttpRequest.h"

namespace {

// A proxy-style absolute target ("http://host:port/path?q") names the same
// resource as its path and query.
QByteArray originForm(const QByteArray &target)
{
    const qsizetype scheme = target.indexOf("://");
    if (scheme <= 0 || target.left(scheme).contains('/'))
        return target;
    const qsizetype path = target.indexOf('/', scheme + 3);
    return path < 0 ? QByteArrayLiteral("/") : target.mid(path);
}

} // namespace

HttpRequest::HttpRequest(const QByteArray &method, const QByteArray &rawTarget)
    : m_method(method)
    , m_rawTarget(rawTarget)
{
    QByteArray target = originForm(rawTarget);
    const qsizetype fragment = target.indexOf('#');
    if (fragment >= 0)
        target.truncate(fragment);
    const qsizetype question = target.indexOf('?');
    m_path = decodeComponent(question < 0 ? target : target.left(question));
    if (question < 0)
        return;
    const QList<QByteArray> pieces = target.mid(question + 1).split('&');
    for (const QByteArray &piece : pieces) {
        if (piece.isEmpty())
            continue;
        const qsizetype equals = piece.indexOf('=');
        if (equals < 0)
            m_query.append({decodeComponent(piece), QString()});
        else
            m_query.append({decodeComponent(piece.left(equals)), decodeComponent(piece.mid(equals + 1))});
    }
}

bool HttpRequest::hasQueryItem(const QString &key) const
{
    for (const auto &item : m_query) {
        if (item.first == key)
            return true;
    }
    return false;
}

QString HttpRequest::queryValue(const QString &key) const
{
    for (const auto &item : m_query) {
        if (item.first == key)
            return item.second;
    }
    return {};
}

void HttpRequest::setLocalEndpoint(const QHostAddress &address, quint16 port)
{
    m_localAddress = address;
    m_localPort = port;
}

QString HttpRequest::decodeComponent(const QByteArray &encoded)
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(encoded));
}
