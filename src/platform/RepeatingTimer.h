// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QObject>

// A timer that ticks repeatCount times, delayMs apart, and then stops: the
// time-out of a position search. The device makes it, so that a fake device
// can run time itself and a test never waits for the real clock.
class RepeatingTimer : public QObject
{
    Q_OBJECT

public:
    RepeatingTimer(int delayMs, int repeatCount, QObject *parent = nullptr);

    int delay() const;
    int repeatCount() const;
    // The ticks run since the last start.
    int currentCount() const;
    bool isRunning() const;

    // Runs from the first tick again.
    void start();
    // Stops without a further signal; a later start begins anew.
    void stop();

signals:
    // Every tick, the last one included.
    void timer();
    // After the last tick, once the timer has stopped.
    void timerComplete();

protected:
    virtual void startClock() = 0;
    virtual void stopClock() = 0;
    // One delay has passed.
    void tick();

private:
    int m_delay;
    int m_repeatCount;
    int m_currentCount = 0;
    bool m_running = false;
};

// Ticks by the system clock.
class SystemRepeatingTimer : public RepeatingTimer
{
    Q_OBJECT

public:
    SystemRepeatingTimer(int delayMs, int repeatCount, QObject *parent = nullptr);

protected:
    void startClock() override;
    void stopClock() override;

private:
    int m_timerId = 0;
    void timerEvent(QTimerEvent *event) override;
};
