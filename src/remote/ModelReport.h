// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QJsonObject>
#include <QString>

class ModelLocator;

// What the traveller's record holds, for tests to check: the cart, the
// wishlist, currencies, language, where the checkout started, the guest and
// the card. The card number appears as its last four digits only and the
// security code not at all, so no reply, log or screenshot of a test run
// carries them.
QJsonObject modelOf(const ModelLocator *model);
