// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "Contrast.h"

#include <QColor>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>

// Keeps the module's plugin linked in a static build, where nothing else would refer to it and the
// import of Wayfinch could fail.
Q_IMPORT_QML_PLUGIN(WayfinchPlugin)

using namespace Qt::StringLiterals;

// The palette as the screens read it, from the Theme the app loads: every
// text colour against every background it is drawn on, in both themes, keeps
// the contrast body text needs.
class TestPalette : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_engine.addImportPath(u"qrc:/qt/qml"_s);
        // The very singleton the screens bind to, through the module's import.
        QQmlComponent reader(&m_engine);
        // The text has no file of its own, so its base URL is empty; it names nothing by relative
        // path.
        reader.setData("import QtQml\nimport Wayfinch\nQtObject { readonly property QtObject theme: Theme }", {});
        // The caller owns what create returns. It is null when the import or the Theme type fails,
        // and the next check then prints the engine's reason.
        m_reader.reset(reader.create());
        QVERIFY2(m_reader, qPrintable(reader.errorString()));
        m_theme = m_reader->property("theme").value<QObject *>();
        QVERIFY(m_theme);
    }

    // The measure itself, on the pairs WCAG's own examples give.
    void ratioMeasuresAsWcag_data()
    {
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<double>("ratio");

        // Luminance runs from 0 to 1 and the ratio adds 0.05 to both sides: 1.05 / 0.05 = 21, the
        // highest there is.
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("white on black, either way round") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("a colour on itself") << QColor(0x00796B) << QColor(0x00796B) << 1.0;
        QTest::newRow("#777 on white, just short of AA") << QColor(0x777777) << QColor(Qt::white) << 4.48;
        QTest::newRow("#767676 on white, the lightest grey that passes")
            << QColor(0x767676) << QColor(Qt::white) << 4.54;
        // Red alone has a luminance of 0.2126, so 1.05 / 0.2626 = 3.998, which rounds to 4.0.
        QTest::newRow("pure red on white") << QColor(Qt::red) << QColor(Qt::white) << 4.0;
        // Alpha 128 of 255 leaves grey 127 over white, with a luminance near 0.212: 0.262 / 0.05 =
        // 5.24.
        QTest::newRow("black half over white is mid-grey")
            << QColor(0, 0, 0) << Contrast::over(QColor(0, 0, 0, 128), Qt::white) << 5.24;
    }

    void ratioMeasuresAsWcag()
    {
        QFETCH(QColor, text);
        QFETCH(QColor, background);
        QFETCH(double, ratio);
        // The expected ratios carry two decimals, so the measured one is rounded to two before the
        // comparison.
        QCOMPARE(std::round(Contrast::ratio(text, background) * 100) / 100, ratio);
    }

    void textReadsOnItsBackground_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("background");

        // What each text colour is drawn on somewhere in the app.
        const QList<std::pair<const char *, const char *>> pairs{
            {"textPrimary", "background"}, {"textPrimary", "surface"}, {"textPrimary", "surfaceAlt"},
            {"textPrimary", "selection"}, {"textPrimary", "tint"}, {"textPrimary", "pressed"},
            {"textSecondary", "background"}, {"textSecondary", "surface"}, {"textSecondary", "surfaceAlt"},
            {"textSecondary", "selection"}, {"primary", "background"}, {"primary", "surface"},
            {"primary", "tint"}, {"primaryDark", "surface"}, {"primaryDark", "background"},
            {"primaryDark", "tint"}, {"accent", "surface"}, {"orange", "surface"},
            {"orange", "background"}, {"primaryInk", "primary"}, {"orangeInk", "orange"},
            {"chromeInk", "chrome"}, {"badgeInk", "badge"}, {"photoInk", "overlayPanel"},
            {"photoInk", "darkRoom"}, {"danger", "surface"}, {"textPrimary", "outline"},
        };
        // Each pair gives one row per theme, so a failure names both the theme and the pair.
        for (const bool dark : {false, true}) {
            for (const auto &[text, background] : pairs) {
                QTest::addRow("%s: %s on %s", dark ? "dark" : "light", text, background)
                    << dark << QString::fromLatin1(text) << QString::fromLatin1(background);
            }
        }
    }

    void textReadsOnItsBackground()
    {
        QFETCH(bool, dark);
        QFETCH(QString, text);
        QFETCH(QString, background);

        // setProperty returns false when the theme declares no such property, so a renamed switch
        // fails here instead of testing the light colours twice.
        QVERIFY(m_theme->setProperty("dark", dark));
        const QColor textColour = colour(text);
        const QColor backgroundColour = colour(background);
        // A misspelt or removed role reads as an invalid colour; without this check it would be
        // measured as if it were a real one.
        QVERIFY(textColour.isValid() && backgroundColour.isValid());
        // A translucent background shows at its worst: over white, for the light text drawn on it.
        const QColor shown = Contrast::over(backgroundColour, Qt::white);
        const double ratio = Contrast::ratio(textColour, shown);
        const QString pair = u"%1 %2 on %3 %4"_s.arg(text, textColour.name(), background, shown.name());
        QVERIFY2(ratio >= Contrast::AA_TEXT, qPrintable(u"%1: %2:1"_s.arg(pair).arg(ratio, 0, 'f', 2)));
    }

    // Light and dark are two palettes, not one: the screens' own colours change.
    void darkChangesTheScreensColours_data()
    {
        QTest::addColumn<QString>("role");
        for (const char *role : {"background", "surface", "textPrimary", "textSecondary", "primary", "divider"})
            QTest::newRow(role) << QString::fromLatin1(role);
    }

    void darkChangesTheScreensColours()
    {
        QFETCH(QString, role);
        QVERIFY(m_theme->setProperty("dark", false));
        const QColor light = colour(role);
        QVERIFY(m_theme->setProperty("dark", true));
        const QColor dark = colour(role);
        QVERIFY(light.isValid() && dark.isValid());
        QVERIFY2(light != dark, qPrintable(role));
        // Backgrounds go dark and text goes light.
        const bool isBackground = role == u"background" || role == u"surface" || role == u"divider";
        // Both sides are booleans: a background must get darker, and any other role, such as
        // textPrimary or primary, must not.
        QCOMPARE(Contrast::relativeLuminance(dark) < Contrast::relativeLuminance(light), isBackground);
    }

private:
    // The temporary byte array lives until the end of the whole expression, long enough for the
    // property lookup. An unknown role gives an invalid colour.
    QColor colour(const QString &role) const { return m_theme->property(role.toLatin1().constData()).value<QColor>(); }

    QQmlEngine m_engine;
    // Declared after the engine, so it is destroyed before the engine it was created in.
    std::unique_ptr<QObject> m_reader;
    // Borrowed from the reader's property, never deleted here.
    QObject *m_theme = nullptr;
};

QTEST_MAIN(TestPalette)
#include "tst_palette.moc"
