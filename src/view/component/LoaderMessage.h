// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "view/base/PopUp.h"

// The busy indicator over one application. It shows while anything holds it
// up: screens hold it with a BusyToken for as long as they wait; show() and
// hide() are one further holder of their own, which keeps their plain rule
// (the last show() sets the text, the first hide() takes that hold away)
// without ending a wait some screen still holds.
class LoaderMessage : public PopUp
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by LoaderMessage::show()")
    Q_PROPERTY(QString loadingText READ loadingText NOTIFY loadingTextChanged)

public:
    static inline const QString LOADING = QStringLiteral(QT_TRANSLATE_NOOP("LoaderMessage", "Loading.."));

    static LoaderMessage *show(PopUpManager *popUps, const QString &text = LOADING);
    static void hide(PopUpManager *popUps);
    // The indicator showing over that application, if any.
    static LoaderMessage *current(const PopUpManager *popUps);
    // Brings the indicator in line with the manager's holds: opened, given
    // the latest holder's text, or closed when nobody holds it any more.
    static LoaderMessage *follow(PopUpManager *popUps);

    bool isModal() const override;
    bool takesKeyboardFromTyping() const override;
    QString loadingText() const;

signals:
    void loadingTextChanged();

private:
    LoaderMessage() = default;
    void setLoadingText(const QString &text);

    QString m_loadingText;
};
