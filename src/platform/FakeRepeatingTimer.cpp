// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "platform/FakeRepeatingTimer.h"

#include <QPointer>

FakeRepeatingTimer::FakeRepeatingTimer(int delayMs, int repeatCount, QObject *parent)
    : RepeatingTimer(delayMs, repeatCount, parent)
{
}

void FakeRepeatingTimer::advance(int ms)
{
    if (!isRunning())
        return;
    m_elapsed += qMax(0, ms);
    // A tick's listener may stop or drop this timer.
    const QPointer<FakeRepeatingTimer> self(this);
    while (self && isRunning() && m_elapsed >= delay()) {
        // Taken off before the tick, whose listener may delete the timer; at delay 1000,
        // advance(2500) leaves 500 over.
        m_elapsed -= delay();
        tick();
    }
}

void FakeRepeatingTimer::startClock()
{
    m_elapsed = 0;
}

void FakeRepeatingTimer::stopClock()
{
    m_elapsed = 0;
}
