/*
 * Keeps a single busy indicator for a pop-up manager: show() and hide() both look for it through
 * current(), so a show() while one is open only changes its text.
 */
#include "view/component/LoaderMessage.h"

#include "view/base/PopUpManager.h"

LoaderMessage *LoaderMessage::show(PopUpManager *popUps, const QString &text)
{
    LoaderMessage *showing = current(popUps);
    if (!showing) {
        showing = new LoaderMessage;
        showing->open(popUps);
    }
    // The text is itself the translation key, looked up in this class's context; without a
    // translation it is shown as it came.
    showing->setLoadingText(tr(qUtf8Printable(text)));
    return showing;
}

void LoaderMessage::hide(PopUpManager *popUps)
{
    if (LoaderMessage *showing = current(popUps))
        showing->closeWith({});
}

LoaderMessage *LoaderMessage::current(const PopUpManager *popUps)
{
    return popUps ? popUps->latest<LoaderMessage>() : nullptr;
}

bool LoaderMessage::isModal() const
{
    return true;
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
