// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "platform/Platform.h"

// A device that offers nothing: no position, camera or hand-off. For tests
// whose roads never reach the device.
class NoDevice : public Platform
{
public:
    void exitApplication() override {}
};
