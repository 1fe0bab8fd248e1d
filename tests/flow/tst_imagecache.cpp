#include "DemoServer.h"
#include "model/ImageCache.h"
#include "task/NetworkAccess.h"
#include "vo/Record.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickAsyncImageProvider>
#include <QQuickImageResponse>
#include <QQuickTextureFactory>
#include <QSignalSpy>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {
// What one fetch answered.
struct Answer
{
    QImage image;
    QString error;
    bool answered = false;
};

ImageCache::Callback into(Answer &answer)
{
    return [&answer](const QImage &image, const QString &error) {
        answer = {image, error, true};
    };
}
}

class TestImageCache : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void loadsAPictureFromTheServer();
    void rowsAskingAtOnceShareOneLoad();
    void leastRecentlyUsedIsDroppedAfterTheLimit();
    void failuresAnswerAnError_data();
    void failuresAnswerAnError();
    void answerIsDroppedWhenItsAskerIsGone();
    void providerScalesOnTheWayOut();
    void qmlImageLoadsThroughTheCache_data();
    void qmlImageLoadsThroughTheCache();

private:
    Answer fetchAndWait(ImageCache &cache, const QString &address);
    // A distinct address of a real (small) picture of the demo server.
    QString picture(int n) const;
    int requestsFor(const QString &address) const;

    DemoServer m_server;
    QString m_newsPicture;
};

void TestImageCache::initTestCase()
{
    QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
    QNetworkReply *reply = NetworkAccess::manager()->get(
        NetworkAccess::request(m_server.baseUrl().resolved(QUrl(QStringLiteral("master.ashx?act=news")))));
    QSignalSpy finished(reply, &QNetworkReply::finished);
    QVERIFY(finished.wait());
    m_newsPicture = RecordList::fromJsonText(QString::fromUtf8(reply->readAll())).recordAt(0).text(QStringLiteral("pic"));
    reply->deleteLater();
    QVERIFY(m_newsPicture.startsWith(QLatin1String("http://127.0.0.1")));
}

void TestImageCache::init()
{
    m_server.resetOverrides();
    m_server.clearRequestLog();
}

Answer TestImageCache::fetchAndWait(ImageCache &cache, const QString &address)
{
    Answer answer;
    cache.fetch(address, this, into(answer));
    if (!QTest::qWaitFor([&answer] { return answer.answered; }))
        qWarning("no answer for %s", qPrintable(address));
    return answer;
}

QString TestImageCache::picture(int n) const
{
    return m_newsPicture + QStringLiteral("&size=tn&copy=%1").arg(n);
}

int TestImageCache::requestsFor(const QString &address) const
{
    const QString target = QString::fromLatin1(QUrl(address).toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority));
    return int(m_server.requestLog().count(target));
}

void TestImageCache::loadsAPictureFromTheServer()
{
    ImageCache cache;
    const Answer answer = fetchAndWait(cache, m_newsPicture);

    QVERIFY(answer.answered);
    QVERIFY2(answer.error.isEmpty(), qPrintable(answer.error));
    QVERIFY(!answer.image.isNull());
    QVERIFY(cache.contains(m_newsPicture));
    QCOMPARE(cache.count(), 1);
    QCOMPARE(requestsFor(m_newsPicture), 1);
}

void TestImageCache::rowsAskingAtOnceShareOneLoad()
{
    ImageCache cache;
    Answer searchRow, cartRow, wishlistRow;
    cache.fetch(m_newsPicture, this, into(searchRow));
    cache.fetch(m_newsPicture, this, into(cartRow));
    cache.fetch(m_newsPicture, this, into(wishlistRow));
    QTRY_VERIFY(searchRow.answered && cartRow.answered && wishlistRow.answered);

    QVERIFY(!searchRow.image.isNull());
    QCOMPARE(cartRow.image.cacheKey(), searchRow.image.cacheKey());
    QCOMPARE(wishlistRow.image.cacheKey(), searchRow.image.cacheKey());
    QCOMPARE(requestsFor(m_newsPicture), 1);
    QCOMPARE(cache.count(), 1);

    // Shown again later: answered from memory, at once.
    Answer later;
    cache.fetch(m_newsPicture, this, into(later));
    QVERIFY(later.answered);
    QCOMPARE(later.image.cacheKey(), searchRow.image.cacheKey());
    QCOMPARE(requestsFor(m_newsPicture), 1);
}

void TestImageCache::leastRecentlyUsedIsDroppedAfterTheLimit()
{
    ImageCache cache;
    QCOMPARE(cache.maxEntries(), ImageCache::DEFAULT_MAX_ENTRIES);
    QList<Answer> answers(ImageCache::DEFAULT_MAX_ENTRIES);
    for (int n = 0; n < ImageCache::DEFAULT_MAX_ENTRIES; ++n)
        cache.fetch(picture(n), this, into(answers[n]));
    QTRY_VERIFY(std::all_of(answers.cbegin(), answers.cend(), [](const Answer &a) { return a.answered; }));
    QCOMPARE(cache.count(), ImageCache::DEFAULT_MAX_ENTRIES);
    // The loads end in any order; showing them in order makes the first the least recently used.
    for (int n = 0; n < ImageCache::DEFAULT_MAX_ENTRIES; ++n)
        QVERIFY(!fetchAndWait(cache, picture(n)).image.isNull());

    // The first picture is shown again, so the second is now the least recently used.
    QVERIFY(!fetchAndWait(cache, picture(0)).image.isNull());
    QVERIFY(!fetchAndWait(cache, picture(ImageCache::DEFAULT_MAX_ENTRIES)).image.isNull());

    QCOMPARE(cache.count(), ImageCache::DEFAULT_MAX_ENTRIES);
    QVERIFY(cache.contains(picture(0)));
    QVERIFY(!cache.contains(picture(1)));
    QVERIFY(cache.contains(picture(2)));

    QVERIFY(!fetchAndWait(cache, picture(1)).image.isNull());
    QCOMPARE(requestsFor(picture(1)), 2);
    QCOMPARE(requestsFor(picture(0)), 1);
}

void TestImageCache::failuresAnswerAnError_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("dropped");

    const QString server; // the demo server's news picture
    QTest::newRow("not found") << server << 404 << QByteArray("no such picture") << false;
    QTest::newRow("connection dropped") << server << 200 << QByteArray() << true;
    QTest::newRow("not a picture") << server << 200 << QByteArray("<html>maintenance</html>") << false;
    QTest::newRow("local file") << "file:///etc/hostname" << 0 << QByteArray() << false;
    QTest::newRow("no address") << "" << 0 << QByteArray() << false;
}

void TestImageCache::failuresAnswerAnError()
{
    QFETCH(QString, address);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, dropped);
    const bool fromServer = address.isNull();
    if (fromServer) {
        address = m_newsPicture;
        DemoServer::Override override;
        override.status = status;
        override.body = body;
        override.contentType = "image/jpeg";
        override.dropConnection = dropped;
        m_server.overrideEndpoint(QStringLiteral("picture.ashx"), override);
    }

    ImageCache cache;
    const Answer answer = fetchAndWait(cache, address);
    QVERIFY(answer.answered);
    QVERIFY(answer.image.isNull());
    QVERIFY(!answer.error.isEmpty());
    QCOMPARE(cache.count(), 0);

    if (fromServer) {
        // A failure is not remembered: the next row asks the server again.
        const int failedRequests = requestsFor(address);
        QVERIFY(failedRequests > 0);
        m_server.resetOverrides();
        QVERIFY(!fetchAndWait(cache, address).image.isNull());
        QCOMPARE(requestsFor(address), failedRequests + 1);
    }
}

void TestImageCache::answerIsDroppedWhenItsAskerIsGone()
{
    ImageCache cache;
    Answer gone, staying;
    auto row = std::make_unique<QObject>();
    cache.fetch(m_newsPicture, row.get(), into(gone));
    cache.fetch(m_newsPicture, this, into(staying));
    row.reset();

    QTRY_VERIFY(staying.answered);
    QVERIFY(!gone.answered);
    QVERIFY(cache.contains(m_newsPicture));
}

void TestImageCache::providerScalesOnTheWayOut()
{
    ImageCache cache;
    std::unique_ptr<QQuickImageProvider> provider(cache.createImageProvider());
    QCOMPARE(provider->imageType(), QQmlImageProviderBase::ImageResponse);
    auto *async = static_cast<QQuickAsyncImageProvider *>(provider.get());
    const QString prefix = QStringLiteral("image://%1/").arg(ImageCache::PROVIDER_ID);
    const QString id = ImageCache::sourceFor(m_newsPicture).mid(prefix.size());

    std::unique_ptr<QQuickImageResponse> response(async->requestImageResponse(id, QSize(60, 0)));
    QSignalSpy finished(response.get(), &QQuickImageResponse::finished);
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(response->errorString(), QString());
    std::unique_ptr<QQuickTextureFactory> texture(response->textureFactory());
    QVERIFY(texture);
    QCOMPARE(texture->image().width(), 60);

    // The cache keeps the picture as it was loaded.
    const QImage original = fetchAndWait(cache, m_newsPicture).image;
    QVERIFY(original.width() > 60);
    QCOMPARE(requestsFor(m_newsPicture), 1);

    std::unique_ptr<QQuickImageResponse> failed(
        async->requestImageResponse(ImageCache::sourceFor(QStringLiteral("file:///etc/hostname")).mid(prefix.size()),
                                    QSize()));
    QSignalSpy failedFinished(failed.get(), &QQuickImageResponse::finished);
    QTRY_COMPARE(failedFinished.count(), 1);
    QVERIFY(!failed->errorString().isEmpty());
    QVERIFY(!failed->textureFactory());
}

void TestImageCache::qmlImageLoadsThroughTheCache_data()
{
    QTest::addColumn<bool>("reachable");
    QTest::addColumn<int>("status");

    QTest::newRow("picture") << true << 1;   // Image.Ready
    QTest::newRow("missing") << false << 3;  // Image.Error
}

void TestImageCache::qmlImageLoadsThroughTheCache()
{
    QFETCH(bool, reachable);
    QFETCH(int, status);
    // The engine keeps its own pixmaps process-wide: each row shows a picture of its own.
    const QString address = picture(reachable ? 1 : 2);
    if (!reachable) {
        DemoServer::Override missing;
        missing.status = 404;
        m_server.overrideEndpoint(QStringLiteral("picture.ashx"), missing);
        // The engine reports what the cache answered.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Error transferring .*Not Found")));
    }

    ImageCache cache; // outlives the engine below
    QQmlEngine engine;
    engine.addImageProvider(ImageCache::PROVIDER_ID, cache.createImageProvider());
    QQmlComponent component(&engine);
    component.setData(QStringLiteral("import QtQuick\nImage { sourceSize.width: 50; source: \"%1\" }")
                          .arg(ImageCache::sourceFor(address))
                          .toUtf8(),
                      QUrl());
    std::unique_ptr<QObject> image(component.create());
    QVERIFY2(image, qPrintable(component.errorString()));

    QTRY_COMPARE(image->property("status").toInt(), status);
    if (reachable) {
        QCOMPARE(image->property("implicitWidth").toReal(), 50.0);
        QVERIFY(cache.contains(address));
    }
}

QTEST_MAIN(TestImageCache)
#include "tst_imagecache.moc"
