// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "HttpRequest.h"

#include "PercentEscape.h"

namespace {

using PercentEscape::hexDigit;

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
    // The fragment goes first, so a "?" behind a "#" starts no query. Splitting then happens on
    // the still escaped bytes: "%26" or "%3D" inside a value is data, not a separator.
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
        // Only the first "=" separates: "a=b=c" gives the key "a" and the value "b=c".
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
    QByteArray decoded;
    decoded.reserve(encoded.size());
    for (qsizetype i = 0; i < encoded.size(); ++i) {
        if (encoded[i] != '%') {
            decoded += encoded[i];
            continue;
        }
        // An escape needs two characters after the "%". In "a%4" the second would lie past the
        // end, so the target becomes invalid instead of being read out of bounds.
        const int high = i + 2 < encoded.size() ? hexDigit(encoded[i + 1]) : -1;
        const int low = high >= 0 ? hexDigit(encoded[i + 2]) : -1;
        if (low < 0) {
            m_valid = false;
            return {};
        }
        // "%41" gives 4 * 16 + 1 = 65, the letter A.
        decoded += char(high * 16 + low);
        i += 2;
    }
    // UTF-8 is decoded only once all bytes are together, since "%C3%A9" is two bytes of one
    // character.
    return QString::fromUtf8(decoded);
}
