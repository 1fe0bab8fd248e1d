// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QObject>
#include <QPointer>

class Navigator;

// Tells a screen's view-model each time its screen becomes the one the
// traveller sees: its tab is selected and nothing covers it on its stack.
// Screens that refill themselves "every time they are shown" hang off this,
// so the same happens headless and drawn.
class ActiveScreenWatch : public QObject
{
    Q_OBJECT

public:
    // position: the screen's place on the navigator's stack, from 0.
    ActiveScreenWatch(Navigator *navigator, int position, QObject *parent = nullptr);

    bool isActive() const;
    // Sends activated() now when the screen is already active (a first
    // showing), and from then on at every change from covered to shown.
    void start();

signals:
    void activated();

private:
    void check();

    QPointer<Navigator> m_navigator;
    int m_position;
    bool m_started = false;
    bool m_wasActive = false;
};
