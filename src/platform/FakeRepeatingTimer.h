// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "platform/RepeatingTimer.h"

// A timer whose time passes only when the fake device says so
// (FakeDevicePlatform::advanceTime), so a test runs a 25-second wait at once.
class FakeRepeatingTimer : public RepeatingTimer
{
    Q_OBJECT

public:
    FakeRepeatingTimer(int delayMs, int repeatCount, QObject *parent = nullptr);

    // Ticks once for every whole delay that has passed since the last tick.
    void advance(int ms);

protected:
    void startClock() override;
    void stopClock() override;

private:
    int m_elapsed = 0;
};
