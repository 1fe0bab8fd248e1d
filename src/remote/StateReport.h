// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QJsonObject>

class PopUp;
class Wayfinch;

// What the traveller sees, as the core holds it: the selected tab, every
// tab's stack of screens, the open pop-ups (top-most last), the busy
// indicator and the cart badge.
QJsonObject stateOf(const Wayfinch *app);

// One pop-up: an alert by its title, text and button labels, the busy
// indicator by its text, any other by the fields its class declares.
QJsonObject describePopUp(const PopUp *popUp);
