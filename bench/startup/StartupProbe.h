#pragma once

#include <QObject>
#include <functional>

class QQuickWindow;

// Runs inside a measured child process. It prints one line on the window's
// first frame and one on the first frame that shows the ready screen (the
// same frame for a window that is ready at once), each with the peak
// resident memory so far, then ends the process.
class StartupProbe : public QObject
{
    Q_OBJECT

public:
    using ReadyCheck = std::function<bool()>;

    StartupProbe(QQuickWindow *window, ReadyCheck isReady);

    static constexpr const char *FRAME_LINE = "first-frame";
    static constexpr const char *READY_LINE = "ready";

private:
    void frameShown();

    ReadyCheck m_isReady;
    bool m_firstFrameReported = false;
};
