#include "view/base/PopUpManager.h"

#include "view/base/BaseSkinnablePopUpContainer.h"
#include "view/base/PopUp.h"

PopUpManager::PopUpManager(QObject *parent)
    : QObject(parent)
{
}

QList<PopUp *> PopUpManager::popUps() const
{
    QList<PopUp *> open;
    for (const QPointer<PopUp> &popUp : m_popUps) {
        if (popUp)
            open.append(popUp);
    }
    return open;
}

QQmlListProperty<PopUp> PopUpManager::popUpList()
{
    return QQmlListProperty<PopUp>(this, nullptr, &PopUpManager::countOf, &PopUpManager::popUpAt);
}

qsizetype PopUpManager::countOf(QQmlListProperty<PopUp> *list)
{
    return static_cast<PopUpManager *>(list->object)->popUps().size();
}

PopUp *PopUpManager::popUpAt(QQmlListProperty<PopUp> *list, qsizetype index)
{
    return static_cast<PopUpManager *>(list->object)->popUps().value(index);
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
        auto *container = qobject_cast<BaseSkinnablePopUpContainer *>(*it);
        if (container && container->stageKeyUpHandler(key))
            return true;
    }
    return false;
}

void PopUpManager::closeAll()
{
    m_busyHolds.clear();
    QList<PopUp *> open = popUps();
    for (auto it = open.crbegin(); it != open.crend(); ++it)
        (*it)->closeWith({});
}

PopUpManager::BusyHolder PopUpManager::newBusyHolder()
{
    return ++m_lastBusyHolder;
}

void PopUpManager::holdBusy(BusyHolder holder, const QString &text)
{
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
    m_popUps.append(popUp);
    emit popUpOpened(popUp);
    emit popUpsChanged();
}

void PopUpManager::remove(PopUp *popUp)
{
    m_popUps.removeAll(popUp);
    emit popUpsChanged();
}
