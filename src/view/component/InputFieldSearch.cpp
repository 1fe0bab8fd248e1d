// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/component/InputFieldSearch.h"

// Keeps the state of a one-line field and turns the drawing's input calls into signals. Typing
// arrives through typed(), the one place that sends changeEventText, so listeners can tell the
// traveller's input from text set in code. focusChanged() and deleteTapped() steer the delete
// button through setDeleteVisible(). The setters return early on an equal value, so their change
// signals mean a real change.
InputFieldSearch::InputFieldSearch(QObject *parent)
    : ChoiceControl(parent)
{
}

QString InputFieldSearch::prompt() const
{
    return m_prompt;
}

void InputFieldSearch::setPrompt(const QString &prompt)
{
    if (m_prompt == prompt)
        return;
    m_prompt = prompt;
    emit promptChanged();
}

QString InputFieldSearch::keyBoardType() const
{
    return m_keyBoardType;
}

void InputFieldSearch::setKeyBoardType(const QString &type)
{
    if (m_keyBoardType == type)
        return;
    m_keyBoardType = type;
    emit keyBoardTypeChanged();
}

QString InputFieldSearch::returnKeyLabel() const
{
    return m_returnKeyLabel;
}

void InputFieldSearch::setReturnKeyLabel(const QString &label)
{
    if (m_returnKeyLabel == label)
        return;
    m_returnKeyLabel = label;
    emit returnKeyLabelChanged();
}

bool InputFieldSearch::deleteVisible() const
{
    return m_deleteVisible;
}

bool InputFieldSearch::hasFocus() const
{
    return m_hasFocus;
}

void InputFieldSearch::typed(const QString &text)
{
    if (!isEditable())
        return;
    // The cut may give back what is already held: with a limit of 3 and "abc" stored, typing
    // "abcd" sends nothing.
    const QString accepted = withinLimit(text);
    if (accepted == this->text())
        return;
    setText(accepted);
    emit changeEventText();
}

void InputFieldSearch::returnPressed()
{
    emit onEnter();
}

void InputFieldSearch::focusChanged(bool hasFocus)
{
    if (m_hasFocus != hasFocus) {
        m_hasFocus = hasFocus;
        emit hasFocusChanged();
    }
    // This runs even when the focus state is unchanged, so a repeated report brings the button in
    // line with the text held now.
    setDeleteVisible(hasFocus && isEditable() && !text().isEmpty());
}

void InputFieldSearch::deleteTapped()
{
    setText(QString());
    // Nothing is left to delete; the button comes back with the next focus.
    setDeleteVisible(false);
    // The tap comes last, so its listeners find the field already empty.
    tap();
}

void InputFieldSearch::setFocus()
{
    emit focusRequested();
}

void InputFieldSearch::setDeleteVisible(bool visible)
{
    if (m_deleteVisible == visible)
        return;
    m_deleteVisible = visible;
    emit deleteVisibleChanged();
}
