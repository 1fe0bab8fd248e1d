// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QQuickAsyncImageProvider>

class ImageCache;

// The QML engine's way into the shared image cache: image://cache/<id>, the
// id made by ImageCache::sourceFor. The engine owns this front; the cache
// behind it is shared by every engine and outlives them.
class CachedImageProvider : public QQuickAsyncImageProvider
{
public:
    explicit CachedImageProvider(ImageCache *cache);

    // Called on the engine's image loading thread.
    QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override;

private:
    ImageCache *m_cache;
};
