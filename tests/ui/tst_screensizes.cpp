// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "ScreenEdges.h"
#include "SizedShell.h"
#include "vo/Record.h"

#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(WayfinchPlugin)

using namespace Qt::StringLiterals;
using namespace RenderedScene;
using namespace ScreenEdges;

// Every screen drawn at phone and tablet sizes, both ways up: nothing a
// traveller reads or taps is cut off at the window's sides.
class TestScreenSizes : public QObject, private SizedShell
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(startSizedShell()); }
    void cleanupTestCase() { closeShell(); }
    void cleanup() { QVERIFY(backToTheSearchForm()); }

    void nothingIsCutOffAtTheSides_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("screen");
        const QStringList screens = m_rig.app()->screens()->screens();
        for (const QSize &size : windowSizes) {
            for (const QString &screen : screens)
                QTest::addRow("%s %s", qPrintable(sizeName(size)), qPrintable(screen)) << size << screen;
        }
    }

    void nothingIsCutOffAtTheSides()
    {
        QFETCH(QSize, size);
        QFETCH(QString, screen);
        QVERIFY(resizeTo(size));
        // A tab's first screen is shown on its tab, any other is pushed.
        int tab = 0;
        while (tab < Wayfinch::TAB_COUNT && Wayfinch::firstViewOf(tab) != screen)
            ++tab;
        if (tab == Wayfinch::TAB_COUNT) {
            tab = Wayfinch::SEARCH_TAB;
            search()->pushView(screen, QVariant::fromValue(Record::create()));
        }
        m_rig.app()->setSelectedIndex(tab);
        // Near me on a device without a position says so and shows News.
        QVERIFY(m_rig.waitUntilIdle());
        QVERIFY2(stackAtRest(), qPrintable(stackState()));
        QStringList cutOff;
        collectCutOff(scene(), size.width(), cutOff);
        QVERIFY2(cutOff.isEmpty(), qPrintable(cutOff.join(u'\n')));
    }

    void drawnWithoutWarnings() { QVERIFY2(warnings().isEmpty(), qPrintable(warnings().join(u'\n'))); }
};

WAYFINCH_RENDERED_TEST_MAIN(TestScreenSizes)

#include "tst_screensizes.moc"
