// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QtGlobal>

// The app's result list flung through: the real shell over the demo server,
// its pages coming through a relay of the given round trip. Prints its
// report and its result line (FlingResult) and returns the process's exit
// code.
int runAppList(int results, int roundTripMs, qint64 pictureBytes);
