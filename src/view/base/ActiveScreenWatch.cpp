// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/base/ActiveScreenWatch.h"

#include "view/base/Navigator.h"

// Turns the navigator's selection and depth signals into one activated() for each change from
// hidden to shown. Each signal runs check(), which compares isActive() with the state it saw last;
// before start() it does nothing.
ActiveScreenWatch::ActiveScreenWatch(Navigator *navigator, int position, QObject *parent)
    : QObject(parent)
    , m_navigator(navigator)
    , m_position(position)
{
    if (m_navigator) {
        connect(m_navigator, &Navigator::selectedChanged, this, &ActiveScreenWatch::check);
        connect(m_navigator, &Navigator::depthChanged, this, &ActiveScreenWatch::check);
    }
}

bool ActiveScreenWatch::isActive() const
{
    // Position 0 is on top at depth 1; at depth 2 another screen covers it.
    return m_navigator && m_navigator->isSelected()
        && m_navigator->depth() == m_position + 1;
}

void ActiveScreenWatch::start()
{
    m_started = true;
    // Forgotten first, so a screen that is already showing counts as newly shown.
    m_wasActive = false;
    check();
}

void ActiveScreenWatch::check()
{
    if (!m_started)
        return;
    const bool active = isActive();
    const bool shown = active && !m_wasActive;
    // Stored before the signal, so a receiver that moves the navigator re-enters check() with the
    // current state.
    m_wasActive = active;
    if (shown)
        emit activated();
}
