// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "view/base/BaseSkinnablePopUpContainer.h"
#include "vo/Record.h"

#include <QRectF>

class Platform;

// The callout of a date on request, anchored to the tapped row's action
// button: a call to the date's telephone, or a request by e-mail. It stays
// open after either; a tap outside it (or the back key) closes it.
class ActCallout : public BaseSkinnablePopUpContainer
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by ActCallout::show()")
    // The action button's rectangle in the window; all 0 when unknown.
    Q_PROPERTY(qreal anchorX READ anchorX CONSTANT)
    Q_PROPERTY(qreal anchorY READ anchorY CONSTANT)
    Q_PROPERTY(qreal anchorWidth READ anchorWidth CONSTANT)
    Q_PROPERTY(qreal anchorHeight READ anchorHeight CONSTANT)
    Q_PROPERTY(QString phone READ phone CONSTANT)

public:
    // record: the CartItem whose `date` is the tapped entry; platform: the
    // device the hand-offs go to.
    static ActCallout *show(PopUpManager *popUps, Platform *platform, const Record &record, const QRectF &anchor = QRectF());

    Record data() const;
    QRectF anchor() const;
    qreal anchorX() const { return m_anchor.x(); }
    qreal anchorY() const { return m_anchor.y(); }
    qreal anchorWidth() const { return m_anchor.width(); }
    qreal anchorHeight() const { return m_anchor.height(); }
    QString phone() const;

    // Hands "tel:" and the date's telephone to the dialler.
    Q_INVOKABLE void call();
    // Opens the request-by-e-mail form with the record.
    Q_INVOKABLE void email();
    Q_INVOKABLE void outsideTapped();

private:
    ActCallout() = default;

    Platform *m_platform = nullptr;
    Record m_data;
    QRectF m_anchor;
};
