#pragma once

#include <QObject>

class QQuickWindow;

// Runs inside a measured child process: on the window's first frame it prints
// the peak resident memory so far and ends the process.
class StartupProbe : public QObject
{
    Q_OBJECT

public:
    explicit StartupProbe(QQuickWindow *window);

    static constexpr const char *FRAME_LINE = "first-frame";

private:
    void reportAndQuit();
};
