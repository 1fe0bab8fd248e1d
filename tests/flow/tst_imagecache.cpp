// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "DemoServer.h"
#include "model/ImageCache.h"
#include "task/NetworkAccess.h"
#include "vo/Record.h"

#include <QBuffer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickAsyncImageProvider>
#include <QQuickImageResponse>
#include <QQuickTextureFactory>
#include <QSignalSpy>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {
// What one fetch answered.
struct Answer
{
    // Null after a failure. The tests read it together with error, which is empty after a success.
    QImage image;
    QString error;
    // Tells "no answer yet" from "answered with a failure"; the other two fields alone could not
    // show that the callback ran.
    bool answered = false;
};

// The callback writes through a reference, so the Answer has to stay where it is for as long as
// the fetch may still be answered.
ImageCache::Callback into(Answer &answer)
{
    return [&answer](const QImage &image, const QString &error) {
        answer = {image, error, true};
    };
}
}

// Runs the cache against a local demo server and judges it from two sides: by the answers its
// askers get, and by the requests the server logged. The second shows what the first cannot,
// namely whether a picture came from memory, from disk or over the network. Server and network
// object are shared by all tests, while each test makes its own cache, so nothing is held in
// memory from one to the next.
class TestImageCache : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void loadsAPictureFromTheServer();
    void rowsAskingAtOnceShareOneLoad();
    void leastRecentlyUsedIsDroppedPastTheByteBudget();
    void sizesOfOneAddressAreEntriesOfTheirOwn_data();
    void sizesOfOneAddressAreEntriesOfTheirOwn();
    void picturesLeaveConnectionsFree();
    void failuresAnswerAnError_data();
    void failuresAnswerAnError();
    void answerIsDroppedWhenItsAskerIsGone();
    void providerDecodesAtTheSizeAskedFor();
    void cancelledLoadDeliversNothing_data();
    void cancelledLoadDeliversNothing();
    void diskCacheAnswersASecondLoad();
    void loadLetGoWhileTheDiskIsReadIsNotDownloaded();
    void qmlImageLoadsThroughTheCache_data();
    void qmlImageLoadsThroughTheCache();

private:
    // The default size is an unset one and asks for the picture as it was loaded. Entries are kept
    // by size, so contains() has to be asked with the size used here.
    Answer fetchAndWait(ImageCache &cache, const QString &address, const QSize &size = QSize());
    // A response of the engine's kind for address, asked at size.
    std::unique_ptr<QQuickImageResponse> respond(ImageCache &cache, const QString &address, const QSize &size);
    // A distinct address of a real (small) picture of the demo server.
    QString picture(int n) const;
    int requestsFor(const QString &address) const;

    DemoServer m_server;
    NetworkAccess m_network;
    // The first news picture of the server, read once in initTestCase(). The other picture
    // addresses are derived from it.
    QString m_newsPicture;
};

void TestImageCache::initTestCase()
{
    QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
    QNetworkReply *reply = m_network.manager()->get(
        m_network.request(m_server.baseUrl().resolved(QUrl(QStringLiteral("master.ashx?act=news")))));
    // Connected before control goes back to the event loop, so the signal cannot be missed.
    QSignalSpy finished(reply, &QNetworkReply::finished);
    QVERIFY(finished.wait());
    m_newsPicture = RecordList::fromJsonText(QString::fromUtf8(reply->readAll())).recordAt(0).text(QStringLiteral("pic"));
    reply->deleteLater();
    // Makes sure that the pictures are served by this machine; requestsFor() could not count
    // requests that go elsewhere.
    QVERIFY(m_newsPicture.startsWith(QLatin1String("http://127.0.0.1")));
}

void TestImageCache::init()
{
    // The server outlives the tests, so a replaced answer or an old log would reach into the next
    // one. With both cleared, requestsFor() counts from zero in each test.
    m_server.resetOverrides();
    m_server.clearRequestLog();
}

Answer TestImageCache::fetchAndWait(ImageCache &cache, const QString &address, const QSize &size)
{
    Answer answer;
    cache.fetch(address, this, into(answer), size);
    // Running out of time only warns. The Answer then comes back with answered false and a null
    // image, and it is the caller's check that fails.
    if (!QTest::qWaitFor([&answer] { return answer.answered; }))
        qWarning("no answer for %s", qPrintable(address));
    return answer;
}

std::unique_ptr<QQuickImageResponse> TestImageCache::respond(ImageCache &cache, const QString &address,
                                                             const QSize &size)
{
    // The provider goes at the end of this call while the response lives on, so a response has to
    // do its work without it.
    std::unique_ptr<QQuickImageProvider> provider(cache.createImageProvider());
    // The cast holds because the provider is of the ImageResponse type, which
    // providerDecodesAtTheSizeAskedFor() checks.
    auto *async = static_cast<QQuickAsyncImageProvider *>(provider.get());
    // sourceFor() gives the whole image address as QML uses it, but the engine passes a provider
    // only the part after its name. Cutting off the prefix imitates that.
    const QString prefix = QStringLiteral("image://%1/").arg(ImageCache::PROVIDER_ID);
    return std::unique_ptr<QQuickImageResponse>(
        async->requestImageResponse(ImageCache::sourceFor(address).mid(prefix.size()), size));
}

QString TestImageCache::picture(int n) const
{
    // The extra number makes a new address for the cache, which is all that is needed to get
    // another entry. It is added with "&", so the news picture's address must already have a
    // query.
    return m_newsPicture + QStringLiteral("&size=tn&copy=%1").arg(n);
}

int TestImageCache::requestsFor(const QString &address) const
{
    // The log holds only path and query, so scheme, host and port are taken off, and the rest is
    // encoded as it was sent. Whole entries are compared, so "copy=1" does not count a request for
    // "copy=10".
    const QString target = QString::fromLatin1(QUrl(address).toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority));
    return int(m_server.requestLog().count(target));
}

void TestImageCache::loadsAPictureFromTheServer()
{
    ImageCache cache;
    cache.useNetwork(&m_network);
    const Answer answer = fetchAndWait(cache, m_newsPicture);

    QVERIFY(answer.answered);
    QVERIFY2(answer.error.isEmpty(), qPrintable(answer.error));
    QVERIFY(!answer.image.isNull());
    // Asked without a size, as the fetch was: this is the entry for the picture as loaded.
    QVERIFY(cache.contains(m_newsPicture));
    QCOMPARE(cache.count(), 1);
    QCOMPARE(requestsFor(m_newsPicture), 1);
}

void TestImageCache::rowsAskingAtOnceShareOneLoad()
{
    ImageCache cache;
    cache.useNetwork(&m_network);
    Answer searchRow, cartRow, wishlistRow;
    // The three fetches follow each other without a turn of the event loop, so the first cannot
    // have been answered when the others come. They have to join its load.
    cache.fetch(m_newsPicture, this, into(searchRow));
    cache.fetch(m_newsPicture, this, into(cartRow));
    cache.fetch(m_newsPicture, this, into(wishlistRow));
    QTRY_VERIFY(searchRow.answered && cartRow.answered && wishlistRow.answered);

    QVERIFY(!searchRow.image.isNull());
    // Equal cache keys mean that the images share the same pixels. Three separate decodes would
    // look the same but have different keys.
    QCOMPARE(cartRow.image.cacheKey(), searchRow.image.cacheKey());
    QCOMPARE(wishlistRow.image.cacheKey(), searchRow.image.cacheKey());
    QCOMPARE(requestsFor(m_newsPicture), 1);
    QCOMPARE(cache.count(), 1);

    // Shown again later: answered from memory, at once.
    Answer later;
    cache.fetch(m_newsPicture, this, into(later));
    // Checked right after the call with no waiting, so the callback must have run inside fetch().
    QVERIFY(later.answered);
    QCOMPARE(later.image.cacheKey(), searchRow.image.cacheKey());
    QCOMPARE(requestsFor(m_newsPicture), 1);
}

void TestImageCache::leastRecentlyUsedIsDroppedPastTheByteBudget()
{
    // A width of 60 with the height left open, so the height follows from the picture.
    const QSize rowSize(60, 0);
    ImageCache probe;
    probe.useNetwork(&m_network);
    const QImage row = fetchAndWait(probe, picture(100), rowSize).image;
    QCOMPARE(row.width(), 60);
    // Measured and not assumed, as it depends on the picture's shape and format. If a row took
    // 10800 bytes, the budget below would be 37800: three rows take 32400 and fit, a fourth would
    // make 43200.
    const qint64 oneRow = row.sizeInBytes();
    QCOMPARE(probe.bytes(), oneRow);

    // Room for three row pictures, not four.
    ImageCache cache(3 * oneRow + oneRow / 2);
    cache.useNetwork(&m_network);
    QCOMPARE(cache.maxBytes(), 3 * oneRow + oneRow / 2);
    // Fetched one after the other, so the order of use is certain: 0, then 1, then 2.
    for (int n = 0; n < 3; ++n)
        QVERIFY(!fetchAndWait(cache, picture(n), rowSize).image.isNull());
    QCOMPARE(cache.count(), 3);
    QCOMPARE(cache.bytes(), 3 * oneRow);

    // The first picture is shown again, so the second is now the least recently used.
    QVERIFY(!fetchAndWait(cache, picture(0), rowSize).image.isNull());
    // Before this the order from the oldest use is 1, 2, 0, so making room for picture 3 costs
    // picture 1. Dropping by age of loading would have taken picture 0.
    QVERIFY(!fetchAndWait(cache, picture(3), rowSize).image.isNull());

    QCOMPARE(cache.count(), 3);
    QCOMPARE(cache.bytes(), 3 * oneRow);
    QVERIFY(cache.contains(picture(0), rowSize));
    QVERIFY(!cache.contains(picture(1), rowSize));
    QVERIFY(cache.contains(picture(2), rowSize));
    QVERIFY(cache.contains(picture(3), rowSize));

    // Shown again, it is decoded again from the bytes kept, not downloaded.
    QVERIFY(!fetchAndWait(cache, picture(1), rowSize).image.isNull());
    QVERIFY(cache.contains(picture(1), rowSize));
    // Still one request, although the picture was decoded twice.
    QCOMPARE(requestsFor(picture(1)), 1);
    QCOMPARE(requestsFor(picture(0)), 1);

    // A picture bigger than the whole budget is answered but not kept.
    ImageCache tiny(oneRow / 2);
    tiny.useNetwork(&m_network);
    // The budget is half a row. The asker gets its picture all the same, and the count of 0 shows
    // that only the keeping was refused.
    QVERIFY(!fetchAndWait(tiny, picture(4), rowSize).image.isNull());
    QCOMPARE(tiny.count(), 0);
}

void TestImageCache::sizesOfOneAddressAreEntriesOfTheirOwn_data()
{
    QTest::addColumn<QSize>("first");
    QTest::addColumn<QSize>("second");
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("secondWidth");

    // The last two columns are the number of entries the cache should end with and the width of
    // the second picture.
    QTest::newRow("two widths") << QSize(60, 0) << QSize(120, 0) << 2 << 120;
    QTest::newRow("a box and a width") << QSize(60, 60) << QSize(60, 0) << 2 << 60;
    // A side of 0 and a side of -1 both mean "not set", so the two sizes are one key and make one
    // entry.
    QTest::newRow("unset side is no side") << QSize(60, 0) << QSize(60, -1) << 1 << 60;
}

void TestImageCache::sizesOfOneAddressAreEntriesOfTheirOwn()
{
    QFETCH(QSize, first);
    QFETCH(QSize, second);
    QFETCH(int, entries);
    QFETCH(int, secondWidth);

    // Both asked for at once, as a list row and the detail header would.
    ImageCache cache;
    cache.useNetwork(&m_network);
    Answer small, large;
    cache.fetch(m_newsPicture, this, into(small), first);
    cache.fetch(m_newsPicture, this, into(large), second);
    QTRY_VERIFY(small.answered && large.answered);

    // Fitting a picture that already fits changes nothing, so this shows that the small one keeps
    // within the size asked for, whether that was a box or only a width.
    QCOMPARE(small.image.size(), ImageCache::fittedSize(small.image.size(), first));
    QCOMPARE(large.image.width(), secondWidth);
    QVERIFY(cache.contains(m_newsPicture, first));
    QVERIFY(cache.contains(m_newsPicture, second));
    // The loaded picture itself does not become an entry; only the sizes that were asked for do.
    QVERIFY(!cache.contains(m_newsPicture));
    QCOMPARE(cache.count(), entries);
    // With one entry both answers are the same picture, so its bytes count once; with two entries
    // they add up.
    QCOMPARE(cache.bytes(), entries == 1 ? small.image.sizeInBytes()
                                         : small.image.sizeInBytes() + large.image.sizeInBytes());
    // One download serves every size.
    QCOMPARE(requestsFor(m_newsPicture), 1);
}

void TestImageCache::picturesLeaveConnectionsFree()
{
    // A list's worth of rows at once: the pictures queue behind their own
    // few connections, and the ones let go meanwhile are never asked for.
    ImageCache cache;
    cache.useNetwork(&m_network);
    constexpr int kRows = 12;
    // Given its full length at the start because the callbacks refer to its elements, and growing
    // the list could move them.
    QList<Answer> answers(kRows);
    // The asker of rows 0 and 1. Destroying it lets go of both at once.
    auto gone = std::make_unique<QObject>();
    for (int n = 0; n < kRows; ++n)
        cache.fetch(picture(500 + n), n < 2 ? gone.get() : this, into(answers[n]), QSize(30, 0));
    // All twelve have been asked for, yet no more than the allowed number are on their way; the
    // others wait their turn.
    QCOMPARE(cache.loadsInFlight(), ImageCache::MAX_DOWNLOADS);
    // The first ones asked are on their way; a waiting one let go is never
    // sent, and the loads of rows that are gone are not answered.
    cache.letGo(picture(500 + kRows - 1), QSize(30, 0), this);
    gone.reset();
    // Of the 12 rows, two lost their asker and one was let go, which leaves 9 to be answered.
    QTRY_COMPARE(int(std::count_if(answers.cbegin(), answers.cend(), [](const Answer &a) { return a.answered; })),
                 kRows - 3);
    QVERIFY(cache.loadsInFlight() <= ImageCache::MAX_DOWNLOADS);
    QTRY_COMPARE(cache.loadsInFlight(), 0);
    QCOMPARE(requestsFor(picture(500 + kRows - 1)), 0);
    // Rows 2 to 10 are the nine that stayed. Each has its picture, from a single request.
    for (int n = 2; n < kRows - 1; ++n) {
        QVERIFY2(!answers.at(n).image.isNull(), qPrintable(answers.at(n).error));
        QCOMPARE(requestsFor(picture(500 + n)), 1);
    }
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
    // The rows about the server's own picture carry a null address and are told apart by that. The
    // remaining ones pass theirs on as given and replace no answer.
    const bool fromServer = address.isNull();
    if (fromServer) {
        address = m_newsPicture;
        DemoServer::Override override;
        override.status = status;
        override.body = body;
        // Declared a JPEG even when the body is HTML or plain text, so the type gives no hint and
        // a body that is no picture has to be found out by decoding.
        override.contentType = "image/jpeg";
        override.dropConnection = dropped;
        m_server.overrideEndpoint(QStringLiteral("picture.ashx"), override);
    }

    ImageCache cache;

    cache.useNetwork(&m_network);
    const Answer answer = fetchAndWait(cache, address);
    QVERIFY(answer.answered);
    QVERIFY(answer.image.isNull());
    QVERIFY(!answer.error.isEmpty());
    // A failure leaves no entry behind.
    QCOMPARE(cache.count(), 0);

    if (fromServer) {
        // A failure is not remembered: the next row asks the server again.
        const int failedRequests = requestsFor(address);
        QVERIFY(failedRequests > 0);
        m_server.resetOverrides();
        QVERIFY(!fetchAndWait(cache, address).image.isNull());
        // How often the failing load reached the server is left open. What matters is that the
        // next fetch adds exactly one request to it.
        QCOMPARE(requestsFor(address), failedRequests + 1);
    }
}

void TestImageCache::answerIsDroppedWhenItsAskerIsGone()
{
    ImageCache cache;
    cache.useNetwork(&m_network);
    Answer gone, staying;
    auto row = std::make_unique<QObject>();
    // The asker that will disappear comes first and so starts the load. Its going must not take
    // the load away from the one that joined.
    cache.fetch(m_newsPicture, row.get(), into(gone));
    cache.fetch(m_newsPicture, this, into(staying));
    // Destroyed before the event loop has run, so its answer cannot have come yet.
    row.reset();

    QTRY_VERIFY(staying.answered);
    // Both waited for the same load, so with the second one answered the first would have been
    // answered as well.
    QVERIFY(!gone.answered);
    QVERIFY(cache.contains(m_newsPicture));
}

void TestImageCache::providerDecodesAtTheSizeAskedFor()
{
    ImageCache cache;
    cache.useNetwork(&m_network);
    std::unique_ptr<QQuickImageProvider> provider(cache.createImageProvider());
    QCOMPARE(provider->imageType(), QQmlImageProviderBase::ImageResponse);

    std::unique_ptr<QQuickImageResponse> response = respond(cache, m_newsPicture, QSize(60, 0));
    // Counts on finished() coming from the event loop: emitted during the request itself, it would
    // be gone before the spy is connected.
    QSignalSpy finished(response.get(), &QQuickImageResponse::finished);
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(response->errorString(), QString());
    // textureFactory() hands the object over to the caller, so it is held here to be deleted.
    std::unique_ptr<QQuickTextureFactory> texture(response->textureFactory());
    QVERIFY(texture);
    QCOMPARE(texture->image().width(), 60);

    // The cache holds the picture as it is drawn, not as it was loaded.
    QVERIFY(cache.contains(m_newsPicture, QSize(60, 0)));
    QVERIFY(!cache.contains(m_newsPicture));
    QCOMPARE(cache.bytes(), texture->image().sizeInBytes());
    QCOMPARE(requestsFor(m_newsPicture), 1);

    // An address the cache does not load. The response still has to finish, or the engine would
    // wait for it for ever, but with an error and no texture.
    std::unique_ptr<QQuickImageResponse> failed = respond(cache, QStringLiteral("file:///etc/hostname"), QSize());
    QSignalSpy failedFinished(failed.get(), &QQuickImageResponse::finished);
    QTRY_COMPARE(failedFinished.count(), 1);
    QVERIFY(!failed->errorString().isEmpty());
    QVERIFY(!failed->textureFactory());
}

void TestImageCache::cancelledLoadDeliversNothing_data()
{
    QTest::addColumn<bool>("underWay");
    QTest::addColumn<bool>("otherRowWaits");

    QTest::newRow("before it is sent") << false << false;
    QTest::newRow("while it downloads") << true << false;
    QTest::newRow("another row still waits") << true << true;
}

void TestImageCache::cancelledLoadDeliversNothing()
{
    QFETCH(bool, underWay);
    QFETCH(bool, otherRowWaits);
    // Long enough for the test to see the request in the log and cancel before the answer is sent.
    constexpr int kAnswerDelayMs = 400;
    if (underWay) {
        DemoServer::Override slow;
        slow.delayMs = kAnswerDelayMs;
        slow.contentType = "image/png";
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        // Writes the PNG straight into the body of the override, so it must be complete before the
        // override is given to the server.
        QBuffer png(&slow.body);
        png.open(QIODevice::WriteOnly);
        QVERIFY(picture.save(&png, "PNG"));
        m_server.overrideEndpoint(QStringLiteral("picture.ashx"), slow);
    }
    const QString address = picture(otherRowWaits ? 301 : 300);

    ImageCache cache;

    cache.useNetwork(&m_network);
    Answer other;
    if (otherRowWaits)
        cache.fetch(address, this, into(other), QSize(20, 0));
    // The same size as the other row's fetch, so that both wait for one load.
    std::unique_ptr<QQuickImageResponse> response = respond(cache, address, QSize(20, 0));
    QSignalSpy finished(response.get(), &QQuickImageResponse::finished);
    // Once the request is in the log the answer is still held back, so the cancel falls in the
    // middle of the download. Without this wait it comes before the event loop has sent anything.
    if (underWay)
        QTRY_COMPARE(requestsFor(address), 1);
    response->cancel();

    // The engine is told the response is over, with nothing to show.
    QTRY_COMPARE(finished.count(), 1);
    QVERIFY(!response->textureFactory());
    // The cancel takes away one asker, not the load: with another row waiting it goes on and ends
    // as an entry.
    QCOMPARE(cache.loadsInFlight(), otherRowWaits ? 1 : 0);
    if (otherRowWaits) {
        QTRY_VERIFY(other.answered);
        QVERIFY(!other.image.isNull());
        QCOMPARE(cache.count(), 1);
    } else {
        // Nothing comes later either: no decode, no entry, no second answer.
        QTest::qWait(kAnswerDelayMs + 200);
        // The wait above lasts 600 ms against an answer held back for 400 ms, so anything still on
        // its way would have arrived by now.
        QCOMPARE(cache.count(), 0);
        QCOMPARE(cache.bytes(), 0);
    }
    QCOMPARE(finished.count(), 1);
    // A load cancelled before it was sent never reaches the server.
    QCOMPARE(requestsFor(address), underWay ? 1 : 0);
}

void TestImageCache::diskCacheAnswersASecondLoad()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString address = picture(400);
    const QString other = picture(401);
    {
        // Lives in a block of its own, so it is gone, memory and all, before the second cache
        // opens the same folder.
        ImageCache firstRun;
        firstRun.useNetwork(&m_network);
        firstRun.useDiskCache(folder.path());
        QVERIFY(!fetchAndWait(firstRun, address, QSize(60, 0)).image.isNull());
    }
    QCOMPARE(requestsFor(address), 1);

    // A memory that never held it, as after a scroll far away or a restart.
    ImageCache secondRun;
    secondRun.useNetwork(&m_network);
    secondRun.useDiskCache(folder.path());
    // Asked for at 120 wide after the first cache had it at 60, so the copy on disk has to serve a
    // size other than the one it was first loaded for.
    const Answer again = fetchAndWait(secondRun, address, QSize(120, 0));
    QVERIFY2(again.error.isEmpty(), qPrintable(again.error));
    QCOMPARE(again.image.width(), 120);
    // The count is still that of the first cache: the second sent nothing for this address.
    QCOMPARE(requestsFor(address), 1);

    // A picture the disk never saw is downloaded, once.
    QVERIFY(!fetchAndWait(secondRun, other, QSize(60, 0)).image.isNull());
    QCOMPARE(requestsFor(other), 1);
}

void TestImageCache::loadLetGoWhileTheDiskIsReadIsNotDownloaded()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    ImageCache cache;
    cache.useNetwork(&m_network);
    cache.useDiskCache(folder.path());
    const QString passed = picture(410);
    const QString shown = picture(411);

    // The row scrolls away before the disk has answered for its picture.
    Answer passedAnswer;
    {
        // Let go by hand first and destroyed at the end of the block, both before the event loop
        // can bring the answer from the disk.
        QObject row;
        cache.fetch(passed, &row, into(passedAnswer), QSize(60, 0));
        cache.letGo(passed, QSize(60, 0), &row);
    }
    // The disk answers in the order asked: once the next row has its
    // picture, the first one's answer has been had as well.
    QVERIFY(!fetchAndWait(cache, shown, QSize(60, 0)).image.isNull());
    QVERIFY(!passedAnswer.answered);
    QCOMPARE(requestsFor(passed), 0);
    QVERIFY(!cache.contains(passed, QSize(60, 0)));
    // A load given up while the disk was being read must not go on occupying a place among the
    // downloads.
    QCOMPARE(cache.loadsInFlight(), 0);
    QCOMPARE(requestsFor(shown), 1);
}

void TestImageCache::qmlImageLoadsThroughTheCache_data()
{
    QTest::addColumn<bool>("reachable");
    QTest::addColumn<int>("status");

    // The status is compared as a number because the test reads it as a plain property of the QML
    // object.
    QTest::newRow("picture") << true << 1;   // Image.Ready
    QTest::newRow("missing") << false << 3;  // Image.Error
}

void TestImageCache::qmlImageLoadsThroughTheCache()
{
    QFETCH(bool, reachable);
    QFETCH(int, status);
    // The engine keeps its own pixmaps process-wide: each row shows a picture of its own.
    const QString address = picture(reachable ? 1 : 2);
    // The warning announced below is expected, not just tolerated: Qt Test fails a test in which
    // an announced message does not appear.
    if (!reachable) {
        DemoServer::Override missing;
        missing.status = 404;
        m_server.overrideEndpoint(QStringLiteral("picture.ashx"), missing);
        // The engine reports what the cache answered.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Error transferring .*Not Found")));
    }

    ImageCache cache; // outlives the engine below

    cache.useNetwork(&m_network);
    QQmlEngine engine;
    // The engine takes ownership of the provider. It has to be added before the component is
    // created, since the image asks for its source by the provider's name.
    engine.addImageProvider(ImageCache::PROVIDER_ID, cache.createImageProvider());
    QQmlComponent component(&engine);
    // Only the width is set, so the engine asks the provider for 50 by 0, the size the cache is
    // asked about at the end.
    component.setData(QStringLiteral("import QtQuick\nImage { sourceSize.width: 50; source: \"%1\" }")
                          .arg(ImageCache::sourceFor(address))
                          .toUtf8(),
                      QUrl());
    std::unique_ptr<QObject> image(component.create());
    QVERIFY2(image, qPrintable(component.errorString()));

    // The picture loads in the background, so the status starts as something else and has to be
    // waited for.
    QTRY_COMPARE(image->property("status").toInt(), status);
    if (reachable) {
        // The implicit width is that of the picture delivered, so 50 shows that it came already
        // scaled.
        QCOMPARE(image->property("implicitWidth").toReal(), 50.0);
        QVERIFY(cache.contains(address, QSize(50, 0)));
    }
}

// The QML engine and its Image need a QGuiApplication, which the main function without a GUI would
// not create.
QTEST_MAIN(TestImageCache)
#include "tst_imagecache.moc"
