// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "PictureRenderer.h"

#include <QBuffer>
#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

// Draws a picture as JPEG bytes, with the cache in front of the drawing. render() looks the
// picture up by a key made of its title, caption, seed and size, and on a miss paints the
// landscape, lays the title band over it and encodes the result. Shapes and colours come from
// arithmetic on the seed, with no random source, so a picture that has dropped out of the cache is
// drawn with the same landscape again.
QColor hue(quint32 seed, int shift, int saturation, int value)
{
    return QColor::fromHsv(int((seed + quint32(shift)) % 360), saturation, value);
}

void drawLandscape(QPainter &painter, const QSize &size, quint32 seed)
{
    const int w = size.width();
    const int h = size.height();
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, hue(seed, 0, 120, 250));
    sky.setColorAt(1, hue(seed, 40, 170, 200));
    painter.fillRect(QRect(QPoint(0, 0), size), sky);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 240, 190, 220));
    const int sun = h / 5;
    // The sun's centre lies between 20 % and 79 % of the width: seed 75 gives 75 % 60 = 15, so
    // 0.35 of it.
    painter.drawEllipse(QPoint(int(w * (0.2 + (seed % 60) / 100.0)), h / 3), sun, sun);

    // Two ranges of hills, the nearer one darker.
    for (int range = 0; range < 2; ++range) {
        QPainterPath hills;
        hills.moveTo(0, h);
        // Each range reads other bits of the seed and gets 3 to 5 peaks. Seed 75 gives 3 for the
        // far range (75 % 3 = 0) and 4 for the near one (75 >> 4 = 4, 4 % 3 = 1).
        const int peaks = 3 + int((seed >> (range * 4)) % 3);
        for (int i = 0; i <= peaks; ++i) {
            const double x = w * double(i) / peaks;
            const double top = h * (0.45 + 0.15 * range + 0.1 * (((seed >> i) + range) % 3));
            hills.lineTo(x, top);
        }
        hills.lineTo(w, h);
        hills.closeSubpath();
        painter.setBrush(hue(seed, 120 + range * 20, 140, 150 - range * 50));
        painter.drawPath(hills);
    }
}

void drawTitle(QPainter &painter, const QSize &size, const QString &title, const QString &caption)
{
    // Text needs the font database, which only a GUI application has.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    const int margin = qMax(4, size.width() / 30);
    const QRect band(0, size.height() * 2 / 3, size.width(), size.height() / 3);
    painter.fillRect(band, QColor(0, 0, 0, 110));
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(qMax(8, size.height() / 12));
    painter.setFont(font);
    painter.setPen(Qt::white);
    const QRect text = band.adjusted(margin, margin / 2, -margin, -margin / 2);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, title);
    font.setBold(false);
    font.setPixelSize(qMax(7, size.height() / 18));
    painter.setFont(font);
    painter.drawText(text, Qt::AlignRight | Qt::AlignBottom, caption);
}

} // namespace

QByteArray PictureRenderer::render(const Picture &picture)
{
    const QString key = QStringLiteral("%1|%2|%3|%4x%5")
                            .arg(picture.title, picture.caption)
                            .arg(picture.colourSeed)
                            .arg(picture.size.width())
                            .arg(picture.size.height());
    if (const QByteArray *cached = m_cache.object(key))
        return *cached;

    QImage image(picture.size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawLandscape(painter, picture.size, picture.colourSeed);
    drawTitle(painter, picture.size, picture.title, picture.caption);
    painter.end();

    auto *jpeg = new QByteArray;
    QBuffer buffer(jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 85);
    // The copy must be taken before insert(): the cache then owns the array and deletes it at once
    // if it costs more than the whole limit.
    const QByteArray result = *jpeg;
    // The cost is the JPEG's length, so the cache limit counts bytes, not pictures.
    m_cache.insert(key, jpeg, jpeg->size());
    return result;
}
