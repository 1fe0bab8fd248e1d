// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/component/BusyToken.h"

#include <utility>

BusyToken::BusyToken(PopUpManager *popUps, const QString &text)
    : m_popUps(popUps)
    , m_holder(popUps ? popUps->newBusyHolder() : 0)
{
    if (!m_popUps)
        return;
    m_popUps->holdBusy(m_holder, text);
    LoaderMessage::follow(m_popUps);
}

BusyToken::BusyToken(BusyToken &&other) noexcept
    : m_popUps(std::exchange(other.m_popUps, nullptr))
    , m_holder(std::exchange(other.m_holder, 0))
{
}

BusyToken &BusyToken::operator=(BusyToken &&other) noexcept
{
    if (this != &other) {
        // The new hold is taken before the old one goes, so the indicator
        // does not blink between two waits of the same screen.
        BusyToken old(std::move(*this));
        m_popUps = std::exchange(other.m_popUps, nullptr);
        m_holder = std::exchange(other.m_holder, 0);
    }
    return *this;
}

BusyToken::~BusyToken()
{
    release();
}

bool BusyToken::isHeld() const
{
    return m_popUps && m_holder != 0;
}

void BusyToken::release()
{
    if (!isHeld()) {
        m_popUps = nullptr;
        m_holder = 0;
        return;
    }
    PopUpManager *popUps = std::exchange(m_popUps, nullptr).data();
    popUps->releaseBusy(std::exchange(m_holder, 0));
    LoaderMessage::follow(popUps);
}
