// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/component/LoaderMessage.h"

#include "view/base/PopUpManager.h"

namespace {
// show() and hide() hold the indicator as one holder: newBusyHolder() never hands out 0.
constexpr PopUpManager::BusyHolder SHOW_AND_HIDE = 0;
}

LoaderMessage *LoaderMessage::show(PopUpManager *popUps, const QString &text)
{
    popUps->holdBusy(SHOW_AND_HIDE, text);
    return follow(popUps);
}

void LoaderMessage::hide(PopUpManager *popUps)
{
    if (!popUps)
        return;
    popUps->releaseBusy(SHOW_AND_HIDE);
    follow(popUps);
}

LoaderMessage *LoaderMessage::current(const PopUpManager *popUps)
{
    return popUps ? popUps->latest<LoaderMessage>() : nullptr;
}

LoaderMessage *LoaderMessage::follow(PopUpManager *popUps)
{
    LoaderMessage *showing = current(popUps);
    if (!popUps->isBusy()) {
        if (showing)
            showing->closeWith({});
        return nullptr;
    }
    if (!showing) {
        showing = new LoaderMessage;
        showing->open(popUps);
    }
    showing->setLoadingText(tr(qUtf8Printable(popUps->busyText())));
    return showing;
}

bool LoaderMessage::isModal() const
{
    return true;
}

// It only waits with the traveller: a field being typed in keeps the keys,
// and each of them still sends its own search.
bool LoaderMessage::takesKeyboardFromTyping() const
{
    return false;
}

QString LoaderMessage::loadingText() const
{
    return m_loadingText;
}

void LoaderMessage::setLoadingText(const QString &text)
{
    if (m_loadingText == text)
        return;
    m_loadingText = text;
    emit loadingTextChanged();
}
