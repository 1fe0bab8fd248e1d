// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "platform/RepeatingTimer.h"

#include <QPointer>
#include <QTimerEvent>

// Counts ticks up to a limit on a clock that a subclass supplies. start() resets the count and
// calls startClock(); the clock reports each elapsed delay to tick(), which stops it at the limit.
// SystemRepeatingTimer is such a clock, built on QObject's timer events.
RepeatingTimer::RepeatingTimer(int delayMs, int repeatCount, QObject *parent)
    : QObject(parent)
    , m_delay(qMax(0, delayMs))
    , m_repeatCount(qMax(1, repeatCount))
{
}

int RepeatingTimer::delay() const
{
    return m_delay;
}

int RepeatingTimer::repeatCount() const
{
    return m_repeatCount;
}

int RepeatingTimer::currentCount() const
{
    return m_currentCount;
}

bool RepeatingTimer::isRunning() const
{
    return m_running;
}

void RepeatingTimer::start()
{
    if (m_running)
        stopClock();
    m_currentCount = 0;
    m_running = true;
    startClock();
}

void RepeatingTimer::stop()
{
    if (!m_running)
        return;
    m_running = false;
    stopClock();
}

void RepeatingTimer::tick()
{
    if (!m_running)
        return;
    ++m_currentCount;
    const bool last = m_currentCount >= m_repeatCount;
    // The clock stops before timer() goes out, so a listener on the last tick may call start()
    // without its new run being stopped here.
    if (last) {
        m_running = false;
        stopClock();
    }
    // A listener may stop, restart or drop the timer.
    const QPointer<RepeatingTimer> self(this);
    emit timer();
    // self is null if a listener deleted the timer; m_running is true if one restarted it, and the
    // old run then reports no completion.
    if (last && self && !m_running)
        emit timerComplete();
}

SystemRepeatingTimer::SystemRepeatingTimer(int delayMs, int repeatCount, QObject *parent)
    : RepeatingTimer(delayMs, repeatCount, parent)
{
}

void SystemRepeatingTimer::startClock()
{
    m_timerId = startTimer(delay());
}

void SystemRepeatingTimer::stopClock()
{
    if (m_timerId != 0)
        killTimer(m_timerId);
    m_timerId = 0;
}

void SystemRepeatingTimer::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_timerId)
        tick();
    else
        RepeatingTimer::timerEvent(event);
}
