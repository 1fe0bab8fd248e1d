/*
 * Emits activated whenever its screen turns from hidden to shown, judged by the selected navigator
 * and its depth.
 */
#include "view/checkout/ActiveScreenWatch.h"

#include "app/Wayfinch.h"
#include "view/base/Navigator.h"

ActiveScreenWatch::ActiveScreenWatch(Wayfinch *app, Navigator *navigator, int position, QObject *parent)
    : QObject(parent)
    , m_app(app)
    , m_navigator(navigator)
    , m_position(position)
{
    if (m_app)
        connect(m_app, &Wayfinch::selectedIndexChanged, this, &ActiveScreenWatch::check);
    if (m_navigator)
        connect(m_navigator, &Navigator::depthChanged, this, &ActiveScreenWatch::check);
}

bool ActiveScreenWatch::isActive() const
{
    // Positions count from 0, so the screen at position 2 is on top at depth 3.
    return m_app && m_navigator && m_app->selectedNavigator() == m_navigator
        && m_navigator->depth() == m_position + 1;
}

void ActiveScreenWatch::start()
{
    m_started = true;
    // Forgetting the earlier state makes start emit at once if the screen is already showing.
    m_wasActive = false;
    check();
}

void ActiveScreenWatch::check()
{
    if (!m_started)
        return;
    const bool active = isActive();
    const bool shown = active && !m_wasActive;
    m_wasActive = active;
    if (shown)
        emit activated();
}
