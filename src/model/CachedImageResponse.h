#pragma once

#include <QImage>
#include <QQuickImageResponse>
#include <QSize>
#include <QString>

class ImageCache;

// One picture asked for by the QML engine. It is made on the engine's loading
// thread and moved to the cache's thread at once, so the cache answers it,
// and the engine deletes it (deleteLater), on that one thread.
class CachedImageResponse : public QQuickImageResponse
{
    Q_OBJECT

public:
    CachedImageResponse(ImageCache *cache, const QString &address, const QSize &requestedSize);

    // The cached original, scaled on the way out to the size asked for.
    QQuickTextureFactory *textureFactory() const override;
    QString errorString() const override;

    // Fits image into requested, keeping its aspect ratio; a side of 0 or
    // less follows the other one, and no side at all keeps the image as it is.
    static QImage scaledTo(const QImage &image, const QSize &requested);

private:
    void answer(const QImage &image, const QString &error);

    QSize m_requestedSize;
    QImage m_image;
    QString m_error;
};
