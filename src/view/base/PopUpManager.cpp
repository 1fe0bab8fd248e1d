// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/base/PopUpManager.h"

#include "view/base/BaseSkinnablePopUpContainer.h"
#include "view/base/PopUp.h"

// Tracks the open pop-ups through one list model and, separately, the holds on the busy indicator.
// Pop-ups come in and go out through the private add() and remove(), which the friend class PopUp
// can call. The queries each work on a fresh list from popUps(), which leaves out destroyed
// pop-ups.
PopUpManager::PopUpManager(QObject *parent)
    : QObject(parent)
    , m_popUps(new PopUpListModel(this))
{
}

QList<PopUp *> PopUpManager::popUps() const
{
    return m_popUps->popUps();
}

PopUpListModel *PopUpManager::openPopUps() const
{
    return m_popUps;
}

PopUp *PopUpManager::topPopUp() const
{
    const QList<PopUp *> open = popUps();
    return open.isEmpty() ? nullptr : open.constLast();
}

int PopUpManager::modalCount() const
{
    const QList<PopUp *> open = popUps();
    return int(std::count_if(open.cbegin(), open.cend(), [](PopUp *popUp) { return popUp->isModal(); }));
}

bool PopUpManager::hasModalPopUp() const
{
    return modalCount() > 0;
}

bool PopUpManager::stageKeyUp(int key)
{
    QList<PopUp *> open = popUps();
    for (auto it = open.crbegin(); it != open.crend(); ++it) {
        // Pop-ups of other classes are passed over. The loop walks a copy, so a handler that
        // changes the open list does not disturb the iteration.
        auto *container = qobject_cast<BaseSkinnablePopUpContainer *>(*it);
        if (container && container->stageKeyUpHandler(key))
            return true;
    }
    return false;
}

void PopUpManager::closeAll()
{
    // A holder that lets go after this finds no entry, and its releaseBusy() changes nothing.
    m_busyHolds.clear();
    QList<PopUp *> open = popUps();
    for (auto it = open.crbegin(); it != open.crend(); ++it)
        (*it)->closeWith({});
}

PopUpManager::BusyHolder PopUpManager::newBusyHolder()
{
    // Counts up before returning, so the first holder is 1.
    return ++m_lastBusyHolder;
}

void PopUpManager::holdBusy(BusyHolder holder, const QString &text)
{
    // Dropping the old hold first keeps one entry per holder and moves a renewed one to the end.
    // With holds 1, 2, renewing 1 leaves 2, 1, and busyText() gives the text of 1.
    releaseBusy(holder);
    m_busyHolds.append({holder, text});
}

void PopUpManager::releaseBusy(BusyHolder holder)
{
    m_busyHolds.removeIf([holder](const std::pair<BusyHolder, QString> &hold) { return hold.first == holder; });
}

bool PopUpManager::isBusy() const
{
    return !m_busyHolds.isEmpty();
}

QString PopUpManager::busyText() const
{
    return m_busyHolds.isEmpty() ? QString() : m_busyHolds.constLast().second;
}

void PopUpManager::add(PopUp *popUp)
{
    // The row goes in before the signal, so listeners already find the pop-up in the list.
    m_popUps->append(popUp);
    emit popUpOpened(popUp);
}

void PopUpManager::remove(PopUp *popUp)
{
    m_popUps->remove(popUp);
}
