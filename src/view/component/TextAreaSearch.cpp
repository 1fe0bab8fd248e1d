/*
 * Adds a prompt to the choice control and takes in typed text only while the control is editable;
 * an equal prompt signals nothing.
 */
#include "view/component/TextAreaSearch.h"

TextAreaSearch::TextAreaSearch(QObject *parent)
    : ChoiceControl(parent)
{
}

QString TextAreaSearch::prompt() const
{
    return m_prompt;
}

void TextAreaSearch::setPrompt(const QString &prompt)
{
    if (m_prompt == prompt)
        return;
    m_prompt = prompt;
    emit promptChanged();
}

void TextAreaSearch::typed(const QString &text)
{
    if (isEditable())
        setText(text);
}
