// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QSize>
#include <QUrl>

// Chooses the start-up splash image for a screen.
class MultiDPISplashScreen
{
public:
    // A screen of 960 pixels or more on its longer side takes the 320 DPI image
    // whatever its density; otherwise the density class picks the image, and
    // any other density shows none (an empty URL).
    static QUrl imageFor(const QSize &resolution, int dpi);
};
