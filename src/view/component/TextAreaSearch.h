// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "view/component/ChoiceControl.h"

// The multi-line sibling of InputFieldSearch, for notes and comments. Its
// drawing's inner area is `txtAreaMessage`; its text and this object's text
// are always equal.
class TextAreaSearch : public ChoiceControl
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString prompt READ prompt WRITE setPrompt NOTIFY promptChanged)

public:
    explicit TextAreaSearch(QObject *parent = nullptr);

    QString prompt() const;
    void setPrompt(const QString &prompt);

    // The traveller typed into the area; the text follows, cut to maxCharValue.
    Q_INVOKABLE void typed(const QString &text);

signals:
    void promptChanged();

private:
    QString m_prompt;
};
