// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QByteArray>
#include <QCache>
#include <QSize>
#include <QString>

// Draws the catalogue's pictures on request: a landscape in colours of the
// picture's own, with its title written on it, as JPEG. Drawn pictures are
// kept in a bounded cache.
class PictureRenderer
{
public:
    struct Picture
    {
        QString title;
        QString caption;
        quint32 colourSeed = 0;
        QSize size;
    };

    QByteArray render(const Picture &picture);

private:
    QCache<QString, QByteArray> m_cache{16 * 1024 * 1024};
};
