// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

// A review's photo: the picture scaled to 800 pixels wide with its
// proportions kept, shrunk or enlarged, on an opaque white ground of 800 by
// the scaled height with the fraction dropped.
//
// Two shapes would make no sensible photo: a picture so wide that its
// scaled height drops below one pixel gets a ground one pixel high, and one
// so narrow that its ground would be taller than MAX_HEIGHT (a 1 by 1000
// picture asks for 800 by 800,000, gigabytes) is drawn whole, its own
// proportions kept, centred on a ground of MAX_HEIGHT.
namespace ReviewPhoto {

inline constexpr int WIDTH = 800;
inline constexpr int MAX_HEIGHT = 8 * WIDTH;

QSize groundSize(const QSize &picture);
// Where the picture lands on its ground.
QRect placement(const QSize &picture);
// The picture on its white ground; a null image for a null picture.
QImage onWhiteGround(const QImage &picture);
// The picture in file, turned upright as the camera meant it and put on its
// ground; a null image when the file holds no picture that can be read.
// Reads nothing but the file, so it runs off the UI thread.
QImage load(const QString &file);

} // namespace ReviewPhoto
