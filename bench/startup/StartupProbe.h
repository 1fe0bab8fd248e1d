// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QObject>
#include <functional>

class QQuickWindow;

// Runs inside a measured child process. It prints one line on the window's
// first frame and one on the first frame drawn once the content is there
// (the same frame for a window that is ready at once), each with the peak
// resident memory, the CPU time of the process so far and the shader
// programs compiled (where Mesa logs them), then ends the process.
class StartupProbe : public QObject
{
    Q_OBJECT

public:
    using ReadyCheck = std::function<bool()>;

    StartupProbe(QQuickWindow *window, ReadyCheck isReady);

    // Each line: the name, the peak resident set (kB), the CPU time (ms),
    // the shader programs compiled (-1: not known).
    static constexpr const char *FRAME_LINE = "first-frame";
    static constexpr const char *CONTENT_LINE = "content";

private:
    void frameShown();

    ReadyCheck m_isReady;
    // Whether the content was there when the frame now shown was prepared.
    bool m_readyInThisFrame = false;
    bool m_firstFrameReported = false;
    bool m_contentReported = false;
};
