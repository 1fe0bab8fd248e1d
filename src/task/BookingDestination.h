// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QStringList>
#include <QUrl>

// Where a booking, which carries the full card number and security code, may
// be sent. The save link comes from the server's answers, so a changed answer
// could name any host: only the booking server itself (the API base's host)
// or a host the settings name is trusted, and only over https, or plain http
// to this very machine (the embedded demo server).
namespace BookingDestination {

// 127.0.0.0/8, ::1 and "localhost".
bool isLoopback(const QString &host);

bool isTrusted(const QUrl &address, const QUrl &apiBase, const QStringList &trustedHosts);

} // namespace BookingDestination
