// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "task/RequestKind.h"
#include "task/ResourceLoader.h"

class NetworkAccess;
class QObject;

// The loader of each kind of request, reading its answers in the kind's shape
// (AnswerShape). The parsed value a loader of a kind hands out is a
// RecordList for the lists, a Record for the objects, the price and the
// booking's confirmation, a QJsonDocument for the look-up, and nothing for
// the voucher, whose answer is never read.
namespace AnswerLoader {

// The reading of a kind's answers.
AnswerReader readerOf(RequestKind kind);

// A loader of that kind through network, reading its answers as readerOf() says.
ResourceLoader *make(RequestKind kind, NetworkAccess *network, QObject *parent);

} // namespace AnswerLoader
