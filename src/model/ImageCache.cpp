#include "model/ImageCache.h"

#include "model/CachedImageProvider.h"
#include "task/NetworkAccess.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QThread>

namespace {
const QString kScheme = QStringLiteral("image://%1/").arg(ImageCache::PROVIDER_ID);

constexpr auto kIdEncoding = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;
}

ImageCache::ImageCache(int maxEntries, QObject *parent)
    : QObject(parent)
    , m_images(maxEntries > 0 ? maxEntries : DEFAULT_MAX_ENTRIES)
{
}

ImageCache::~ImageCache()
{
    for (const PendingLoad &load : std::as_const(m_pending)) {
        if (!load.reply)
            continue;
        disconnect(load.reply, nullptr, this, nullptr);
        load.reply->abort();
        load.reply->deleteLater();
    }
}

void ImageCache::fetch(const QString &address, QObject *context, Callback done)
{
    Q_ASSERT(QThread::currentThread() == thread());
    if (const QImage *image = m_images.object(address)) {
        done(*image, QString());
        return;
    }
    m_pending[address].waiters.append(Waiter{context, std::move(done)});
    if (!m_pending[address].reply)
        startLoad(address);
}

void ImageCache::startLoad(const QString &address)
{
    // Picture addresses come from the server: they may not reach local files.
    const QUrl url = NetworkAccess::linkUrl(address);
    if (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")) {
        finishLoad(address, QImage(), QStringLiteral("Not a picture address: %1").arg(address));
        return;
    }
    // A picture over its cap is no list picture: the network manager stops
    // it before it eats memory, and logs it.
    QNetworkReply *reply =
        NetworkAccess::manager()->get(NetworkAccess::request(url, NetworkAccess::Answer::Picture));
    m_pending[address].reply = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply, address] {
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError) {
            finishLoad(address, QImage(), reply->errorString());
            return;
        }
        QImage image;
        if (!image.loadFromData(reply->readAll())) {
            finishLoad(address, QImage(), QStringLiteral("Not a picture: %1").arg(address));
            return;
        }
        finishLoad(address, image, QString());
    });
}

void ImageCache::finishLoad(const QString &address, const QImage &image, const QString &error)
{
    if (!image.isNull())
        m_images.insert(address, new QImage(image));
    const QList<Waiter> waiters = m_pending.take(address).waiters;
    for (const Waiter &waiter : waiters) {
        if (waiter.context)
            waiter.done(image, error);
    }
}

bool ImageCache::contains(const QString &address) const
{
    return m_images.contains(address);
}

int ImageCache::count() const
{
    return int(m_images.count());
}

int ImageCache::maxEntries() const
{
    return int(m_images.maxCost());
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
    return decoded ? QString::fromUtf8(*decoded) : QString();
}
