// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QObject>
#include <QTimer>

class PopUpManager;
class QQmlEngine;
class Wayfinch;

// Gives back what popped screens leave behind once their drawings are gone:
// the script heap's garbage, and the freed heap pages the process would
// otherwise keep. A tour opened and closed again took its view-model and
// drawing with it, yet the memory stayed with the process. The sweep holds
// the main thread for a few milliseconds, so it waits while the traveller
// waits for an answer or has a pop-up open.
class PoppedScreenSweep : public QObject
{
public:
    // After the stack's slide has ended and the popped drawings are deleted.
    static constexpr int DELAY_MS = 1000;

    PoppedScreenSweep(Wayfinch *wayfinch, QQmlEngine *engine);

private:
    void sweep();

    QQmlEngine *m_engine;
    PopUpManager *m_popUps;
    QTimer m_delay;
};
