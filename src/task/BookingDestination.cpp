// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "task/BookingDestination.h"

#include <QHostAddress>

namespace BookingDestination {

// Judges an address by its host first and its scheme second. Loopback is decided from the text
// alone: QHostAddress parses numeric addresses without a lookup, so other names give a null
// address.
bool isLoopback(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

bool isTrusted(const QUrl &address, const QUrl &apiBase, const QStringList &trustedHosts)
{
    // An empty host would otherwise match an apiBase without one.
    if (!address.isValid() || address.host().isEmpty())
        return false;
    const QString host = address.host().toLower();
    // Entries of trustedHosts match only in lower case.
    const bool known = host == apiBase.host().toLower() || trustedHosts.contains(host);
    if (!known)
        return false;
    const QString scheme = address.scheme().toLower();
    return scheme == QLatin1String("https") || (scheme == QLatin1String("http") && isLoopback(host));
}

} // namespace BookingDestination
