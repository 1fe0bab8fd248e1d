#include "E2ePaths.h"

#include <QtTest>

using namespace Qt::StringLiterals;

// The main road with the keyboard alone, as on a desktop without a mouse:
// Tab to a control, Space or Enter to use it, the arrows inside a list.
// Nothing is tapped.
class TestE2eKeyboard : public QObject
{
    Q_OBJECT

private:
    E2eSession m_app;

    static constexpr int MOST_TAB_STOPS = 60;

    bool hasFocus(const QString &path) { return m_app.property(path, u"activeFocus"_s).toBool(); }

    // Tab until the control at path has the keyboard; false when a whole
    // round of the screen's tab stops never reaches it.
    bool tabTo(const QString &path)
    {
        for (int press = 0; press < MOST_TAB_STOPS; ++press) {
            if (hasFocus(path))
                return true;
            if (!m_app.key(u"tab"_s))
                return false;
        }
        qWarning().noquote() << "Tab never reaches" << path;
        return false;
    }

    // In the list that has the keyboard, down from its first row to row, then Enter.
    bool chooseRowWithArrows(const QString &list, int row)
    {
        if (row < 0 || !tabTo(list) || !m_app.key(u"home"_s))
            return false;
        for (int step = 0; step < row; ++step) {
            if (!m_app.key(u"down"_s))
                return false;
        }
        return m_app.property(list, u"currentIndex"_s).toInt() == row && m_app.key(u"enter"_s);
    }

    bool choosePickerRow(const QString &text)
    {
        const QString list = Paths::picker + u"//list"_s;
        return m_app.waitFor([&] { return Read::pickerRowOf(m_app, text) >= 0; })
            && chooseRowWithArrows(list, Read::pickerRowOf(m_app, text));
    }

private slots:
    void init() { QVERIFY2(m_app.start(), qPrintable(m_app.error())); }

    void cleanup()
    {
        m_app.keepEvidenceOfFailure();
        if (m_app.isRunning())
            m_app.quit();
    }

    void searchResultsAndTourWithKeysOnly()
    {
        QVERIFY(m_app.waitForScreen(Tabs::news, Screens::news));
        QVERIFY(tabTo(Paths::tabButton(Tabs::search)));
        QVERIFY(m_app.key(u"space"_s));
        QVERIFY(m_app.waitForScreen(Tabs::search, Screens::searchForm));

        // The destination is a tap-to-choose field: Space opens its picker,
        // which takes the keyboard.
        QVERIFY(tabTo(Paths::destinationBox));
        QVERIFY(m_app.key(u"space"_s));
        QVERIFY(m_app.waitForVisible(Paths::pickerRows));
        QVERIFY(Steps::waitUntilIdle(m_app));
        QVERIFY(choosePickerRow(u"Indonesia"_s));
        QVERIFY(m_app.waitForVisible(Paths::picker + u"//btnBack"_s));
        QVERIFY(Steps::waitUntilIdle(m_app));
        QVERIFY(choosePickerRow(u"Bali"_s));
        QVERIFY(m_app.waitForGone(Paths::picker));
        // Closing the picker hands the keyboard back to the field that opened it.
        QVERIFY(hasFocus(Paths::destinationBox));
        QVERIFY(Read::text(m_app, Paths::textIn(Paths::destinationBox)).contains(u"Bali"_s));

        QVERIFY(tabTo(Paths::searchButton));
        QVERIFY(m_app.key(u"space"_s));
        QVERIFY(m_app.waitForScreen(Tabs::search, Screens::results));
        QVERIFY(Steps::waitUntilIdle(m_app));

        const QString results = Paths::screen(Screens::results) + u"//list"_s;
        QVERIFY(m_app.waitForVisible(Paths::result(1)));
        QVERIFY(chooseRowWithArrows(results, 1));
        QVERIFY(m_app.waitForScreen(Tabs::search, Screens::tour));
        QVERIFY(Steps::waitUntilIdle(m_app));

        // Shift+Tab walks back the same way Tab came.
        QVERIFY(tabTo(Paths::bookButton));
        QVERIFY(m_app.key(u"backtab"_s));
        QVERIFY(!hasFocus(Paths::bookButton));
        QVERIFY(m_app.key(u"tab"_s));
        QVERIFY(hasFocus(Paths::bookButton));
        QVERIFY(m_app.key(u"space"_s));
        QVERIFY(m_app.waitForScreen(Tabs::search, Screens::dates));
    }
};

QTEST_MAIN(TestE2eKeyboard)
#include "tst_e2ekeyboard.moc"
