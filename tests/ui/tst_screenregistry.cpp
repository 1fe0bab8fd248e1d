// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "AppRig.h"
#include "RenderedScene.h"
#include "app/Wayfinch.h"
#include "view/booking/BookingStep2ViewModel.h"
#include "view/booking/BookingViewModel.h"
#include "view/detail/SearchDetailViewModel.h"
#include "vo/Record.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>

// Pushes the registered screens one data row at a time and builds each drawing straight from a
// QQmlComponent, checking the view-model, its class name and owner, and the messages logged on the
// way. The server and m_engine last for the whole case, while init() and cleanup() start and stop
// the application around a test, so a pushed screen is gone before the next row. Messages reach
// the shared warnings() list through collectWarnings, so a test that reads the list clears it
// first.
Q_IMPORT_QML_PLUGIN(WayfinchPlugin)

using namespace Qt::StringLiterals;
using namespace RenderedScene;

// Every screen the registry knows, pushed the way a screen pushes it: the
// navigator makes its view-model, and its drawing loads with what the tab
// stack hands it. A name that only shows at run time fails here instead.
class TestScreenRegistry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_rig.startServer());
        m_engine.addImportPath(u"qrc:/qt/qml"_s);
        qInstallMessageHandler(collectWarnings);
    }

    void cleanupTestCase() { qInstallMessageHandler(nullptr); }

    void init() { QVERIFY(m_rig.startApp()); }
    void cleanup() { m_rig.stopApp(); }

    void everyScreenIsMadeAndDrawn_data()
    {
        QTest::addColumn<QString>("screen");
        // Qt Test runs a data function before init(), when no application is started, so the names
        // come from a Wayfinch made here and gone at the end of the function.
        const Wayfinch app(m_rig.settings(), nullptr, m_rig.device(), nullptr);
        const QStringList screens = app.screens()->screens();
        QVERIFY(!screens.isEmpty());
        for (const QString &screen : screens)
            QTest::newRow(qPrintable(screen)) << screen;
    }

    void everyScreenIsMadeAndDrawn()
    {
        QFETCH(QString, screen);
        // Drops what starting the application logged, so the check at the end counts this screen's
        // messages alone.
        warnings().clear();
        Navigator *navigator = m_rig.app()->vn2();
        const QVariant data = QVariant::fromValue(Record::create());
        QObject *viewModel = navigator->pushView(screen, data);
        QCOMPARE(navigator->activeScreen(), screen);
        QCOMPARE(navigator->viewModelAt(navigator->depth() - 1), viewModel);

        // Every screen has a view-model, named after it.
        QVERIFY(viewModel);
        // SearchView gives SearchViewModel; SearchResult, without the suffix, gives
        // SearchResultViewModel.
        QString expected = screen;
        if (expected.endsWith(u"View"_s))
            expected.chop(4);
        QCOMPARE(QString::fromLatin1(viewModel->metaObject()->className()), expected + u"ViewModel"_s);
        QCOMPARE(viewModel->parent(), navigator);

        const QUrl drawing = navigator->drawingAt(navigator->depth() - 1);
        QVERIFY(drawing.isValid());
        QQmlComponent component(&m_engine, drawing);
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        // Destroyed when the function returns, before cleanup() stops the application, so the item
        // does not outlive the navigator and view-model it was handed.
        std::unique_ptr<QObject> item(component.createWithInitialProperties(
            {{u"navigator"_s, QVariant::fromValue(navigator)},
             {u"dataObject"_s, data},
             {u"viewModel"_s, QVariant::fromValue(viewModel)}}));
        QVERIFY(qobject_cast<QQuickItem *>(item.get()));
        // A drawing may leave objectName empty, but a name it does carry must be the screen's.
        QCOMPARE(item->objectName().isEmpty() ? screen : item->objectName(), screen);
        QVERIFY2(warnings().isEmpty(), qPrintable(warnings().join(u'\n')));
    }

    // The names screens push by are the registry's own.
    void namesPushedBetweenScreensAreRegistered()
    {
        for (const QString &next : {SearchDetailViewModel::NEXT_SCREEN, BookingStep2ViewModel::NEXT_SCREEN,
                                    BookingViewModel::NEXT_SCREEN})
            QVERIFY2(m_rig.app()->screens()->contains(next), qPrintable(next));
        for (int tab = 0; tab < Wayfinch::TAB_COUNT; ++tab)
            QVERIFY(m_rig.app()->screens()->contains(Wayfinch::firstViewOf(tab)));
    }

    void anUnknownScreenIsMadeWithoutAViewModel()
    {
        warnings().clear();
        QVERIFY(!m_rig.app()->vn1()->pushView(u"NoSuchView"_s));
        QCOMPARE(warnings(), QStringList{u"Pushed a screen that is not registered: NoSuchView"_s});
        QVERIFY(!m_rig.app()->vn1()->drawingAt(1).isValid());
    }

private:
    // Declared before m_engine, so the engine is destroyed first, while the rig still stands.
    AppRig m_rig;
    QQmlEngine m_engine;
};

QTEST_MAIN(TestScreenRegistry)
#include "tst_screenregistry.moc"
