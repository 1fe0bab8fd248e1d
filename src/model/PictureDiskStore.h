// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QByteArray>
#include <QObject>
#include <QThread>
#include <QUrl>

#include <functional>

class QNetworkDiskCache;

// The encoded pictures kept on disk, least recently used dropped first once
// they pass their budget. The disk is read and written on a thread of the
// store's own, in the order asked, so a row scrolling back in never waits
// for the disk on the thread that draws.
class PictureDiskStore : public QObject
{
public:
    PictureDiskStore(const QString &folder, qint64 maxBytes, QObject *parent = nullptr);
    // Finishes what was asked of it before it goes, so a picture just kept is on disk.
    ~PictureDiskStore() override;

    // The kept bytes of url, or empty ones when none are kept; answered on
    // context's thread, never at once. context must outlive this store.
    using Found = std::function<void(const QByteArray &encoded)>;
    void read(const QUrl &url, QObject *context, Found found);
    void write(const QUrl &url, const QByteArray &encoded);
    void remove(const QUrl &url);

private:
    QThread m_thread;
    // Lives on m_thread; deleted once it has stopped.
    QNetworkDiskCache *m_cache;
};
