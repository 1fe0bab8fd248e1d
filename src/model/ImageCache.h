// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QThreadPool>
#include <QByteArray>
#include <functional>
#include <memory>

class NetworkAccess;
class PictureDiskStore;
class QNetworkReply;
class QQuickImageProvider;

// The application-wide cache of server pictures, decoded at the size they are
// drawn at. Its budget is bytes of decoded pixels, so a list of small row
// pictures holds many and a few detail photos do not eat the memory; each
// address is held once per size asked for. Pictures are decoded on worker
// threads, never on the thread that draws. The encoded bytes of the latest
// pictures stay in memory too, so the same picture at another size (a row's
// picture as the detail's header) is decoded, not downloaded, again; and all
// of them are kept in a second, larger budget on disk (useDiskCache), so a
// picture the memory let go is not downloaded again, in this run or the next;
// the disk is read and written off the main thread.
// Rows asking for the same address at once share one load; a load nobody
// waits for any more is stopped. Lives on the main thread, where the network
// manager lives.
class ImageCache : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 DEFAULT_MAX_BYTES = 24 * 1024 * 1024;
    static constexpr qint64 ENCODED_MEMORY_BYTES = 1024 * 1024;
    // Qt opens six connections to a host; pictures take four at most, so a
    // page or price request always finds one free instead of queueing
    // behind pictures.
    static constexpr int MAX_DOWNLOADS = 4;
    // The name QML addresses the cache by: image://cache/...
    static inline const QString PROVIDER_ID = QStringLiteral("cache");

    explicit ImageCache(qint64 maxBytes = DEFAULT_MAX_BYTES, QObject *parent = nullptr);
    ~ImageCache() override;

    // Either the image or, when it could not be had, a reason.
    using Callback = std::function<void(const QImage &image, const QString &error)>;
    // Answers at once from memory, else when the load ends. size: the size
    // the picture is drawn at, fitted keeping its aspect ratio (a side of 0
    // follows the other; no size at all: as the picture comes). The answer
    // is dropped when context is destroyed first, and a load whose every
    // asker is gone or has let go is stopped. Only http and https addresses
    // are loaded.
    void fetch(const QString &address, QObject *context, Callback done, const QSize &size = QSize());
    // The asker context no longer wants address at size: it is not answered.
    void letGo(const QString &address, const QSize &size, QObject *context);

    // Whether address is held at size, without counting as a use.
    bool contains(const QString &address, const QSize &size = QSize()) const;
    int count() const;
    // Decoded bytes held, and the most that may be.
    qint64 bytes() const;
    qint64 maxBytes() const;
    void setMaxBytes(qint64 maxBytes);
    // Downloads under way (not yet answered by the network).
    int loadsInFlight() const;

    // Keeps the encoded pictures in folder, up to maxBytes, least recently
    // used dropped first. A picture address names one picture for good, so
    // a kept copy is used however old, whatever the server said of caching.
    static constexpr qint64 DEFAULT_DISK_BYTES = 50 * 1024 * 1024;
    void useDiskCache(const QString &folder, qint64 maxBytes = DEFAULT_DISK_BYTES);
    // The network pictures are downloaded through: the application's. Without
    // one, a picture not kept in memory or on disk fails to load.
    void useNetwork(NetworkAccess *network);

    // A new front for this cache that serves image://cache/<id>; the QML
    // engine that takes it owns it, the cache must outlive the engine.
    QQuickImageProvider *createImageProvider();
    // The image://cache/ source for a picture address. The address is
    // carried base64url-encoded, so URL handling cannot alter it on the way.
    static QString sourceFor(const QString &address);
    // The picture address of an id made by sourceFor; empty when it is none.
    static QString addressOf(const QString &imageId);

    // The size to decode a picture of full size at, for the size asked for.
    static QSize fittedSize(const QSize &full, const QSize &requested);

private:
    struct Waiter
    {
        QPointer<QObject> context;
        QSize size; // normalised
        Callback done;
    };
    // Where a load found its encoded bytes.
    enum class Source { Network, Disk, Memory };
    struct PendingLoad
    {
        // The application's network manager may go first at exit, taking its replies.
        QPointer<QNetworkReply> reply;
        // Once downloaded: the encoded picture, kept while sizes of it are decoded.
        bool downloaded = false;
        QByteArray encoded;
        Source source = Source::Network;
        // Waiting for a free connection of its own.
        bool queued = false;
        // Looked for on disk before it is downloaded.
        bool readingDisk = false;
        int decoding = 0;
        QList<Waiter> waiters;
    };

    static QSize normalised(const QSize &size);
    // Whether anyone still waits for the load.
    static bool wanted(const PendingLoad &load);
    static QString keyOf(const QString &address, const QSize &size);
    void startLoad(const QString &address);
    void readFromDisk(const QString &address, const QByteArray &encoded);
    void downloadOrQueue(const QString &address);
    void download(const QString &address);
    void startQueued();
    void loaded(const QString &address, QNetworkReply *reply);
    void keepOnDisk(const QUrl &url, const QByteArray &encoded);
    void decodeEverySize(const QString &address, QByteArray encoded, Source source);
    void keepEncoded(const QString &address, PendingLoad &load, bool decodable);
    void decode(const QString &address, const QSize &size);
    void decoded(const QString &address, const QSize &size, const QImage &image);
    void fail(const QString &address, const QString &error);
    static void answer(const QList<Waiter> &waiters, const QImage &image, const QString &error);

    QCache<QString, QImage> m_images;
    QCache<QString, QByteArray> m_encoded;
    QHash<QString, PendingLoad> m_pending;
    QList<QString> m_queue;
    std::unique_ptr<PictureDiskStore> m_disk;
    // The application may go first at exit, taking its network.
    QPointer<NetworkAccess> m_network;
    // Last, so it is gone first: its destructor waits for running decodes.
    QThreadPool m_decoders;
};
