#pragma once

#include "platform/Platform.h"

// The device, faked: remembers what the application asked of it.
class RecordingPlatform : public Platform
{
public:
    void exitApplication() override { ++exitRequests; }

    int exitRequests = 0;
};
