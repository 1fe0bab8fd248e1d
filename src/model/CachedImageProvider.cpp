// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "model/CachedImageProvider.h"

#include "model/CachedImageResponse.h"
#include "model/ImageCache.h"

// Turns the id of a QML image request back into a picture address and makes a new response for it
// at the size asked for.
CachedImageProvider::CachedImageProvider(ImageCache *cache)
    : m_cache(cache)
{
}

QQuickImageResponse *CachedImageProvider::requestImageResponse(const QString &id, const QSize &requestedSize)
{
    return new CachedImageResponse(m_cache, ImageCache::addressOf(id), requestedSize);
}
