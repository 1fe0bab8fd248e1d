// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <atomic>
#include <functional>

class QQuickWindow;

// Drives a scripted scroll as a screen that shows every frame would: the
// list moves once for each frame that synchronised its last move, never
// twice inside one frame. Every frame the render thread draws is timed on
// its own, from its start to its swap; the frames that carried a move are
// the ones judged. Frames the render thread draws alone (an animation
// turning) do not step the list and are only counted.
class FramePacer : public QObject
{
public:
    // Moves the list once; false when there was nothing to move (the pass
    // waits at the end of the list, or is over).
    using Step = std::function<bool()>;

    struct Frames
    {
        // The render thread's time of each frame that showed a move.
        QList<double> movingMs;
        int drawn = 0;
        int synchronised = 0;
    };

    explicit FramePacer(QQuickWindow *window);

    // Steps until step() says false and over() says true; the frames of
    // the pass are added to frames(). False when the pass ran ten minutes.
    bool run(const Step &step, const std::function<bool()> &over);

    const Frames &frames() const { return m_frames; }
    // Whether the frames from now on count (a pass to warm up does not).
    void setRecording(bool recording) { m_recording = recording; }

private:
    // Render thread: a frame begins, is synchronised, is swapped.
    void frameBegun();
    void synchronised();
    void swapped();
    // GUI thread: one frame's report.
    void frameShown(double ms, bool synced, quint64 stepShown);
    void nextStep();

    QPointer<QQuickWindow> m_window;
    Step m_step;
    std::function<bool()> m_over;
    bool m_running = false;
    bool m_recording = true;
    Frames m_frames;

    // The serial of the last step the GUI thread made, and whether it moved.
    std::atomic<quint64> m_stepSerial{0};
    bool m_lastStepMoved = false;

    // The render thread's own.
    qint64 m_frameStartNs = -1;
    bool m_frameSynced = false;
    quint64 m_frameStep = 0;
};
