// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "platform/Platform.h"

#include <QList>
#include <QUrl>

// The device, faked: remembers what the application asked of it. Every
// hand-off is taken, as by a device that has a dialler and a mail client.
class RecordingPlatform : public Platform
{
public:
    void exitApplication() override { ++exitRequests; }
    bool openUrl(const QUrl &url) override
    {
        handoffs << url;
        return true;
    }

    int exitRequests = 0;
    QList<QUrl> handoffs;
};
