// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/skin/ScreenClass.h"

#include <cmath>

namespace {
// Sorts a screen by dots per inch and diagonal into a density class, a tablet flag and a
// background. Zero, negative, infinite and NaN densities count as unknown.
bool knownDensity(double screenDpi)
{
    return std::isfinite(screenDpi) && screenDpi > 0;
}
}

int ScreenClass::runtimeDensity(double screenDpi)
{
    if (!knownDensity(screenDpi) || screenDpi < 200)
        return 160;
    if (screenDpi < 280)
        return 240;
    return 320;
}

bool ScreenClass::isTablet(const QSizeF &pixels, double screenDpi)
{
    if (!knownDensity(screenDpi))
        return false;
    // At 160 DPI, 1280 by 800 pixels are 8 by 5 inches, about 9.4 across: a tablet.
    return std::hypot(pixels.width() / screenDpi, pixels.height() / screenDpi) >= TABLET_DIAGONAL_INCHES;
}

ScreenClass::Background ScreenClass::backgroundFor(const QSizeF &pixels, double screenDpi)
{
    if (isTablet(pixels, screenDpi))
        return Background::Tablet;
    return runtimeDensity(screenDpi) == 160 ? Background::LowDensity : Background::HighDensity;
}
