#include "view/component/LoaderMessage.h"

#include <QPointer>

namespace {
QPointer<LoaderMessage> g_current;
}

LoaderMessage *LoaderMessage::show(const QString &text)
{
    if (!g_current || !g_current->isOpen()) {
        g_current = new LoaderMessage;
        g_current->open();
    }
    g_current->setLoadingText(text);
    return g_current;
}

void LoaderMessage::hide()
{
    if (LoaderMessage *showing = g_current) {
        g_current = nullptr;
        showing->closeWith({});
    }
}

LoaderMessage *LoaderMessage::current()
{
    return g_current;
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
