// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QString>

// Card data never reaches a log. The booking record travels in the "dt"
// value of the save link, so every address and error text that is logged
// goes through here first.
namespace LogMask {

// `text` with the card fields of every booking record's payment detail in
// it hidden: the card number down to its last four digits, every other
// character "*" (a number of four digits or fewer is hidden whole), and the
// security code as "***". The record may stand percent-encoded, as it is
// sent, or plain; everything around the two fields is kept as it was.
QString masked(const QString &text);

} // namespace LogMask
