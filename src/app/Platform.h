#pragma once

// What the application asks of the device. Production uses Qt; tests use a
// recording fake. Everything else (HTTP, files, rendering) is always real.
class Platform
{
public:
    virtual ~Platform() = default;

    // Ends the application in order (the event loop returns).
    virtual void exitApplication() = 0;
};
