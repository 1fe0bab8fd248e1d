// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

// The real shell drawn over the rig's application, offscreen, as the rendered
// tests see it: the window, its visible items by name, and taps on them. A
// test case derives from it beside QObject, so that its tests read as the
// traveller's taps. Drawing costs, so a case draws once, in initTestCase(),
// and closes the shell in cleanupTestCase(), which lets the application go
// after its window.
//
// While the shell is drawn every warning is collected
// (RenderedScene::warnings()), for the tests to prove the drawing quiet.

#include "AppRig.h"
#include "RenderedScene.h"
#include "app/Launcher.h"
#include "app/Wayfinch.h"
#include "view/base/Navigator.h"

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
    // How far the drawing has come before a test case begins.
    enum class Shown {
        // The tab bar stands; the tabs are built behind the splash after the first frame.
        TabBar,
        // And the splash has given way to the screens.
        Screens,
    };

    // False, with a warning, when the shell did not come that far in time.
    bool drawShell(AppRig &rig, Shown shown = Shown::TabBar, int timeoutMs = 5000)
    {
        m_rig = &rig;
        qInstallMessageHandler(RenderedScene::collectWarnings);
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_window = Launcher::loadUi(*m_engine, rig.app());
        if (!m_window)
            return failed("the shell did not load");
        m_window->installEventFilter(rig.app());
        if (!QTest::qWaitForWindowExposed(m_window))
            return failed("the window was never shown");
        if (!QTest::qWaitFor([this] { return find(QStringLiteral("tabBar")) != nullptr; }, timeoutMs))
            return failed("the tab bar never stood");
        if (shown == Shown::Screens
            && !QTest::qWaitFor([this] { return find(QStringLiteral("splash")) == nullptr; }, timeoutMs))
            return failed("the splash never gave way");
        return true;
    }

    // Warnings print again, the window goes, and then the application.
    void closeShell()
    {
        qInstallMessageHandler(nullptr);
        m_window = nullptr;
        m_engine.reset();
        if (m_rig)
            m_rig->stopApp();
    }

    QQuickWindow *window() const { return m_window; }
    QQmlEngine *engine() const { return m_engine.get(); }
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

    // The tab's button tapped, until the screen of that name is drawn.
    bool openTab(int tab, const QString &screen)
    {
        return click(find(QStringLiteral("tab%1").arg(tab)))
            && QTest::qWaitFor([this, &screen] { return find(screen) != nullptr; }, 5000);
    }

    // The item the navigator's drawn stack shows on top, once that stack shows
    // the navigator's top and its slide has ended, whether or not its tab is
    // the one shown; null until then.
    QQuickItem *drawnTopOf(Navigator *navigator) const
    {
        QList<QQuickItem *> pending{scene()};
        while (!pending.isEmpty()) {
            QQuickItem *item = pending.takeLast();
            if (item->inherits("QQuickStackView") && item->property("navigator").value<Navigator *>() == navigator
                && item->property("depth").toInt() == navigator->depth() && !item->property("busy").toBool())
                return item->property("currentItem").value<QQuickItem *>();
            pending += item->childItems();
        }
        return nullptr;
    }

    // The screen of that name is the tab's active one and rests after its slide.
    bool screenAtRest(Navigator *tab, const QString &screen) const
    {
        return QTest::qWaitFor([&] {
            QQuickItem *item = find(screen);
            return item && item->x() == 0 && tab->activeScreen() == screen;
        }, 5000);
    }

private:
    bool failed(const char *why)
    {
        qInstallMessageHandler(nullptr);
        qWarning("%s", why);
        return false;
    }

    AppRig *m_rig = nullptr;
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
