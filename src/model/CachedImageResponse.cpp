// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "model/CachedImageResponse.h"

#include "model/ImageCache.h"

#include <QPointer>

CachedImageResponse::CachedImageResponse(ImageCache *cache, const QString &address, const QSize &requestedSize)
    : m_cache(cache)
    , m_address(address)
    , m_requestedSize(requestedSize)
{
    moveToThread(cache->thread());
    QMetaObject::invokeMethod(
        cache,
        [cache, address, requestedSize, self = QPointer<CachedImageResponse>(this)] {
            if (!self || self->m_done)
                return;
            cache->fetch(
                address, self,
                [self](const QImage &image, const QString &error) {
                    if (self)
                        self->answer(image, error);
                },
                requestedSize);
        },
        Qt::QueuedConnection);
}

void CachedImageResponse::answer(const QImage &image, const QString &error)
{
    if (m_done)
        return;
    m_done = true;
    m_image = image;
    m_error = image.isNull() && error.isEmpty() ? QStringLiteral("No picture") : error;
    emit finished();
}

void CachedImageResponse::cancel()
{
    // The engine may call this from its loading thread; the cache is only
    // touched on its own.
    QMetaObject::invokeMethod(this, [this] {
        if (m_done)
            return;
        m_done = true;
        m_cache->letGo(m_address, m_requestedSize, this);
        // The engine still waits for the end of a cancelled response to let it go.
        emit finished();
    });
}

QQuickTextureFactory *CachedImageResponse::textureFactory() const
{
    return m_image.isNull() ? nullptr : QQuickTextureFactory::textureFactoryForImage(m_image);
}

QString CachedImageResponse::errorString() const
{
    return m_error;
}
