// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "model/PictureDiskStore.h"

#include <QIODevice>
#include <QNetworkDiskCache>

#include <memory>

// Keeps a QNetworkDiskCache on a worker thread and posts each read, write and remove to that
// thread as a call. Calls posted from one thread run in the order they were made, so a read asked
// for after a write of the same address runs after it. A read's answer travels back as a second
// queued call, to the context's thread.
PictureDiskStore::PictureDiskStore(const QString &folder, qint64 maxBytes, QObject *parent)
    : QObject(parent)
    , m_cache(new QNetworkDiskCache)
{
    m_cache->setCacheDirectory(folder);
    m_cache->setMaximumCacheSize(maxBytes);
    m_thread.setObjectName(QStringLiteral("picture disk"));
    // Only an object without a parent can change threads, so the cache is given none.
    m_cache->moveToThread(&m_thread);
    m_thread.start(QThread::LowPriority);
}

PictureDiskStore::~PictureDiskStore()
{
    // The empty call queues behind the work already posted and blocks until it has run; quit()
    // alone could end the event loop with calls still waiting.
    QMetaObject::invokeMethod(m_cache, [] {}, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
    delete m_cache;
}

void PictureDiskStore::read(const QUrl &url, QObject *context, Found found)
{
    QMetaObject::invokeMethod(m_cache, [context, cache = m_cache, url, found = std::move(found)] {
        QByteArray encoded;
        // The device data() returns is the caller's to delete.
        if (const std::unique_ptr<QIODevice> kept(cache->data(url)); kept)
            encoded = kept->readAll();
        QMetaObject::invokeMethod(context, [found, encoded] { found(encoded); }, Qt::QueuedConnection);
    });
}

void PictureDiskStore::write(const QUrl &url, const QByteArray &encoded)
{
    QMetaObject::invokeMethod(m_cache, [cache = m_cache, url, encoded] {
        QNetworkCacheMetaData entry;
        entry.setUrl(url);
        entry.setSaveToDisk(true);
        QIODevice *file = cache->prepare(entry);
        if (!file)
            return;
        file->write(encoded);
        cache->insert(file);
    });
}

void PictureDiskStore::remove(const QUrl &url)
{
    QMetaObject::invokeMethod(m_cache, [cache = m_cache, url] { cache->remove(url); });
}
