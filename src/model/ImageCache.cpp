// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "model/ImageCache.h"

#include "model/CachedImageProvider.h"
#include "model/PictureDiskStore.h"
#include "task/NetworkAccess.h"

#include <QBuffer>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QThread>

namespace {
// Serves decoded pictures by address and size, looking in the decoded images, the encoded bytes in
// memory and the disk store before it uses the network. fetch answers a decoded hit at once;
// otherwise it adds a waiter to the pending entry of the address, which all sizes share. That
// entry moves through startLoad, an optional disk read, a download that may have to queue, and one
// decode for each awaited size. The entries are handled on the cache's thread, while decoder
// threads get the bytes and post their image back.
const QString kScheme = QStringLiteral("image://%1/").arg(ImageCache::PROVIDER_ID);

// The URL-safe alphabet without padding leaves no slash, plus or equals sign, so the id can stand
// in an image URL as it is.
constexpr auto kIdEncoding = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

// Two decodes at once keep a fling's pictures coming without taking every
// core from the render thread.
constexpr int kDecodeThreads = 2;

// Decodes straight to the size asked for: a JPEG is then scaled while it is
// decoded, and the full-size picture is never in memory.
QImage decodeAt(const QByteArray &encoded, const QSize &requested)
{
    QBuffer buffer;
    buffer.setData(encoded);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Asked before any pixels are decoded. When the format does not tell its size, the picture is
    // read unscaled.
    const QSize full = reader.size();
    if (full.isValid()) {
        const QSize target = ImageCache::fittedSize(full, requested);
        if (target != full)
            reader.setScaledSize(target);
    }
    return reader.read();
}
}

ImageCache::ImageCache(qint64 maxBytes, QObject *parent)
    : QObject(parent)
    , m_images(maxBytes > 0 ? maxBytes : DEFAULT_MAX_BYTES)
    , m_encoded(ENCODED_MEMORY_BYTES)
{
    m_decoders.setMaxThreadCount(kDecodeThreads);
}

ImageCache::~ImageCache()
{
    for (const PendingLoad &load : std::as_const(m_pending)) {
        if (!load.reply)
            continue;
        // Cut off before the abort, because abort emits finished and loaded would then change the
        // map under this loop.
        disconnect(load.reply, nullptr, this, nullptr);
        load.reply->abort();
        load.reply->deleteLater();
    }
    // Its last reads answer into this cache, still whole here.
    m_disk.reset();
    // Emptied after the disk store, whose last answers may still start decodes. Waiting decodes
    // are dropped and running ones waited for, since they post their result to this object.
    m_decoders.clear();
    m_decoders.waitForDone();
}

QSize ImageCache::normalised(const QSize &size)
{
    // Sides QML leaves unset (-1) and zero mean the same: follow the picture.
    return {qMax(0, size.width()), qMax(0, size.height())};
}

QString ImageCache::keyOf(const QString &address, const QSize &size)
{
    // Normalised first, so that 100 by -1 and 100 by 0 share the key that starts with 100x0.
    const QSize drawn = normalised(size);
    return QStringLiteral("%1x%2 ").arg(drawn.width()).arg(drawn.height()) + address;
}

// A full size of 800x600 becomes 400x300 for a request of 400x400, 200x150 for width 200 alone and
// 400x300 for height 300 alone. Requests larger than the picture enlarge it. The floor of 1 keeps
// a very flat picture drawable: 1000x1 at width 100 would otherwise round to height 0.
QSize ImageCache::fittedSize(const QSize &full, const QSize &requested)
{
    const bool width = requested.width() > 0;
    const bool height = requested.height() > 0;
    // Also keeps the divisions below from dividing by zero.
    if (full.isEmpty())
        return full;
    if (width && height)
        return full.scaled(requested, Qt::KeepAspectRatio);
    if (width)
        return {requested.width(), qMax(1, qRound(double(full.height()) * requested.width() / full.width()))};
    if (height)
        return {qMax(1, qRound(double(full.width()) * requested.height() / full.height())), requested.height()};
    return full;
}

void ImageCache::fetch(const QString &address, QObject *context, Callback done, const QSize &size)
{
    Q_ASSERT(QThread::currentThread() == thread());
    if (const QImage *image = m_images.object(keyOf(address, size))) {
        // On a hit the callback runs before fetch returns, so callers must be ready for it by
        // then.
        done(*image, QString());
        return;
    }
    PendingLoad &load = m_pending[address];
    const QSize drawn = normalised(size);
    // Worked out before the new waiter is appended, or it would find itself and no decode would
    // start for a new size.
    const bool sizeAwaited = std::any_of(load.waiters.cbegin(), load.waiters.cend(),
                                         [&drawn](const Waiter &waiter) { return waiter.size == drawn; });
    load.waiters.append(Waiter{context, drawn, std::move(done)});
    // The bytes are here already: a new size needs only a decode, and a size already awaited is
    // answered by the decode under way.
    if (load.downloaded) {
        if (!sizeAwaited)
            decode(address, drawn);
    } else if (!load.reply && !load.queued && !load.readingDisk) {
        startLoad(address);
    }
}

void ImageCache::letGo(const QString &address, const QSize &size, QObject *context)
{
    const auto load = m_pending.find(address);
    if (load == m_pending.end())
        return;
    const QSize drawn = normalised(size);
    load->waiters.removeIf(
        [context, &drawn](const Waiter &waiter) { return waiter.context == context && waiter.size == drawn; });
    if (wanted(*load))
        return;
    if (load->queued) {
        m_pending.erase(load);
        m_queue.removeOne(address);
        return;
    }
    // Without a reply a disk read or a decode is under way. It runs on, and readFromDisk or
    // decoded clears up the entry.
    if (!load->reply)
        return;
    // Nobody waits for the download any more: it stops, and its connection
    // is free for what the traveller looks at now.
    QNetworkReply *reply = load->reply;
    m_pending.erase(load);
    disconnect(reply, nullptr, this, nullptr);
    reply->abort();
    reply->deleteLater();
    // The slot is refilled here because loaded no longer runs for the disconnected reply.
    startQueued();
}

bool ImageCache::wanted(const PendingLoad &load)
{
    // A context that has been destroyed reads as null, so a waiter that never called letGo does
    // not count.
    return std::any_of(load.waiters.cbegin(), load.waiters.cend(),
                       [](const Waiter &waiter) { return !waiter.context.isNull(); });
}

void ImageCache::startLoad(const QString &address)
{
    // Picture addresses come from the server: they may not reach local files.
    const QUrl url = NetworkAccess::linkUrl(address);
    if (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")) {
        fail(address, QStringLiteral("Not a picture address: %1").arg(address));
        return;
    }
    // A copy: the kept bytes are put back as the latest, which replaces them.
    if (const QByteArray *encoded = m_encoded.object(address)) {
        decodeEverySize(address, QByteArray(*encoded), Source::Memory);
        return;
    }
    if (m_disk) {
        // Marks the entry as busy, so that another fetch during the read joins it instead of
        // starting a second one.
        m_pending[address].readingDisk = true;
        m_disk->read(url, this, [this, address](const QByteArray &encoded) { readFromDisk(address, encoded); });
        return;
    }
    downloadOrQueue(address);
}

void ImageCache::readFromDisk(const QString &address, const QByteArray &encoded)
{
    const auto load = m_pending.find(address);
    if (load == m_pending.end() || !load->readingDisk)
        return;
    load->readingDisk = false;
    // Let go while the disk was read: nothing to decode or download.
    if (!wanted(*load)) {
        m_pending.erase(load);
        return;
    }
    if (!encoded.isEmpty())
        decodeEverySize(address, encoded, Source::Disk);
    else
        downloadOrQueue(address);
}

void ImageCache::downloadOrQueue(const QString &address)
{
    if (loadsInFlight() >= MAX_DOWNLOADS) {
        // The flag and the queue entry belong together: startQueued skips an address whose flag is
        // not set.
        m_pending[address].queued = true;
        m_queue.append(address);
        return;
    }
    download(address);
}

void ImageCache::useNetwork(NetworkAccess *network)
{
    m_network = network;
}

void ImageCache::download(const QString &address)
{
    // A picture over its cap is no list picture: the network manager stops
    // it before it eats memory, and logs it.
    if (!m_network) {
        fail(address, QStringLiteral("No network to load %1 from").arg(address));
        return;
    }
    QNetworkReply *reply = m_network->manager()->get(
        m_network->request(NetworkAccess::linkUrl(address), NetworkAccess::Answer::Picture));
    m_pending[address].reply = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply, address] { loaded(address, reply); });
}

void ImageCache::startQueued()
{
    // The latest asked first: in a scrolling list, the rows now on screen.
    while (!m_queue.isEmpty() && loadsInFlight() < MAX_DOWNLOADS) {
        const QString address = m_queue.takeLast();
        const auto load = m_pending.find(address);
        if (load == m_pending.end() || !load->queued)
            continue;
        load->queued = false;
        download(address);
    }
}

void ImageCache::loaded(const QString &address, QNetworkReply *reply)
{
    reply->deleteLater();
    const auto load = m_pending.find(address);
    // Ignores a reply that is not the one its entry now waits for.
    if (load == m_pending.end() || load->reply != reply)
        return;
    // Cleared first, so that this download no longer counts in loadsInFlight and startQueued can
    // give its slot away.
    load->reply = nullptr;
    if (reply->error() != QNetworkReply::NoError)
        fail(address, reply->errorString());
    else
        decodeEverySize(address, reply->readAll(), Source::Network);
    startQueued();
}

void ImageCache::keepEncoded(const QString &address, PendingLoad &load, bool decodable)
{
    // Only bytes that make a picture are kept: an error page the server sent
    // once is asked for again next time.
    if (!decodable) {
        // Undecodable bytes leave the disk too, or each later fetch would read them again instead
        // of downloading.
        if (m_disk && load.source == Source::Disk)
            m_disk->remove(NetworkAccess::linkUrl(address));
        return;
    }
    if (load.source == Source::Memory)
        return;
    m_encoded.insert(address, new QByteArray(load.encoded), load.encoded.size());
    if (load.source == Source::Network)
        keepOnDisk(NetworkAccess::linkUrl(address), load.encoded);
    // Kept once, whatever other sizes of it are still being decoded.
    load.source = Source::Memory;
}

void ImageCache::keepOnDisk(const QUrl &url, const QByteArray &encoded)
{
    if (m_disk)
        m_disk->write(url, encoded);
}

void ImageCache::decodeEverySize(const QString &address, QByteArray encoded, Source source)
{
    PendingLoad *load = &m_pending[address];
    load->downloaded = true;
    load->encoded = std::move(encoded);
    load->source = source;
    // Waiters of one size share a decode: two at 100x0 and one at 200x0 make two decodes, not
    // three.
    QList<QSize> sizes;
    for (const Waiter &waiter : std::as_const(load->waiters)) {
        if (!sizes.contains(waiter.size))
            sizes.append(waiter.size);
    }
    for (const QSize &size : std::as_const(sizes))
        decode(address, size);
}

void ImageCache::decode(const QString &address, const QSize &size)
{
    PendingLoad &load = m_pending[address];
    ++load.decoding;
    // The bytes are captured by value because the entry belongs to the cache's thread. QByteArray
    // shares its data, so this copies no pixels or file contents.
    m_decoders.start([this, address, size, encoded = load.encoded] {
        const QImage image = decodeAt(encoded, size);
        QMetaObject::invokeMethod(this, [this, address, size, image] { decoded(address, size, image); },
                                  Qt::QueuedConnection);
    });
}

void ImageCache::decoded(const QString &address, const QSize &size, const QImage &image)
{
    // Kept even when nobody waits any more. QCache deletes an image at once when it costs more
    // than the whole limit, so the waiters below get image itself and not the cached one.
    if (!image.isNull())
        m_images.insert(keyOf(address, size), new QImage(image), image.sizeInBytes());
    const auto load = m_pending.find(address);
    if (load == m_pending.end())
        return;
    keepEncoded(address, *load, !image.isNull());
    // The waiters are taken out first and answered last, since a callback may call fetch and
    // change the entries.
    QList<Waiter> answered;
    load->waiters.removeIf([&answered, &size](const Waiter &waiter) {
        if (waiter.size != size)
            return false;
        answered.append(waiter);
        return true;
    });
    // With two sizes decoding, the first result takes the count from 2 to 1 and the entry stays;
    // the second takes it to 0 and the entry goes.
    if (--load->decoding == 0 && load->waiters.isEmpty())
        m_pending.erase(load);
    answer(answered, image, image.isNull() ? QStringLiteral("Not a picture: %1").arg(address) : QString());
}

void ImageCache::fail(const QString &address, const QString &error)
{
    // take removes the entry before the callbacks run, so one that fetches the address again
    // begins a new load.
    answer(m_pending.take(address).waiters, QImage(), error);
}

void ImageCache::answer(const QList<Waiter> &waiters, const QImage &image, const QString &error)
{
    for (const Waiter &waiter : waiters) {
        // Checked right before each call, as an earlier callback may have destroyed this context.
        if (waiter.context)
            waiter.done(image, error);
    }
}

bool ImageCache::contains(const QString &address, const QSize &size) const
{
    return m_images.contains(keyOf(address, size));
}

int ImageCache::count() const
{
    return int(m_images.count());
}

qint64 ImageCache::bytes() const
{
    return m_images.totalCost();
}

qint64 ImageCache::maxBytes() const
{
    return m_images.maxCost();
}

void ImageCache::setMaxBytes(qint64 maxBytes)
{
    // Lowering the limit drops the least recently used pictures at once.
    m_images.setMaxCost(maxBytes > 0 ? maxBytes : DEFAULT_MAX_BYTES);
}

void ImageCache::useDiskCache(const QString &folder, qint64 maxBytes)
{
    // The store it replaces answers its last reads before it goes.
    m_disk = std::make_unique<PictureDiskStore>(folder, maxBytes);
}

int ImageCache::loadsInFlight() const
{
    // Entries that are queued, reading the disk or decoding have no reply and take up no download
    // slot.
    return int(std::count_if(m_pending.cbegin(), m_pending.cend(), [](const PendingLoad &load) { return load.reply; }));
}

QQuickImageProvider *ImageCache::createImageProvider()
{
    return new CachedImageProvider(this);
}

QString ImageCache::sourceFor(const QString &address)
{
    return kScheme + QString::fromLatin1(address.toUtf8().toBase64(kIdEncoding));
}

QString ImageCache::addressOf(const QString &imageId)
{
    const auto decoded =
        QByteArray::fromBase64Encoding(imageId.toLatin1(), kIdEncoding | QByteArray::AbortOnBase64DecodingErrors);
    // A malformed id gives a null string instead of a partly decoded address.
    return decoded ? QString::fromUtf8(*decoded) : QString();
}
