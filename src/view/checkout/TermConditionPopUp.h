// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "view/base/PopUp.h"

#include <QRectF>

// The agency's terms page over the whole application, in the platform's web
// view. Not modal: the back key acts on the screen beneath, and only the
// close button ends it. The web view is a native surface laid over the
// window in screen pixels, so its rectangle is computed here from the
// pop-up's size and the screen's density, and again whenever the area changes.
class TermConditionPopUp : public PopUp
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by TermConditionPopUp::show()")
    Q_PROPERTY(QString uri READ uri CONSTANT)

public:
    // A new pop-up on every call: a fresh web view that loads the address.
    static TermConditionPopUp *show(PopUpManager *popUps, const QString &uri);

    bool isModal() const override;
    QString uri() const;

    // The web view's rectangle in screen pixels. width and height are the
    // pop-up's, closeButtonHeight the close button's, all in application
    // units; density is the screen's density over the application's 160;
    // hostX and hostY are the web-view host's place on the screen in pixels.
    Q_INVOKABLE static QRectF webViewRect(qreal width, qreal height, qreal closeButtonHeight, qreal density,
                                          qreal hostX = 0, qreal hostY = 0);
    Q_INVOKABLE static qreal margin(qreal density);

    // The close button.
    Q_INVOKABLE void close();

private:
    explicit TermConditionPopUp(const QString &uri);

    QString m_uri;
};
