// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "AppRig.h"
#include "DrawnShell.h"
#include "app/Wayfinch.h"
#include "model/ModelLocator.h"
#include "view/base/Navigator.h"
#include "vo/DataPerson.h"
#include "vo/Record.h"
#include "vo/RecordList.h"

#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(WayfinchPlugin)

using namespace Qt::StringLiterals;

namespace {

// The texts a drawing cuts short with an ellipsis, by their whole text.
void collectCut(const QQuickItem *item, QStringList &cut)
{
    if (!item || !item->isVisible())
        return;
    // Asked by class name, which also matches types derived from Text and needs no private Qt
    // header.
    if (item->inherits("QQuickText") && item->property("truncated").toBool())
        cut << item->property("text").toString();
    for (const QQuickItem *child : item->childItems())
        collectCut(child, cut);
}

} // namespace

// Every screen drawn on the phone's 400 by 760 window in each language: no
// translated caption, button or prompt is cut short where the English one fits.
class TestTranslatedLayout : public QObject, private DrawnShell
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_rig.startServer());
        QVERIFY(m_rig.startApp({AppRig::Startup::Initialized, AppRig::Settled::MasterData}));
        QVERIFY(drawShell(m_rig, Shown::Screens));
        QVERIFY(openTab(Shell::SEARCH_TAB, u"SearchView"_s));
    }

    void cleanupTestCase() { closeShell(); }

    void nothingTranslatedIsCut_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("screen");
        // Asked only for its list of screens, which gives one row for each language and screen;
        // the drawing is done in the rig's app.
        const Wayfinch app(m_rig.settings(), nullptr, m_rig.device(), nullptr);
        for (const QString &language : {u"id"_s, u"de"_s}) {
            for (const QString &screen : app.screens()->screens())
                QTest::newRow(qPrintable(language + u' ' + screen)) << language << screen;
        }
    }

    void nothingTranslatedIsCut()
    {
        QFETCH(QString, language);
        QFETCH(QString, screen);

        // The row before left its own language chosen, so English has to be set again before its
        // texts are gathered.
        QVERIFY(m_rig.chooseLanguage(u"en"_s));
        QStringList english;
        QVERIFY(shown(screen, &english, nullptr));
        QVERIFY(m_rig.chooseLanguage(language));
        QStringList cut;
        QStringList translated;
        QVERIFY(shown(screen, &translated, &cut));
        QStringList cutTranslations;
        for (const QString &text : std::as_const(cut)) {
            // A cut text that English shows too, such as a name or a code, is no translation and
            // is passed over.
            if (!english.contains(text))
                cutTranslations << text;
        }
        QVERIFY2(cutTranslations.isEmpty(), qPrintable(u"cut short: "_s + cutTranslations.join(u" | "_s)));
    }

private:
    // The screen pushed onto the Search tab and drawn at rest: its texts, and
    // those it cuts short; then popped again.
    bool shown(const QString &screen, QStringList *texts, QStringList *cut)
    {
        Navigator *navigator = m_rig.app()->vn2();
        QQuickItem *drawn = nullptr;
        navigator->pushView(screen, QVariant::fromValue(Record::create()));
        // The condition also stores the item it finds, so after a successful wait drawn is not
        // null.
        if (!QTest::qWaitFor([&] { return (drawn = drawnTopOf(navigator)) != nullptr; }, 5000))
            return false;
        QStringList all;
        // The English pass gives no list for cut texts; they go into a local one and are dropped.
        collectCut(drawn, *(cut ? cut : &all));
        // Goes through QObject children without asking whether they are visible, so hidden English
        // texts count as English too, while collectCut() looks at visible items only.
        for (const QQuickItem *item : drawn->findChildren<QQuickItem *>()) {
            if (item->inherits("QQuickText"))
                texts->append(item->property("text").toString());
        }
        // The drawn item is not used after this; the wait lets the screen beneath be drawn again
        // before the next push.
        navigator->popView();
        return QTest::qWaitFor([&] { return drawnTopOf(navigator) != nullptr; }, 5000);
    }

    AppRig m_rig;
};

WAYFINCH_RENDERED_TEST_MAIN(TestTranslatedLayout)
#include "tst_translatedlayout.moc"
