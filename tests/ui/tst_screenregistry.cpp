#include "DemoServer.h"
#include "NoDevice.h"
#include "RenderedScene.h"
#include "app/Wayfinch.h"
#include "model/ModelLocator.h"
#include "model/PersistentStore.h"
#include "platform/Settings.h"
#include "view/booking/BookingStep2ViewModel.h"
#include "view/booking/BookingViewModel.h"
#include "view/detail/SearchDetailViewModel.h"
#include "vo/Record.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>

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
        QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
        m_settings.useDemoServer(m_server.baseUrl().toString(), m_server.rootUrl().toString());
        m_engine.addImportPath(u"qrc:/qt/qml"_s);
        qInstallMessageHandler(collectWarnings);
    }

    void cleanupTestCase() { qInstallMessageHandler(nullptr); }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_store = std::make_unique<PersistentStore>(m_dir->filePath(u"store.json"_s));
        m_model = std::make_unique<ModelLocator>();
        m_app = std::make_unique<Wayfinch>(&m_settings, m_store.get(), &m_device, m_model.get());
        m_app->initialize();
    }

    void cleanup()
    {
        m_app.reset();
        m_model.reset();
        m_store.reset();
    }

    void everyScreenIsMadeAndDrawn_data()
    {
        QTest::addColumn<QString>("screen");
        const Wayfinch app(&m_settings, nullptr, &m_device, nullptr);
        const QStringList screens = app.screens()->screens();
        QVERIFY(!screens.isEmpty());
        for (const QString &screen : screens)
            QTest::newRow(qPrintable(screen)) << screen;
    }

    void everyScreenIsMadeAndDrawn()
    {
        QFETCH(QString, screen);
        warnings().clear();
        Navigator *navigator = m_app->vn2();
        const QVariant data = QVariant::fromValue(Record::create());
        QObject *viewModel = navigator->pushView(screen, data);
        QCOMPARE(navigator->activeScreen(), screen);
        QCOMPARE(navigator->viewModelAt(navigator->depth() - 1), viewModel);

        // A screen's view-model is named after it; the one without one draws alone.
        const bool drawsAlone = screen == u"MoreView"_s;
        if (drawsAlone) {
            QVERIFY(!viewModel);
        } else {
            QVERIFY(viewModel);
            QString expected = screen;
            if (expected.endsWith(u"View"_s))
                expected.chop(4);
            QCOMPARE(QString::fromLatin1(viewModel->metaObject()->className()), expected + u"ViewModel"_s);
            QCOMPARE(viewModel->parent(), navigator);
        }

        const QUrl drawing = navigator->drawingAt(navigator->depth() - 1);
        QVERIFY(drawing.isValid());
        QQmlComponent component(&m_engine, drawing);
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        std::unique_ptr<QObject> item(component.createWithInitialProperties(
            {{u"navigator"_s, QVariant::fromValue(navigator)},
             {u"dataObject"_s, data},
             {u"viewModel"_s, QVariant::fromValue(viewModel)}}));
        QVERIFY(qobject_cast<QQuickItem *>(item.get()));
        QCOMPARE(item->objectName().isEmpty() ? screen : item->objectName(), screen);
        QVERIFY2(warnings().isEmpty(), qPrintable(warnings().join(u'\n')));
    }

    // The names screens push by are the registry's own.
    void namesPushedBetweenScreensAreRegistered()
    {
        for (const QString &next : {SearchDetailViewModel::NEXT_SCREEN, BookingStep2ViewModel::NEXT_SCREEN,
                                    BookingViewModel::NEXT_SCREEN})
            QVERIFY2(m_app->screens()->contains(next), qPrintable(next));
        for (int tab = 0; tab < Wayfinch::TAB_COUNT; ++tab)
            QVERIFY(m_app->screens()->contains(Wayfinch::firstViewOf(tab)));
    }

    void anUnknownScreenIsMadeWithoutAViewModel()
    {
        warnings().clear();
        QVERIFY(!m_app->vn1()->pushView(u"NoSuchView"_s));
        QCOMPARE(warnings(), QStringList{u"Pushed a screen that is not registered: NoSuchView"_s});
        QVERIFY(!m_app->vn1()->drawingAt(1).isValid());
    }

private:
    DemoServer m_server;
    Settings m_settings;
    NoDevice m_device;
    QQmlEngine m_engine;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<PersistentStore> m_store;
    std::unique_ptr<ModelLocator> m_model;
    std::unique_ptr<Wayfinch> m_app;
};

QTEST_MAIN(TestScreenRegistry)
#include "tst_screenregistry.moc"
