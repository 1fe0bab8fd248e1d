// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "view/base/PopUpManager.h"
#include "view/component/LoaderMessage.h"

#include <QPointer>
#include <QString>

// One hold on the application's busy indicator, for as long as the token
// lives: a view-model keeps one as a member while its request is out, so its
// screen going away lets go of it too, and no other screen's wait is ended
// by it. A default-made token holds nothing; moving one hands the hold on.
class BusyToken
{
public:
    BusyToken() = default;
    explicit BusyToken(PopUpManager *popUps, const QString &text = LoaderMessage::LOADING);
    BusyToken(BusyToken &&other) noexcept;
    BusyToken &operator=(BusyToken &&other) noexcept;
    BusyToken(const BusyToken &) = delete;
    BusyToken &operator=(const BusyToken &) = delete;
    ~BusyToken();

    bool isHeld() const;
    // Lets go before the token's end: the wait is over.
    void release();

private:
    QPointer<PopUpManager> m_popUps;
    PopUpManager::BusyHolder m_holder = 0;
};
