// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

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
    if (!isEditable())
        return;
    const QString accepted = withinLimit(text);
    setText(accepted);
    // A text area has no length of its own to keep to: told again, its
    // drawing drops what went over, also when the kept text is unchanged.
    if (accepted != text)
        emit textChanged();
}
