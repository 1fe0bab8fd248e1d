// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/more/review/ReviewPhoto.h"

#include <QImageReader>
#include <QPainter>
#include <algorithm>

namespace ReviewPhoto {

namespace {
bool isPicture(const QSize &size)
{
    return size.width() > 0 && size.height() > 0;
}

// The scaled height before the fraction is dropped, in whole-number arithmetic:
// floor(height * 800 / width).
qint64 scaledHeight(const QSize &picture)
{
    return qint64(picture.height()) * WIDTH / picture.width();
}
}

QSize groundSize(const QSize &picture)
{
    if (!isPicture(picture))
        return {};
    return {WIDTH, int(std::clamp<qint64>(scaledHeight(picture), 1, MAX_HEIGHT))};
}

QRect placement(const QSize &picture)
{
    if (!isPicture(picture))
        return {};
    const QSize ground = groundSize(picture);
    if (scaledHeight(picture) <= MAX_HEIGHT)
        return QRect(QPoint(0, 0), ground);
    const int width = int(std::max<qint64>(1, qint64(picture.width()) * MAX_HEIGHT / picture.height()));
    return QRect((WIDTH - width) / 2, 0, width, MAX_HEIGHT);
}

QImage onWhiteGround(const QImage &picture)
{
    if (picture.isNull())
        return {};
    QImage ground(groundSize(picture.size()), QImage::Format_RGB32);
    ground.fill(Qt::white);
    const QRect place = placement(picture.size());
    QPainter painter(&ground);
    // Scaled on its own first: a smooth scale averages every pixel it takes
    // in, where the painter's would only sample a large picture.
    painter.drawImage(place.topLeft(), picture.scaled(place.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return ground;
}

QImage load(const QString &file)
{
    QImageReader reader(file);
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    // A large photo from a camera is decoded straight at the size it is shown
    // at, where its format can: less memory and time than decoding it whole.
    if (isPicture(stored) && reader.supportsOption(QImageIOHandler::ScaledSize)) {
        const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
        const QSize upright = turned ? stored.transposed() : stored;
        const QSize shown = placement(upright).size();
        if (shown.width() < upright.width() && shown.height() < upright.height())
            reader.setScaledSize(turned ? shown.transposed() : shown);
    }
    const QImage picture = reader.read();
    if (picture.isNull())
        return {};
    return onWhiteGround(picture);
}

} // namespace ReviewPhoto
