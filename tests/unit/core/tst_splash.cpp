// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/splashscreen/MultiDPISplashScreen.h"

#include <QtTest>

// Checks which splash image is picked for a screen's resolution and density. The rows fit two
// steps: a side of at least 960 pixels gets the 320 image, and otherwise the density must match an
// image exactly.
class TestSplash : public QObject
{
    Q_OBJECT

private slots:
    void imageForScreen_data()
    {
        QTest::addColumn<QSize>("resolution");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QString>("image");

        QTest::newRow("phone at 160") << QSize(320, 480) << 160 << "splash-160.png";
        QTest::newRow("phone at 240") << QSize(480, 800) << 240 << "splash-240.png";
        // The longer side, 940, stays under 960, so here the density picks the image.
        QTest::newRow("phone at 320") << QSize(640, 940) << 320 << "splash-320.png";
        QTest::newRow("large screen at 160") << QSize(600, 1024) << 160 << "splash-320.png";
        QTest::newRow("exactly 960 wide at an odd density") << QSize(960, 540) << 213 << "splash-320.png";
        // No nearest density is sought: 213 gets no image.
        QTest::newRow("odd density") << QSize(480, 800) << 213 << "";
        QTest::newRow("desktop density") << QSize(800, 600) << 96 << "";
    }

    void imageForScreen()
    {
        QFETCH(QSize, resolution);
        QFETCH(int, dpi);
        QFETCH(QString, image);

        const QUrl chosen = MultiDPISplashScreen::imageFor(resolution, dpi);
        // An empty QUrl has an empty file name, so "" in a row means no image.
        QCOMPARE(chosen.fileName(), image);
    }
};

QTEST_GUILESS_MAIN(TestSplash)
#include "tst_splash.moc"
