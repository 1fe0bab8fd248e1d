// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QSizeF>

// What the skins choose their pieces by: the device's density class (160,
// 240 or 320 DPI), and whether its screen is a tablet's. Pure functions of a
// screen's device pixels and dots per inch, so any screen can be asked about.
class ScreenClass
{
public:
    enum class Background { LowDensity, HighDensity, Tablet };

    // The class nearest the screen's density. A screen that tells no density
    // is taken at 160, the density the layout is drawn for, so nothing is
    // scaled by a guess.
    static int runtimeDensity(double screenDpi);
    // A screen at least 7 inches across its diagonal; never one that tells
    // no density, whose size in inches is unknown.
    static bool isTablet(const QSizeF &pixels, double screenDpi);
    // The tablet picture on a tablet; otherwise the low-density picture at
    // density 160 and the high-density one at any other.
    static Background backgroundFor(const QSizeF &pixels, double screenDpi);

    static constexpr double TABLET_DIAGONAL_INCHES = 7;
};
