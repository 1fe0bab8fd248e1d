// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QImage>
#include <QQuickItem>
#include <qqmlintegration.h>

// Draws a picture held in memory (the review's photo, which has no address
// an Image could load), scaled to the item with its proportions kept.
class PhotoItem : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    // A QImage; held as a variant, the type QML knows it by.
    Q_PROPERTY(QVariant image READ image WRITE setImage NOTIFY imageChanged)
    // The picture's own size, in pixels.
    Q_PROPERTY(int sourceWidth READ sourceWidth NOTIFY imageChanged)
    Q_PROPERTY(int sourceHeight READ sourceHeight NOTIFY imageChanged)

public:
    explicit PhotoItem(QQuickItem *parent = nullptr);

    QVariant image() const;
    void setImage(const QVariant &image);
    int sourceWidth() const;
    int sourceHeight() const;

signals:
    void imageChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *node, UpdatePaintNodeData *) override;

private:
    QImage m_image;
    bool m_imageChanged = false;
};
