// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "view/component/ChoiceControl.h"

// A one-line field: typed into when editable, otherwise a tap-to-choose
// button that shows the current choice. Drawn by InputFieldSearchView.qml,
// whose inner text input (`txt`) and this object's text are always equal.
class InputFieldSearch : public ChoiceControl
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString prompt READ prompt WRITE setPrompt NOTIFY promptChanged)
    Q_PROPERTY(QString keyBoardType READ keyBoardType WRITE setKeyBoardType NOTIFY keyBoardTypeChanged)
    Q_PROPERTY(QString returnKeyLabel READ returnKeyLabel WRITE setReturnKeyLabel NOTIFY returnKeyLabelChanged)
    // The delete button's visibility; see focusChanged().
    Q_PROPERTY(bool deleteVisible READ deleteVisible NOTIFY deleteVisibleChanged)
    Q_PROPERTY(bool hasFocus READ hasFocus NOTIFY hasFocusChanged)

public:
    explicit InputFieldSearch(QObject *parent = nullptr);

    QString prompt() const;
    void setPrompt(const QString &prompt);
    QString keyBoardType() const;
    void setKeyBoardType(const QString &type);
    QString returnKeyLabel() const;
    void setReturnKeyLabel(const QString &label);
    bool deleteVisible() const;
    bool hasFocus() const;

    // The traveller typed: the text follows, cut to maxCharValue, and
    // changeEventText is sent.
    // Setting text in code sends nothing of the kind.
    Q_INVOKABLE void typed(const QString &text);
    // The return key was pressed in the field.
    Q_INVOKABLE void returnPressed();
    // The inner field gained or lost the input focus. The delete button is
    // offered only at the moment focus arrives, and only for an editable
    // field that holds text then; typing into a field that arrived empty
    // does not bring it up. Losing focus hides it.
    Q_INVOKABLE void focusChanged(bool hasFocus);
    // The delete button: empties the field without a changeEventText; the
    // tap is also a tap on the control.
    Q_INVOKABLE void deleteTapped();
    // Moves the input focus into the inner field (the drawing does it).
    Q_INVOKABLE void setFocus();

signals:
    void promptChanged();
    void keyBoardTypeChanged();
    void returnKeyLabelChanged();
    void deleteVisibleChanged();
    void hasFocusChanged();
    void changeEventText();
    void onEnter();
    void focusRequested();

private:
    void setDeleteVisible(bool visible);

    QString m_prompt;
    QString m_keyBoardType = QStringLiteral("default");
    QString m_returnKeyLabel = QStringLiteral("default");
    bool m_deleteVisible = false;
    bool m_hasFocus = false;
};
