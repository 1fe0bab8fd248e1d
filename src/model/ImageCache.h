#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QNetworkReply;
class QQuickImageProvider;

// The application-wide cache of server pictures: the decoded images of the
// most recently used addresses, loaded through the shared network manager.
// A picture that scrolls out of a list and back, or shows on a second screen,
// is not loaded again; rows asking for the same address at once share one load.
// Lives on the main thread, where the network manager lives.
class ImageCache : public QObject
{
    Q_OBJECT

public:
    static constexpr int DEFAULT_MAX_ENTRIES = 100;
    // The name QML addresses the cache by: image://cache/...
    static inline const QString PROVIDER_ID = QStringLiteral("cache");

    // The one cache of the run, made on the first call; that call's limit
    // holds for the whole run.

    explicit ImageCache(int maxEntries = DEFAULT_MAX_ENTRIES, QObject *parent = nullptr);
    ~ImageCache() override;

    // Either the image or, when it could not be had, a reason.
    using Callback = std::function<void(const QImage &image, const QString &error)>;
    // Answers at once from memory, else when the load ends. The answer is
    // dropped when context is destroyed first. Only http and https addresses
    // are loaded.
    void fetch(const QString &address, QObject *context, Callback done);

    // Whether address is held, without counting as a use.
    bool contains(const QString &address) const;
    int count() const;
    int maxEntries() const;

    // A new front for this cache that serves image://cache/<id>; the QML
    // engine that takes it owns it, the cache must outlive the engine.
    QQuickImageProvider *createImageProvider();
    // The image://cache/ source for a picture address. The address is
    // carried base64url-encoded, so URL handling cannot alter it on the way.
    static QString sourceFor(const QString &address);
    // The picture address of an id made by sourceFor; empty when it is none.
    static QString addressOf(const QString &imageId);

private:
    struct Waiter
    {
        QPointer<QObject> context;
        Callback done;
    };
    struct PendingLoad
    {
        // The shared network manager may go first at exit, taking its replies.
        QPointer<QNetworkReply> reply;
        QList<Waiter> waiters;
    };

    void startLoad(const QString &address);
    void finishLoad(const QString &address, const QImage &image, const QString &error);

    QCache<QString, QImage> m_images;
    QHash<QString, PendingLoad> m_pending;
};
