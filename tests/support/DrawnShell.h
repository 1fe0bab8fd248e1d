#pragma once

// The real shell drawn over an application, offscreen, as the rendered tests
// see it: the window, its visible items by name, and taps on them. A test
// case derives from it beside QObject, so that its tests read as the
// traveller's taps. Drawing costs, so a case draws once, in initTestCase(),
// and closes the shell in cleanupTestCase() before its application goes.
//
// While the shell is drawn every warning is collected
// (RenderedScene::warnings()), for the tests to prove the drawing quiet.

#include "RenderedScene.h"
#include "app/Launcher.h"
#include "app/Wayfinch.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>

#include <memory>

class DrawnShell
{
protected:
    // False, with a warning, when the shell did not come up: the window is
    // loaded and shown once its tab bar stands (the tabs are built behind the
    // splash after the first frame).
    bool drawShell(Wayfinch *app, int tabBarTimeoutMs = 5000)
    {
        qInstallMessageHandler(RenderedScene::collectWarnings);
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_window = Launcher::loadUi(*m_engine, app);
        if (!m_window)
            return failed("the shell did not load");
        m_window->installEventFilter(app);
        if (!QTest::qWaitForWindowExposed(m_window))
            return failed("the window was never shown");
        if (!QTest::qWaitFor([this] { return find(QStringLiteral("tabBar")) != nullptr; }, tabBarTimeoutMs))
            return failed("the tab bar never stood");
        return true;
    }

    // Warnings print again, and the window goes.
    void closeShell()
    {
        qInstallMessageHandler(nullptr);
        m_window = nullptr;
        m_engine.reset();
    }

    QQuickWindow *window() const { return m_window; }
    // The whole scene: the screens, the tab bar and the pop-up layer over them.
    QQuickItem *scene() const { return m_window->contentItem(); }
    QQuickItem *find(const QString &name) const { return RenderedScene::findVisible(scene(), name); }
    QQuickItem *findIn(const QString &outer, const QString &name) const
    {
        return RenderedScene::findVisible(find(outer), name);
    }

    // A tap in the middle of the item; false when there is none.
    bool click(QQuickItem *item)
    {
        if (!item)
            return false;
        QTest::mouseClick(m_window, Qt::LeftButton, {}, RenderedScene::centreOf(item));
        return true;
    }

private:
    bool failed(const char *why)
    {
        qInstallMessageHandler(nullptr);
        qWarning("%s", why);
        return false;
    }

    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
};

// The main() of a rendered test: the application drawn in the Material
// style, as the app is.
#define WAYFINCH_RENDERED_TEST_MAIN(TestObject)                                                                      \
    int main(int argc, char *argv[])                                                                               \
    {                                                                                                              \
        QGuiApplication application(argc, argv);                                                                   \
        QQuickStyle::setStyle(QStringLiteral("Material"));                                                         \
        TestObject test;                                                                                           \
        return QTest::qExec(&test, argc, argv);                                                                    \
    }
