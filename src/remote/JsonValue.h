// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QJsonValue>
#include <QVariant>

// What a property holds, as JSON: plain values as they are, records and
// lists whole, colours and addresses as text, geometry as objects, and an
// object by its class and objectName (never its contents).
QJsonValue toJsonValue(const QVariant &value);
