// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "view/base/PopUp.h"

// Base of the modal pop-ups that return a choice (pickers, date pop-ups, the
// gallery, the e-mail form): the back key closes the top-most one without a
// result.
class BaseSkinnablePopUpContainer : public PopUp
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the show() of a concrete pop-up")
    Q_PROPERTY(bool isParentPopUp READ isParentPopUp WRITE setIsParentPopUp NOTIFY isParentPopUpChanged)

public:
    bool isModal() const override;

    // Set by a pop-up that opens further pop-ups over itself; it then leaves the
    // back key to the one on top.
    bool isParentPopUp() const;
    void setIsParentPopUp(bool isParent);

    // Returns true when the key was stopped here.
    bool stageKeyUpHandler(int key);

    // Closes with a chosen item; an empty result is a cancel.
    Q_INVOKABLE void closePopUp(const QVariant &result = {});

signals:
    void isParentPopUpChanged();

protected:
    using PopUp::PopUp;

private:
    bool m_isParentPopUp = false;
};
