// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "AppRig.h"
#include "app/Wayfinch.h"
#include "view/base/BadgeViewNavigator.h"
#include "view/skin/DeviceScreen.h"
#include "view/skin/ScreenClass.h"
#include "view/skin/TabBadge.h"
#include "vo/DataPerson.h"
#include "vo/Record.h"
#include "vo/RecordList.h"

#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

// Lets the enum be used as a data column, so the background tests can state the expected class as
// a value and not as a number.
Q_DECLARE_METATYPE(ScreenClass::Background)

// What the skins choose by the device: where a tab's badge sits and when it
// shows, the density class of a screen, and which background picture it gets.
class TestSkins : public QObject
{
    Q_OBJECT

private slots:
    // The server is started once for the whole class, while the application is started anew for
    // each test function and data row. If this check fails, Qt Test runs none of the tests.
    void initTestCase() { QVERIFY(m_rig.startServer()); }
    // A new application per test gives the cart tests an empty cart to begin with. When it does
    // not start, Qt Test skips the test body, so the tests may use the rig without checking it
    // again.
    void init() { QVERIFY(m_rig.startApp()); }
    void cleanup() { m_rig.stopApp(); }

    void badgeSitsWhereTheTabsSkinPutsIt_data()
    {
        QTest::addColumn<TabBadge::Skin>("skin");
        QTest::addColumn<int>("density");
        QTest::addColumn<double>("width");
        QTest::addColumn<QPointF>("corner");

        // First tab: x = (w - h) / 2 + h + p, y = p.
        QTest::newRow("first at 160: h 12, p 5") << TabBadge::FirstTabSkin << 160 << 80.0 << QPointF(51, 5);
        // Worked through: (80 - 18) / 2 + 18 + 10 = 59. Both the height h and the padding p depend
        // on the density, so they change from row to row.
        QTest::newRow("first at 240: h 18, p 10") << TabBadge::FirstTabSkin << 240 << 80.0 << QPointF(59, 10);
        QTest::newRow("first at 320: h 24, p 10") << TabBadge::FirstTabSkin << 320 << 80.0 << QPointF(62, 10);
        // (101 - 12) / 2 + 12 + 5 = 61.5. The half pixel must be kept, so the division may not be
        // done in whole numbers.
        QTest::newRow("first, odd width") << TabBadge::FirstTabSkin << 160 << 101.0 << QPointF(61.5, 5);
        // Middle and last tabs: x = w / 2 + h, y = 5.
        QTest::newRow("later at 160: h 18") << TabBadge::LastTabSkin << 160 << 80.0 << QPointF(58, 5);
        QTest::newRow("later at 240: h 18") << TabBadge::LastTabSkin << 240 << 80.0 << QPointF(58, 5);
        QTest::newRow("later at 320: h 15") << TabBadge::LastTabSkin << 320 << 80.0 << QPointF(55, 5);
        // 99 / 2 + 15 = 64.5, again without rounding.
        QTest::newRow("later, odd width") << TabBadge::LastTabSkin << 320 << 99.0 << QPointF(64.5, 5);
    }

    void badgeSitsWhereTheTabsSkinPutsIt()
    {
        QFETCH(TabBadge::Skin, skin);
        QFETCH(int, density);
        QFETCH(double, width);
        QFETCH(QPointF, corner);
        // The placement is checked first as a pure calculation and then through a badge object. A
        // failure in the second part alone points to the badge's handling of its properties.
        QCOMPARE(TabBadge::placement(skin, width, density), corner);

        // The badge moves with its button's width and the device's density.
        TabBadge badge;
        badge.setSkin(skin);
        badge.setButtonWidth(width);
        badge.setRuntimeDensity(density);
        QCOMPARE(badge.position(), corner);
    }

    // Each row sets the texts in turn (a null text written as "<null>").
    void badgeShowsANonEmptyText_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("held");
        QTest::addColumn<bool>("shown");

        // QCOMPARE treats a null and an empty QString as equal, so the held text of this row would
        // match either.
        QTest::newRow("nothing set") << QStringList() << QString() << false;
        QTest::newRow("a count") << QStringList{"3"} << "3" << true;
        // Null and empty both hide the badge but differ in what is left behind: null leaves "3" in
        // place, while an empty text in the next row replaces it.
        QTest::newRow("null hides and keeps the old text") << QStringList{"3", "<null>"} << "3" << false;
        QTest::newRow("empty hides and empties") << QStringList{"3", ""} << "" << false;
        // A hidden badge is not stuck: the next text that is not empty shows it again with the new
        // value.
        QTest::newRow("shown again") << QStringList{"3", "<null>", "12"} << "12" << true;
    }

    void badgeShowsANonEmptyText()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, held);
        QFETCH(bool, shown);

        TabBadge badge;
        QVERIFY(badge.badgeText().isNull());
        // The marker is turned back into a null QString here, which keeps null and empty apart in
        // the rows and readable in the data.
        for (const QString &text : std::as_const(texts))
            badge.setBadgeText(text == u"<null>" ? QString() : text);
        QCOMPARE(badge.text(), held);
        QCOMPARE(badge.shown(), shown);
    }

    // The Cart tab: empty, then 3 items, then empty again.
    void cartBadgeFollowsTheCart()
    {
        TabBadge badge;
        badge.setNavigator(m_rig.app()->vn3());
        QVERIFY(!badge.shown());
        // The spy is set up after the navigator, so signals sent while connecting are not counted
        // below.
        QSignalSpy shownChanged(&badge, &TabBadge::badgeTextChanged);

        // The three come in one change, so the badge changes once.
        RecordList three = RecordList::create();
        for (int i = 0; i < 3; ++i)
            three.append(Record::create());
        m_rig.person()->setMyCartData(three);
        QVERIFY(badge.shown());
        QCOMPARE(badge.text(), u"3"_s);

        m_rig.person()->clearCart();
        QVERIFY(!badge.shown());
        // The tab's own text becomes null when the cart is emptied, not "0" and not an empty
        // string.
        QVERIFY(badge.badgeText().isNull());
        // One signal for the change to "3" and one for the change back to null. A badge that
        // signalled once per item would give a higher count.
        QCOMPARE(shownChanged.size(), 2);
    }

    void aTabWithoutBadgeTextNeverShowsOne()
    {
        TabBadge badge;
        // The badge is first tied to the cart and shown, so the switch below has something to
        // hide.
        badge.setNavigator(m_rig.app()->vn3());
        m_rig.person()->addCartItem(Record::create());
        QVERIFY(badge.shown());

        // Near me's navigator has no badgeText at all.
        badge.setNavigator(m_rig.app()->vn1());
        QVERIFY(!badge.shown());
        // The cart grows while the badge belongs to another tab. The badge must no longer react to
        // the navigator it was taken from.
        m_rig.person()->addCartItem(Record::create());
        QVERIFY(!badge.shown());
        QVERIFY(badge.badgeText().isNull());
    }

    void densityClassIsTheNearest_data()
    {
        QTest::addColumn<double>("dpi");
        QTest::addColumn<int>("density");

        // Below the lowest class there is nothing nearer than 160, so 96 ends there. In the same
        // way 440 ends at 320, the highest class.
        QTest::newRow("a desktop's 96") << 96.0 << 160;
        QTest::newRow("160") << 160.0 << 160;
        QTest::newRow("just under 200") << 199.9 << 160;
        // 200 lies halfway between 160 and 240, and 280 halfway between 240 and 320. A tie goes to
        // the higher class, which the rows with 199.9 and 279.9 pin from below.
        QTest::newRow("200 is nearer 240") << 200.0 << 240;
        QTest::newRow("240") << 240.0 << 240;
        QTest::newRow("just under 280") << 279.9 << 240;
        QTest::newRow("280 is nearer 320") << 280.0 << 320;
        QTest::newRow("a dense phone's 440") << 440.0 << 320;
        QTest::newRow("no density told") << 0.0 << 160;
        // Comparisons with NaN are false, so a chain of them could end in any class depending on
        // how it is written. The row fixes the result at 160, the same as for an untold density.
        QTest::newRow("a nonsense density") << qQNaN() << 160;
    }

    void densityClassIsTheNearest()
    {
        QFETCH(double, dpi);
        QFETCH(int, density);
        QCOMPARE(ScreenClass::runtimeDensity(dpi), density);
    }

    void backgroundFollowsTheDeviceClass_data()
    {
        QTest::addColumn<QSizeF>("pixels");
        QTest::addColumn<double>("dpi");
        QTest::addColumn<ScreenClass::Background>("background");
        QTest::addColumn<QString>("picture");

        // The size in inches is the diagonal in pixels divided by the density: the root of 480² +
        // 800² is about 933, and 933 / 240 is about 3.9. That is too small for a tablet, so the
        // density class decides, and 240 gets the high picture.
        QTest::newRow("a phone at 240: 3.9 inches") << QSizeF(480, 800) << 240.0
                                                  << ScreenClass::Background::HighDensity << "background-high.png";
        QTest::newRow("800 by 600 at 100: exactly 10 inches") << QSizeF(800, 600) << 100.0
                                                            << ScreenClass::Background::Tablet
                                                            << "background-tablet.png";
        QTest::newRow("a phone at 160") << QSizeF(320, 480) << 160.0 << ScreenClass::Background::LowDensity
                                        << "background-low.png";
        QTest::newRow("a phone at 320") << QSizeF(1080, 1920) << 440.0 << ScreenClass::Background::HighDensity
                                        << "background-high.png";
        // The root of 420² + 560² is 700, and 700 / 100 = 7.0, which already counts as a tablet.
        // In the next row the diagonal is about 698.6 pixels or 6.99 inches, so the density class
        // decides again, and 100 falls in class 160.
        QTest::newRow("exactly 7 inches") << QSizeF(420, 560) << 100.0 << ScreenClass::Background::Tablet
                                          << "background-tablet.png";
        QTest::newRow("just under 7 inches") << QSizeF(419, 559) << 100.0 << ScreenClass::Background::LowDensity
                                             << "background-low.png";
        // About 3019 / 320 = 9.4 inches. The size is judged before the density, so a class of 320
        // does not lead to the high picture here.
        QTest::newRow("a dense tablet") << QSizeF(1600, 2560) << 320.0 << ScreenClass::Background::Tablet
                                        << "background-tablet.png";
        // Without a density no size in inches can be worked out. Even this many pixels must not
        // make the screen a tablet.
        QTest::newRow("no density told") << QSizeF(2560, 1600) << 0.0 << ScreenClass::Background::LowDensity
                                         << "background-low.png";
    }

    void backgroundFollowsTheDeviceClass()
    {
        QFETCH(QSizeF, pixels);
        QFETCH(double, dpi);
        QFETCH(ScreenClass::Background, background);
        QFETCH(QString, picture);
        QCOMPARE(ScreenClass::backgroundFor(pixels, dpi), background);

        // The screen told by hand, as a test puts the skins on another device.
        DeviceScreen screen;
        // The two values arrive one after the other, and the picture, the tablet flag and the
        // density class are read after both. They must agree with what the static functions give
        // for the same pair.
        screen.setPixelSize(pixels);
        screen.setScreenDpi(dpi);
        QCOMPARE(screen.backgroundPicture().fileName(), picture);
        QCOMPARE(screen.tablet(), background == ScreenClass::Background::Tablet);
        QCOMPARE(screen.runtimeDensity(), ScreenClass::runtimeDensity(dpi));
    }

private:
    AppRig m_rig;
};

// Unlike QTEST_GUILESS_MAIN, this sets up an application object with GUI support when the test is
// built with Qt Gui.
QTEST_MAIN(TestSkins)
#include "tst_skins.moc"
