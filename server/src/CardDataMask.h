// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QByteArray>

// Hides the card inside a booking record that travels in a request target's
// "dt" value: every character of the card number before its last four
// digits becomes "*", the security code becomes "***". Everything else of the
// target stays byte for byte as received, percent-encoding included.
namespace CardDataMask {

QByteArray mask(const QByteArray &rawTarget);

} // namespace CardDataMask
