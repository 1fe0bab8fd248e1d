// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "AppRig.h"
#include "DrawnShell.h"
#include "app/Wayfinch.h"
#include "view/base/Navigator.h"
#include "vo/Record.h"

#include <QFont>
#include <QImage>
#include <QProcessEnvironment>
#include <QQuickItem>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(WayfinchPlugin)

using namespace Qt::StringLiterals;
using namespace RenderedScene;

namespace {
// The smallest a finger hits and an eye reads, in device-independent units.
constexpr qreal TOUCH_TARGET = 48;
constexpr qreal SMALLEST_TEXT = 12;

// Every visible item under root, in tree order.
void collectVisible(QQuickItem *root, QList<QQuickItem *> &items)
{
    if (!root || !root->isVisible() || root->opacity() <= 0)
        return;
    items << root;
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children)
        collectVisible(child, items);
}

bool inheritsAny(const QObject *object, std::initializer_list<const char *> classNames)
{
    for (const char *name : classNames) {
        if (object->inherits(name))
            return true;
    }
    return false;
}

// Mean relative brightness of the picture, 0 (black) to 1 (white).
double meanLightness(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            sum += qGray(line[x]) / 255.0;
    }
    return sum / (double(rgb.width()) * rgb.height());
}
}

// Every registered screen pushed onto the real shell, once in the light
// theme and once in the dark: each draws without a warning, in the colours of
// its theme, with controls big enough to tap and text big enough to read.
class TestThemedScreens : public QObject, private DrawnShell
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_rig.startServer()); }
    void cleanupTestCase() { closeShell(); }

    void everyScreenDrawsInItsTheme_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QString>("screen");
        const Wayfinch app(m_rig.settings(), nullptr, m_rig.device(), nullptr);
        const QStringList screens = app.screens()->screens();
        QVERIFY(!screens.isEmpty());
        for (const QString &theme : {u"light"_s, u"dark"_s}) {
            for (const QString &screen : screens)
                QTest::addRow("%s %s", qPrintable(theme), qPrintable(screen)) << theme << screen;
        }
    }

    void everyScreenDrawsInItsTheme()
    {
        QFETCH(QString, theme);
        QFETCH(QString, screen);
        QVERIFY(showShellIn(theme));

        warnings().clear();
        Navigator *navigator = m_rig.app()->vn2();
        navigator->pushView(screen, QVariant::fromValue(Record::create()));
        QQuickItem *item = nullptr;
        // A screen that cannot start here (no position sensing, say) tells
        // the traveller so and may send them to another tab; it is still
        // looked at where it was drawn.
        QVERIFY(QTest::qWaitFor([&] { return (item = drawnTopOf(navigator)) && item->x() == 0; }, 5000));
        m_rig.popUps()->closeAll();
        m_rig.app()->setSelectedIndex(2);
        QVERIFY(QTest::qWaitFor([&] { return item->isVisible(); }, 5000));
        QVERIFY2(warnings().isEmpty(), qPrintable(warnings().join(u'\n')));

        // The screen's own colours are its theme's: a light screen is mostly
        // light, a dark one mostly dark.
        const QImage picture = window()->grabWindow();
        QVERIFY(!picture.isNull());
        const double lightness = meanLightness(picture.copy(item->mapRectToScene(item->boundingRect()).toRect()));
        if (theme == u"dark")
            QVERIFY2(lightness < 0.35, qPrintable(u"mean lightness %1"_s.arg(lightness)));
        else
            QVERIFY2(lightness > 0.65, qPrintable(u"mean lightness %1"_s.arg(lightness)));

        QList<QQuickItem *> items;
        collectVisible(item, items);
        for (QQuickItem *part : std::as_const(items)) {
            const QString name = part->objectName().isEmpty() ? QString::fromLatin1(part->metaObject()->className())
                                                              : part->objectName();
            if (part->isEnabled() && inheritsAny(part, {"QQuickAbstractButton", "QQuickTextField", "QQuickComboBox"})) {
                QVERIFY2(part->width() >= TOUCH_TARGET && part->height() >= TOUCH_TARGET,
                         qPrintable(u"%1 is %2 x %3"_s.arg(name).arg(part->width()).arg(part->height())));
            }
            if (inheritsAny(part, {"QQuickText", "QQuickTextInput", "QQuickTextEdit"})
                && !part->property("text").toString().isEmpty()) {
                const QFont font = part->property("font").value<QFont>();
                const qreal size = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 4 / 3;
                const QString text = part->property("text").toString();
                QVERIFY2(size >= SMALLEST_TEXT, qPrintable(u"%1 \"%2\" is %3 px"_s.arg(name, text).arg(size)));
            }
        }
    }

    // Each screen is looked at alone, over the tab's first screen.
    void cleanup()
    {
        if (m_theme.isEmpty())
            return;
        m_rig.popUps()->closeAll();
        m_rig.app()->vn2()->popToFirstView();
        m_rig.app()->setSelectedIndex(2);
        QVERIFY(QTest::qWaitFor([this] { return drawnTopOf(m_rig.app()->vn2()) != nullptr; }, 5000));
    }

private:
    // The shell drawn in that theme, drawn afresh when the theme changes.
    bool showShellIn(const QString &theme)
    {
        if (theme == m_theme)
            return true;
        if (!m_theme.isEmpty())
            closeShell();
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("WAYFINCH_THEME"), theme);
        m_rig.settings()->readEnvironment(environment);
        if (!m_rig.startApp() || !drawShell(m_rig, Shown::Screens))
            return false;
        m_theme = theme;
        m_rig.app()->setSelectedIndex(2);
        return QTest::qWaitFor([this] { return drawnTopOf(m_rig.app()->vn2()) != nullptr; }, 5000);
    }

    AppRig m_rig;
    QString m_theme;
};

WAYFINCH_RENDERED_TEST_MAIN(TestThemedScreens)
#include "tst_themedscreens.moc"
