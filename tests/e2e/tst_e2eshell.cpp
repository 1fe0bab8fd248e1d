// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "E2ePaths.h"

#include <QFile>
#include <QJsonDocument>
#include <QtTest>

namespace {
QStringList texts(const QJsonValue &array)
{
    QStringList list;
    for (const QJsonValue &value : array.toArray())
        list << value.toString();
    return list;
}

// One row a tab from `first` on, with the screen that tab opens on.
void addTabRows(int first)
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("screen");

    static const char *const names[Tabs::count] = {"news", "near me", "search", "cart", "more"};
    for (int tab = first; tab < Tabs::count; ++tab)
        QTest::newRow(names[tab]) << tab << Screens::firstOfEachTab.at(tab);
}

// The record file the app wrote, or an empty object when there is none.
QJsonObject storedRecord(const QString &file)
{
    QFile store(file);
    if (!store.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(store.readAll()).object();
}
}

// The application shell as a traveller meets it: the real program, its
// tabs, home buttons and back key, driven through the inspector.
class TestE2eShell : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(m_app.start(), qPrintable(m_app.error()));
        // Near me finds the device at once and lists the tours there.
        QVERIFY(Steps::placeDevice(m_app, Places::ubud));
    }

    // Every test starts on the News screen with nothing open.
    void init()
    {
        QVERIFY(m_app.isRunning());
        if (m_app.state().value(QStringLiteral("tab")).toInt() != Tabs::news)
            QVERIFY(m_app.click(Paths::homeButton));
        QVERIFY(m_app.waitForScreen(Tabs::news, Screens::news));
        QVERIFY(Read::popUps(m_app).isEmpty());
    }

    void cleanup() { m_app.keepEvidenceOfFailure(); }

    void opensOnTheNewsScreen()
    {
        const QJsonObject state = m_app.state();
        QCOMPARE(state.value(QStringLiteral("tab")).toInt(-1), Tabs::news);
        const QJsonArray stacks = state.value(QStringLiteral("stacks")).toArray();
        QCOMPARE(stacks.size(), Tabs::count);
        for (int tab = 0; tab < Tabs::count; ++tab)
            QCOMPARE(texts(stacks.at(tab)), QStringList{Screens::firstOfEachTab.at(tab)});
        QVERIFY(state.value(QStringLiteral("busy")).isNull());
        QVERIFY(state.value(QStringLiteral("badge")).isNull());

        // The News tab has no button of its own; the other four have.
        QVERIFY(!m_app.query(Paths::tabButton(Tabs::news)).value(QStringLiteral("found")).toBool());
        QCOMPARE(m_app.query(Paths::tabLabels).value(QStringLiteral("count")).toInt(), 4);
        QVERIFY(m_app.waitForVisible(Paths::screen(Screens::news)));
    }

    void tabButtonsAndHomeButtons_data() { addTabRows(Tabs::nearMe); }

    void tabButtonsAndHomeButtons()
    {
        QFETCH(int, tab);
        QFETCH(QString, screen);

        QVERIFY(m_app.click(Paths::tabButton(tab)));
        QVERIFY2(m_app.waitForScreen(tab, screen), qPrintable(screen));
        // A first screen that loads when first shown holds the taps until it is done.
        QVERIFY(Steps::waitUntilIdle(m_app));
        QCOMPARE(m_app.property(Paths::tabBar, QStringLiteral("currentIndex")).toInt(-1), tab);
        QVERIFY(!m_app.query(Paths::screen(Screens::news)).value(QStringLiteral("found")).toBool());

        QVERIFY(m_app.click(Paths::homeButtonOf(screen)));
        QVERIFY(m_app.waitForScreen(Tabs::news, Screens::news));
        // The tab that was left keeps its stack.
        QCOMPARE(texts(m_app.state().value(QStringLiteral("stacks")).toArray().at(tab)), QStringList{screen});
    }

    void backKeyOnAFirstScreenAsksToExitAndCancelKeepsTheApp_data() { addTabRows(Tabs::news); }

    void backKeyOnAFirstScreenAsksToExitAndCancelKeepsTheApp()
    {
        QFETCH(int, tab);
        QFETCH(QString, screen);

        if (tab != Tabs::news)
            QVERIFY(m_app.click(Paths::tabButton(tab)));
        QVERIFY(m_app.waitForScreen(tab, screen));
        QVERIFY(Steps::waitUntilIdle(m_app));
        const QJsonObject before = m_app.state();

        QVERIFY(Steps::pressBack(m_app));
        const QJsonArray open = Read::popUps(m_app);
        QCOMPARE(open.size(), 1);
        const QJsonObject alert = open.at(0).toObject();
        QCOMPARE(alert.value(QStringLiteral("type")).toString(), QStringLiteral("Alert"));
        QCOMPARE(alert.value(QStringLiteral("title")).toString(), QStringLiteral("Confirmation"));
        QCOMPARE(alert.value(QStringLiteral("text")).toString(), QStringLiteral("Exit application?"));
        QCOMPARE(texts(alert.value(QStringLiteral("buttons"))), (QStringList{QStringLiteral("OK"), QStringLiteral("Cancel")}));
        QVERIFY(m_app.waitForVisible(Paths::alertCancel));

        QVERIFY(m_app.click(Paths::alertCancel));
        QVERIFY(m_app.waitForGone(Paths::alert));
        QCOMPARE(m_app.state(), before);
        QVERIFY(m_app.isRunning());
    }

    // A second press while the question is open does nothing: the question
    // waits for its answer, and no second one stacks over it.
    void backKeyTwiceAsksOnce()
    {
        QVERIFY(Steps::pressBack(m_app));
        QVERIFY(Steps::pressBack(m_app));
        QCOMPARE(Read::popUps(m_app).size(), 1);
        QVERIFY(m_app.click(QStringLiteral("//CANCEL")));
        QVERIFY(m_app.waitFor([this] { return Read::popUps(m_app).isEmpty(); }));
        QVERIFY(m_app.isRunning());
    }

    void nothingIsHandedOffOnTheseRoads() { QCOMPARE(m_app.handoffs(), QStringList()); }

    // Last: OK on the question ends the app in order, and the orderly end
    // writes the record (its file is taken away first, so only that write
    // can bring it back).
    void okOnTheExitQuestionEndsTheAppInOrder()
    {
        QVERIFY(m_app.waitFor([this] { return !m_app.model().value(QStringLiteral("storedCurrency")).isNull(); }));
        QVERIFY(QFile::exists(m_app.storeFile()));
        QVERIFY(QFile::remove(m_app.storeFile()));

        QVERIFY(Steps::pressBack(m_app));
        QVERIFY(m_app.waitForVisible(Paths::alertOk));
        QVERIFY(m_app.click(Paths::alertOk));
        QVERIFY(m_app.waitForExit());
        QCOMPARE(m_app.exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_app.exitCode(), 0);
        QVERIFY2(storedRecord(m_app.storeFile()).value(QStringLiteral("entries")).toObject().contains(QStringLiteral("dataperson")),
                 qPrintable(m_app.storeFile()));
    }

private:
    E2eSession m_app;
};

QTEST_MAIN(TestE2eShell)
#include "tst_e2eshell.moc"
