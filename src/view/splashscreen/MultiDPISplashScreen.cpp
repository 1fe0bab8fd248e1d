// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/splashscreen/MultiDPISplashScreen.h"

#include <QString>

namespace {
// Picks the splash picture by the longer side first, then by density: at 160 DPI, 540 by 960 gives
// splash-320.png and 480 by 800 gives splash-160.png.
QUrl splash(int dpi)
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Wayfinch/images/splash-%1.png").arg(dpi));
}
}

QUrl MultiDPISplashScreen::imageFor(const QSize &resolution, int dpi)
{
    if (qMax(resolution.width(), resolution.height()) >= 960)
        return splash(320);
    switch (dpi) {
    case 160:
    case 240:
    case 320:
        return splash(dpi);
    default:
        return {};
    }
}
