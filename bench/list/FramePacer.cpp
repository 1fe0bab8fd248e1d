// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "FramePacer.h"

#include <QElapsedTimer>
#include <QQuickWindow>
#include <QTest>

namespace {
qint64 nowNs()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock.nsecsElapsed();
}
}

FramePacer::FramePacer(QQuickWindow *window)
    : m_window(window)
{
    // Qt 6.4's threaded loop begins a frame before or after synchronising
    // depending on the graphics backend: whichever comes first starts it.
    connect(window, &QQuickWindow::beforeFrameBegin, this, &FramePacer::frameBegun, Qt::DirectConnection);
    connect(window, &QQuickWindow::beforeSynchronizing, this, &FramePacer::synchronised, Qt::DirectConnection);
    connect(window, &QQuickWindow::frameSwapped, this, &FramePacer::swapped, Qt::DirectConnection);
}

void FramePacer::frameBegun()
{
    if (m_frameStartNs < 0)
        m_frameStartNs = nowNs();
}

void FramePacer::synchronised()
{
    frameBegun();
    // The GUI thread is blocked while its scene is taken over: what it
    // stepped last is what this frame shows.
    m_frameSynced = true;
    m_frameStep = m_stepSerial.load();
}

void FramePacer::swapped()
{
    const double ms = m_frameStartNs < 0 ? -1 : double(nowNs() - m_frameStartNs) / 1e6;
    const bool synced = m_frameSynced;
    const quint64 step = m_frameStep;
    m_frameStartNs = -1;
    m_frameSynced = false;
    QMetaObject::invokeMethod(this, [this, ms, synced, step] { frameShown(ms, synced, step); }, Qt::QueuedConnection);
}

void FramePacer::frameShown(double ms, bool synced, quint64 stepShown)
{
    if (!m_running)
        return;
    if (m_recording) {
        ++m_frames.drawn;
        if (synced)
            ++m_frames.synchronised;
    }
    // Only the frame that shows the last step moves the list on.
    if (!synced || stepShown != m_stepSerial.load())
        return;
    if (m_lastStepMoved && m_recording && ms >= 0)
        m_frames.movingMs << ms;
    nextStep();
}

void FramePacer::nextStep()
{
    m_lastStepMoved = m_step();
    ++m_stepSerial;
    if (!m_lastStepMoved && m_over()) {
        m_running = false;
        return;
    }
    // A step that moved asks for its frame itself; a wait asks for one to
    // look again.
    if (!m_lastStepMoved)
        m_window->update();
}

bool FramePacer::run(const Step &step, const std::function<bool()> &over)
{
    m_step = step;
    m_over = over;
    m_running = true;
    nextStep();
    const bool ended = QTest::qWaitFor([this] { return !m_running; }, 600000);
    m_running = false;
    return ended;
}
