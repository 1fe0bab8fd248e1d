// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/more/review/ReviewPhoto.h"

#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {
// A new QImage holds uninitialised pixels, so the fill has to come before anything reads them. The
// default format has no alpha channel; a caller that wants transparent pixels must pass a format
// with one, or the transparency is lost.
QImage filled(const QSize &size, const QColor &colour, QImage::Format format = QImage::Format_RGB32)
{
    QImage picture(size, format);
    picture.fill(colour);
    return picture;
}

// The comparison includes alpha, as qRgb() gives an alpha of 255: a white pixel that is not opaque
// does not count. The coordinates must lie inside the image.
bool isWhite(const QImage &image, int x, int y)
{
    return image.pixel(x, y) == qRgb(255, 255, 255);
}
}

// A review's photo: 800 wide, proportions kept, on an opaque white ground;
// pictures too narrow or too wide for that still make a photo, and a file
// that holds no picture makes none.
class TestReviewPhoto : public QObject
{
    Q_OBJECT

private slots:
    // The ground's height is 800 × height / width, rounded down, then held between 1 and 6400. The
    // placement differs from the whole ground only where the upper limit applies.
    void scaledTo800Wide_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("ground");
        QTest::addColumn<QRect>("placement");

        QTest::newRow("4:3, larger: shrunk") << QSize(1600, 1200) << QSize(800, 600) << QRect(0, 0, 800, 600);
        QTest::newRow("4:3, smaller: enlarged") << QSize(400, 300) << QSize(800, 600) << QRect(0, 0, 800, 600);
        // 800 × 800 / 600 is 1066.67, and the fraction is dropped.
        QTest::newRow("3:4") << QSize(600, 800) << QSize(800, 1066) << QRect(0, 0, 800, 1066);
        QTest::newRow("fraction dropped") << QSize(3, 1) << QSize(800, 266) << QRect(0, 0, 800, 266);
        // The enlargement is eightfold, and 8 × 800 is exactly the 6400 limit, so the picture
        // still fills the width and needs no margins.
        QTest::newRow("just tall enough to fill the width") << QSize(100, 800) << QSize(800, 6400)
                                                             << QRect(0, 0, 800, 6400);
        // 800 × 800,000 would be gigabytes: drawn whole, centred, on the tallest ground.
        QTest::newRow("1 by 1000") << QSize(1, 1000) << QSize(800, 6400) << QRect(397, 0, 6, 6400);
        // floor(800 / 4000) is 0: one pixel of ground still makes a picture.
        QTest::newRow("4000 by 1") << QSize(4000, 1) << QSize(800, 1) << QRect(0, 0, 800, 1);
    }

    void scaledTo800Wide()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, ground);
        QFETCH(QRect, placement);

        // The sizes are checked before any pixels are drawn, so a failure here points to the
        // arithmetic and not to the painting.
        QCOMPARE(ReviewPhoto::groundSize(picture), ground);
        QCOMPARE(ReviewPhoto::placement(picture), placement);

        const QImage photo = ReviewPhoto::onWhiteGround(filled(picture, Qt::red));
        QCOMPARE(photo.size(), ground);
        QVERIFY(!photo.hasAlphaChannel());
        // The picture covers its place, and only its place is not white.
        const QPoint middle = placement.center();
        // For the 1 by 1000 row the place spans x from 397 to 402, and its centre rounds down to
        // 399, inside the strip.
        QCOMPARE(photo.pixel(middle), qRgb(255, 0, 0));
        // The corner is expected to be white only in the row with side margins; in the others the
        // placement starts at 0 and the corner is red.
        QCOMPARE(isWhite(photo, 0, 0), placement.left() > 0);
    }

    void aTransparentPictureStandsOnWhite()
    {
        // Transparent pixels are black with an alpha of 0. A loader that merely dropped the alpha
        // would give black corners, which the white checks below would catch.
        QImage picture = filled(QSize(200, 150), Qt::transparent, QImage::Format_ARGB32);
        // The blue square covers 90 to 109 by 65 to 84. Enlarged four times it spans about 360 to
        // 439 by 260 to 339, so the point (400, 300) lies well away from edges that smoothing may
        // blend.
        for (int x = 90; x < 110; ++x) {
            for (int y = 65; y < 85; ++y)
                picture.setPixel(x, y, qRgba(0, 0, 255, 255));
        }
        QTemporaryDir folder;
        const QString file = folder.filePath(u"sticker.png"_s);
        // PNG keeps the alpha channel, which JPEG could not carry to the loader.
        QVERIFY(picture.save(file, "PNG"));

        const QImage photo = ReviewPhoto::load(file);
        QCOMPARE(photo.size(), QSize(800, 600));
        QVERIFY(!photo.hasAlphaChannel());
        QVERIFY(isWhite(photo, 0, 0));
        QVERIFY(isWhite(photo, 799, 599));
        QCOMPARE(photo.pixel(400, 300), qRgb(0, 0, 255));
    }

    // A camera's large JPEG is decoded at the size it is shown at, turned
    // upright as the camera marked it; a small PNG is enlarged.
    void picturesAreLoadedFromTheirFiles_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<int>("turn");
        QTest::addColumn<QSize>("photo");

        QTest::newRow("large JPEG") << QSize(3200, 2400) << QByteArray("JPEG")
                                    << int(QImageIOHandler::TransformationNone) << QSize(800, 600);
        // The file holds 3200 by 2400 pixels, but upright the picture is 2400 by 3200. The height
        // is thus 800 × 3200 / 2400, cut to 1066; ignoring the mark would give 600.
        QTest::newRow("JPEG the camera marked as turned") << QSize(3200, 2400) << QByteArray("JPEG")
                                                          << int(QImageIOHandler::TransformationRotate90)
                                                          << QSize(800, 1066);
        QTest::newRow("small PNG") << QSize(400, 300) << QByteArray("PNG")
                                   << int(QImageIOHandler::TransformationNone) << QSize(800, 600);
    }

    void picturesAreLoadedFromTheirFiles()
    {
        QFETCH(QSize, picture);
        QFETCH(QByteArray, format);
        QFETCH(int, turn);
        QFETCH(QSize, photo);

        QTemporaryDir folder;
        // The name has no suffix, so the writer must be told the format and the loader gets no
        // hint from the path.
        const QString file = folder.filePath(u"photo"_s);
        QImageWriter writer(file, format);
        // This must be set before write(). In a JPEG the turn is stored as metadata beside the
        // unturned pixels, which leaves the turning to the loader.
        writer.setTransformation(QImageIOHandler::Transformations(turn));
        QVERIFY2(writer.write(filled(picture, QColor(0, 128, 0))), qPrintable(writer.errorString()));

        const QImage loaded = ReviewPhoto::load(file);
        QCOMPARE(loaded.size(), photo);
        // JPEG is lossy, so the colour is tested against bounds around the written (0, 128, 0)
        // instead of for equality.
        const QColor middle = loaded.pixelColor(photo.width() / 2, photo.height() / 2);
        QVERIFY2(middle.green() > 100 && middle.red() < 30 && middle.blue() < 30, qPrintable(middle.name()));
    }

    void aFileThatIsNotAPictureMakesNoPhoto_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("written");

        QTest::newRow("text") << QByteArray("Dear travellers, this is no picture.\n") << true;
        QTest::newRow("empty file") << QByteArray() << true;
        // The length is given because the literal contains zero bytes: without it the array would
        // end at the first one, after 4 bytes instead of 11.
        QTest::newRow("a JPEG cut off after its header") << QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00", 11) << true;
        QTest::newRow("no file at all") << QByteArray() << false;
    }

    void aFileThatIsNotAPictureMakesNoPhoto()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, written);

        QTemporaryDir folder;
        // The suffix promises a JPEG in every row, so a loader that trusted the name would be
        // misled.
        const QString file = folder.filePath(u"photo.jpg"_s);
        if (written) {
            // The file object lives in this block so that it is closed, and its bytes flushed,
            // before the loader opens the same path.
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(content);
        }
        QVERIFY(ReviewPhoto::load(file).isNull());
        // A null image stays null instead of becoming a blank white photo. This check does not
        // depend on the row.
        QVERIFY(ReviewPhoto::onWhiteGround(QImage()).isNull());
    }
};

// QImage works without a GUI application, so the test runs with a core application and needs no
// display.
QTEST_GUILESS_MAIN(TestReviewPhoto)
#include "tst_reviewphoto.moc"
