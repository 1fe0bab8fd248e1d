// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

// Contrast of text against its background as WCAG 2 measures it: the ratio of
// the two colours' relative luminances, each lifted by 0.05, from 1 (none) to
// 21 (black on white). Body text needs 4.5.

#include <QColor>
#include <cmath>

namespace Contrast {

constexpr double AA_TEXT = 4.5;

// One sRGB channel, 0..1, back to linear light.
inline double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

inline double relativeLuminance(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

inline double ratio(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A translucent colour as it shows over an opaque backdrop.
inline QColor over(const QColor &colour, const QColor &backdrop)
{
    const double alpha = colour.alphaF();
    const auto mix = [alpha](double top, double bottom) { return top * alpha + bottom * (1 - alpha); };
    return QColor::fromRgbF(float(mix(colour.redF(), backdrop.redF())), float(mix(colour.greenF(), backdrop.greenF())),
                            float(mix(colour.blueF(), backdrop.blueF())));
}

} // namespace Contrast
