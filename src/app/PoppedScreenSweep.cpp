// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "app/PoppedScreenSweep.h"

#include "app/Wayfinch.h"
#include "view/base/BadgeViewNavigator.h"
#include "view/base/Navigator.h"
#include "view/base/PopUpManager.h"

#include <QQmlEngine>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

// Waits for screens to leave the stack of one of the five tabs, then collects the script heap and,
// with glibc, returns freed pages to the system. Each pop or reset restarts the same single-shot
// timer, so a quick run of pops ends in one sweep, DELAY_MS after the last. The engine is the
// parent, so m_engine stays valid for as long as the sweep lives.
PoppedScreenSweep::PoppedScreenSweep(Wayfinch *wayfinch, QQmlEngine *engine)
    : QObject(engine)
    , m_engine(engine)
    , m_popUps(wayfinch->popUpManager())
{
    m_delay.setSingleShot(true);
    m_delay.setInterval(DELAY_MS);
    connect(&m_delay, &QTimer::timeout, this, &PoppedScreenSweep::sweep);
    const QList<Navigator *> navigators{wayfinch->vn0(), wayfinch->vn1(), wayfinch->vn2(), wayfinch->vn3(),
                                        wayfinch->vn4()};
    for (Navigator *navigator : navigators) {
        connect(navigator, &Navigator::popped, &m_delay, qOverload<>(&QTimer::start));
        connect(navigator, &Navigator::firstViewReset, &m_delay, qOverload<>(&QTimer::start));
    }
}

void PoppedScreenSweep::sweep()
{
    // An open pop-up puts the sweep off by another full delay, again and again until none is left.
    if (!m_popUps->popUps().isEmpty()) {
        m_delay.start();
        return;
    }
    m_engine->collectGarbage();
#if defined(__GLIBC__)
    // glibc keeps freed pages for the next allocation; hand them back.
    malloc_trim(0);
#endif
}
