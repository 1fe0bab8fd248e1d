// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

// The drawn shell at any window size, on the rig's application over the demo
// server: the window resized, the stacks waited on until they rest, and the
// results of a search pushed on the Search tab. A rendered test of window
// sizes derives from it beside QObject and calls these from its slots.

#include "BrowseFixture.h"
#include "DrawnShell.h"
#include "view/search/result/SearchResultViewModel.h"

#include <QSize>

class SizedShell : protected DrawnShell
{
protected:
    bool startSizedShell()
    {
        if (!m_rig.startServer() || !m_rig.startApp({.settled = AppRig::Settled::Currency})
            || !drawShell(m_rig, Shown::Screens, 30000))
            return false;
        m_rig.app()->setSelectedIndex(Wayfinch::SEARCH_TAB);
        return screenAtRest(search(), Wayfinch::firstViewOf(Wayfinch::SEARCH_TAB));
    }

    // A screen drawn over no data may have moved to another tab or opened a
    // pop-up; the next starts on the Search tab's first screen again.
    bool backToTheSearchForm()
    {
        m_rig.popUps()->closeAll();
        search()->popToFirstView();
        m_rig.app()->setSelectedIndex(Wayfinch::SEARCH_TAB);
        return stackAtRest();
    }

    Navigator *search() const { return m_rig.app()->vn2(); }

    bool resizeTo(const QSize &size)
    {
        window()->resize(size);
        return QTest::qWaitFor([&] { return scene()->size() == QSizeF(size); }, 5000) && stackAtRest();
    }

    // The shown tab's stack has drawn its navigator's top screen and let the slide end.
    bool stackAtRest() const
    {
        return QTest::qWaitFor([this] { return stackState().isEmpty(); }, 10000);
    }

    // What keeps the shown tab's stack from rest, empty when it rests.
    QString stackState() const
    {
        const int tab = m_rig.app()->selectedIndex();
        const QList<Navigator *> navigators{m_rig.app()->vn0(), m_rig.app()->vn1(), m_rig.app()->vn2(),
                                            m_rig.app()->vn3(), m_rig.app()->vn4()};
        QQuickItem *tabs = find(QStringLiteral("tabs"));
        const QList<QQuickItem *> stacks = tabs ? tabs->childItems() : QList<QQuickItem *>();
        for (QQuickItem *stack : stacks) {
            if (!stack->isVisible() || !stack->inherits("QQuickStackView"))
                continue;
            auto *top = stack->property("currentItem").value<QQuickItem *>();
            if (stack->property("busy").toBool() || !top || top->x() != 0
                || stack->property("depth").toInt() != navigators[tab]->depth())
                return QStringLiteral("tab %1: stack of %2 (busy %3, top at %4), navigator of %5 (%6)")
                    .arg(tab).arg(stack->property("depth").toInt()).arg(stack->property("busy").toBool())
                    .arg(top ? top->x() : -1).arg(navigators[tab]->depth()).arg(navigators[tab]->activeScreen());
            return QString();
        }
        return QStringLiteral("no stack shown");
    }

    SearchResultViewModel *openResults()
    {
        auto *results = m_browse.pushResults(m_browse.searchHandOn(QStringLiteral("Indonesia"), QStringLiteral("Bali")));
        if (!screenAtRest(search(), SearchResultViewModel::SCREEN))
            return nullptr;
        return results;
    }

    AppRig m_rig;
    BrowseFixture m_browse{m_rig};
};

