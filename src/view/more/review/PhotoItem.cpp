// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/more/review/PhotoItem.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>

// Keeps a QImage for QML and paints it through one scene graph image node. setImage() stores the
// picture and raises m_imageChanged; the next updatePaintNode() uploads it as a texture and lowers
// the flag, so a mere resize moves the rectangle without a new upload.
PhotoItem::PhotoItem(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

QVariant PhotoItem::image() const
{
    return m_image;
}

void PhotoItem::setImage(const QVariant &picture)
{
    const QImage image = picture.value<QImage>();
    // Equal cache keys mean the same shared pixels, so setting the same picture again neither
    // signals nor repaints. A variant without an image gives a null one.
    if (m_image.cacheKey() == image.cacheKey())
        return;
    m_image = image;
    m_imageChanged = true;
    setImplicitSize(image.width(), image.height());
    emit imageChanged();
    update();
}

int PhotoItem::sourceWidth() const
{
    return m_image.width();
}

int PhotoItem::sourceHeight() const
{
    return m_image.height();
}

QSGNode *PhotoItem::updatePaintNode(QSGNode *node, UpdatePaintNodeData *)
{
    if (m_image.isNull() || width() <= 0 || height() <= 0) {
        delete node;
        return nullptr;
    }
    auto *imageNode = static_cast<QSGImageNode *>(node);
    if (!imageNode) {
        imageNode = window()->createImageNode();
        // The node deletes its texture when it is replaced or the node goes.
        imageNode->setOwnsTexture(true);
        imageNode->setFiltering(QSGTexture::Linear);
        // A fresh node has no texture, even if the picture was uploaded to an earlier one.
        m_imageChanged = true;
    }
    if (m_imageChanged) {
        imageNode->setTexture(window()->createTextureFromImage(m_image));
        m_imageChanged = false;
    }
    const QSizeF shown = QSizeF(m_image.size()).scaled(size(), Qt::KeepAspectRatio);
    // Centres the picture: 800 by 600 in a 400 by 400 item is shown 400 by 300, 50 down from the
    // top.
    imageNode->setRect(QRectF(QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown));
    return imageNode;
}
