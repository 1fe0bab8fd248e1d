// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/base/PopUp.h"

#include "view/base/PopUpManager.h"

PopUp::PopUp(QObject *parent)
    : QObject(parent)
{
}

QString PopUp::kind() const
{
    return QString::fromLatin1(metaObject()->className());
}

bool PopUp::takesKeyboardFromTyping() const
{
    return true;
}

bool PopUp::isOpen() const
{
    return m_open;
}

void PopUp::setClosedCallback(ClosedCallback callback)
{
    m_closedCallback = std::move(callback);
}

void PopUp::open(PopUpManager *manager)
{
    Q_ASSERT(manager);
    if (m_open)
        return;
    m_open = true;
    m_manager = manager;
    // Whatever is still open when the application goes goes with it.
    if (!parent())
        setParent(manager);
    m_manager->add(this);
}

PopUpManager *PopUp::manager() const
{
    return m_manager;
}

void PopUp::closeWith(const QVariant &result)
{
    if (!m_open)
        return;
    m_open = false;
    m_manager->remove(this);
    // Taken out first so a callback that opens another pop-up cannot run it twice.
    const ClosedCallback callback = std::exchange(m_closedCallback, {});
    emit closed(result);
    if (callback)
        callback(result);
    deleteLater();
}
