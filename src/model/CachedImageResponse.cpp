#include "model/CachedImageResponse.h"

#include "model/ImageCache.h"

#include <QPointer>

CachedImageResponse::CachedImageResponse(ImageCache *cache, const QString &address, const QSize &requestedSize)
    : m_requestedSize(requestedSize)
{
    moveToThread(cache->thread());
    QMetaObject::invokeMethod(
        cache,
        [cache, address, self = QPointer<CachedImageResponse>(this)] {
            if (!self)
                return;
            cache->fetch(address, self, [self](const QImage &image, const QString &error) {
                if (self)
                    self->answer(image, error);
            });
        },
        Qt::QueuedConnection);
}

void CachedImageResponse::answer(const QImage &image, const QString &error)
{
    m_image = image;
    m_error = image.isNull() && error.isEmpty() ? QStringLiteral("No picture") : error;
    emit finished();
}

QQuickTextureFactory *CachedImageResponse::textureFactory() const
{
    return m_image.isNull() ? nullptr : QQuickTextureFactory::textureFactoryForImage(scaledTo(m_image, m_requestedSize));
}

QString CachedImageResponse::errorString() const
{
    return m_error;
}

QImage CachedImageResponse::scaledTo(const QImage &image, const QSize &requested)
{
    const bool width = requested.width() > 0;
    const bool height = requested.height() > 0;
    if (width && height)
        return image.scaled(requested, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (width)
        return image.scaledToWidth(requested.width(), Qt::SmoothTransformation);
    if (height)
        return image.scaledToHeight(requested.height(), Qt::SmoothTransformation);
    return image;
}
