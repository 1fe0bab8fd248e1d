// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "model/ImageCache.h"

#include <QSize>
#include <QTest>
#include <QUrl>

class TestImageSource : public QObject
{
    Q_OBJECT

private slots:
    void addressSurvivesUrlHandling_data();
    void addressSurvivesUrlHandling();
    void foreignIdsHaveNoAddress_data();
    void foreignIdsHaveNoAddress();
    void fittedSize_data();
    void fittedSize();
};

void TestImageSource::addressSurvivesUrlHandling_data()
{
    QTest::addColumn<QString>("address");

    QTest::newRow("plain") << "http://127.0.0.1:8080/api/picture.ashx?kind=tour&idx=7";
    QTest::newRow("encoded space") << "http://host/img/Ubud%20rice.jpg";
    // A raw space and a pipe are not allowed in a URL as they stand, yet must come back unchanged,
    // not percent-encoded.
    QTest::newRow("raw space and pipe") << "http://host/pic.ashx?idx=a:1|comp:2&n=Ubud rice";
    QTest::newRow("fragment and plus") << "http://host/a+b.jpg#top";
    QTest::newRow("non-ASCII") << QStringLiteral("http://host/b\u00e4li/\u30d0\u30ea.jpg");
    QTest::newRow("empty") << "";
}

// The engine hands a provider the part of the URL after "image://cache/",
// taken as QQuickPixmap takes it.
void TestImageSource::addressSurvivesUrlHandling()
{
    QFETCH(QString, address);

    const QUrl source(ImageCache::sourceFor(address));
    QVERIFY(source.isValid());
    QCOMPARE(source.scheme(), QStringLiteral("image"));
    QCOMPARE(source.host(), ImageCache::PROVIDER_ID);
    // Without scheme and authority a slash and the id remain; mid(1) drops the slash.
    const QString id = source.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority).mid(1);
    QCOMPARE(ImageCache::addressOf(id), address);
}

void TestImageSource::foreignIdsHaveNoAddress_data()
{
    QTest::addColumn<QString>("id");

    QTest::newRow("raw address") << "http://host/a.jpg";
    QTest::newRow("bad characters") << "aGVsbG8=!";
}

void TestImageSource::foreignIdsHaveNoAddress()
{
    QFETCH(QString, id);
    QCOMPARE(ImageCache::addressOf(id), QString());
}

void TestImageSource::fittedSize_data()
{
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<QSize>("result");

    QTest::newRow("nothing asked") << QSize() << QSize(400, 200);
    QTest::newRow("zero size") << QSize(0, 0) << QSize(400, 200);
    QTest::newRow("width only") << QSize(100, 0) << QSize(100, 50);
    // A side of zero or less counts as not asked for: 50 high gives 400 * 50 / 200 = 100 wide.
    QTest::newRow("height only") << QSize(-1, 50) << QSize(100, 50);
    QTest::newRow("box, wide") << QSize(100, 100) << QSize(100, 50);
    // The tighter side decides: 60 high gives 120 wide, while 300 wide would need 150 in height.
    QTest::newRow("box, tall") << QSize(300, 60) << QSize(120, 60);
    // A request larger than the picture scales it up.
    QTest::newRow("larger") << QSize(800, 0) << QSize(800, 400);
}

void TestImageSource::fittedSize()
{
    QFETCH(QSize, requested);
    QFETCH(QSize, result);

    QCOMPARE(ImageCache::fittedSize(QSize(400, 200), requested), result);
}

QTEST_GUILESS_MAIN(TestImageSource)
#include "tst_imagesource.moc"
