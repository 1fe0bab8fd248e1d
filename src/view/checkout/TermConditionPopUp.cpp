// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/checkout/TermConditionPopUp.h"

// Opens a pop-up for one address and works out where its web view lies. show() builds the object
// and opens it through the manager; close() ends it with an empty result.
TermConditionPopUp *TermConditionPopUp::show(PopUpManager *popUps, const QString &uri)
{
    auto *popUp = new TermConditionPopUp(uri);
    popUp->open(popUps);
    return popUp;
}

TermConditionPopUp::TermConditionPopUp(const QString &uri)
    : m_uri(uri)
{
}

bool TermConditionPopUp::isModal() const
{
    return false;
}

QString TermConditionPopUp::uri() const
{
    return m_uri;
}

qreal TermConditionPopUp::margin(qreal density)
{
    return 5 * density;
}

QRectF TermConditionPopUp::webViewRect(qreal width, qreal height, qreal closeButtonHeight, qreal density,
                                       qreal hostX, qreal hostY)
{
    // At density 2 the gap is 10 pixels. A 400 by 800 pop-up with a 40-unit button gives 720 - 20
    // = 700 wide and 1440 - 80 - 30 = 1330 high.
    const qreal gap = margin(density);
    return QRectF(hostX + gap, hostY + gap, width * 0.9 * density - 2 * gap,
                  height * 0.9 * density - closeButtonHeight * density - 3 * gap);
}

void TermConditionPopUp::close()
{
    closeWith({});
}
