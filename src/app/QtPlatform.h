/*
 * Implements the application's exit request on top of Qt.
 */
#pragma once

#include "Platform.h"

class QtPlatform : public Platform
{
public:
    void exitApplication() override;
};
