// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "DrawnShell.h"
#include "app/ConnectionStatus.h"

#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(WayfinchPlugin)

using namespace Qt::StringLiterals;
using namespace RenderedScene;

// The News screen drawn over a server whose news request fails at start:
// the screen says so beside the banner, not "No news just now", and its
// button loads the news once the server answers.
class TestNewsFailure : public QObject, private DrawnShell
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_rig.startServer());
        QVERIFY(m_rig.startApp({.settled = AppRig::Settled::Currency}));
        // The News screen is made, and asks, when the shell is drawn.
        m_rig.server().overrideEndpoint(u"master.ashx?act=news"_s, {503, R"({"error":"down"})"});
        QVERIFY(drawShell(m_rig, Shown::TabBar, 30000));
    }

    void cleanupTestCase() { closeShell(); }

    void aFailedLoadSaysSoAndTriesAgain()
    {
        QTRY_VERIFY(findVisible(scene(), u"newsFailed"_s));
        QQuickItem *failed = findVisible(scene(), u"newsFailed"_s);
        QVERIFY(!findVisible(scene(), u"noNews"_s));
        QStringList texts;
        for (QQuickItem *item : failed->childItems())
            texts << item->property("text").toString();
        QVERIFY2(texts.contains(u"The news could not be loaded"_s), qPrintable(texts.join(u'|')));
        QTRY_VERIFY(findVisible(scene(), u"offlineBanner"_s));
        QCOMPARE(m_rig.app()->connectionStatus()->message(),
                 u"The booking service is not answering — please try again"_s);

        m_rig.server().resetOverrides();
        QQuickItem *retry = findVisible(failed, u"btnRetryNews"_s);
        QVERIFY(retry);
        QVERIFY(click(retry));
        QTRY_VERIFY(findVisible(scene(), u"row"_s));
        QVERIFY(!findVisible(scene(), u"newsFailed"_s));
        QVERIFY(!findVisible(scene(), u"noNews"_s));
        QTRY_VERIFY(!findVisible(scene(), u"offlineBanner"_s));
    }

private:
    AppRig m_rig;
};

QTEST_MAIN(TestNewsFailure)
#include "tst_newsfailure.moc"
