// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QImage>
#include <QQuickImageResponse>
#include <QSize>
#include <QString>

class ImageCache;

// One picture asked for by the QML engine. It is made on the engine's loading
// thread and moved to the cache's thread at once, so the cache answers it,
// and the engine cancels and deletes it (deleteLater), on that one thread.
class CachedImageResponse : public QQuickImageResponse
{
    Q_OBJECT

public:
    CachedImageResponse(ImageCache *cache, const QString &address, const QSize &requestedSize);

    // The picture as the cache decoded it, at the size asked for.
    QQuickTextureFactory *textureFactory() const override;
    QString errorString() const override;

    // The row went away before its picture came: the cache lets the load go
    // (stopping it when no one else waits for it) and nothing is delivered.
    void cancel() override;

private:
    void answer(const QImage &image, const QString &error);

    ImageCache *m_cache;
    QString m_address;
    QSize m_requestedSize;
    bool m_done = false;
    QImage m_image;
    QString m_error;
};
