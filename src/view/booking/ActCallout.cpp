// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/booking/ActCallout.h"

#include "platform/Platform.h"
#include "view/booking/FormEmailContent.h"
#include "vo/CartItem.h"

#include <QUrl>

// Builds a callout for one record, then serves its data to the drawing and hands the user's choice
// on. The telephone is read from the record's date at each use; a call leaves through the
// platform, while an e-mail opens a form on the callout's own manager.
ActCallout *ActCallout::show(PopUpManager *popUps, Platform *platform, const Record &record, const QRectF &anchor)
{
    auto *callout = new ActCallout;
    callout->m_platform = platform;
    callout->m_data = record;
    callout->m_anchor = anchor;
    // Opened last because the properties are CONSTANT: a drawing bound before the fields were set
    // would not be told of their values.
    callout->open(popUps);
    return callout;
}

Record ActCallout::data() const
{
    return m_data;
}

QRectF ActCallout::anchor() const
{
    return m_anchor;
}

QString ActCallout::phone() const
{
    return CartItem(m_data).date().phone();
}

void ActCallout::call()
{
    if (m_platform)
        m_platform->openUrl(QUrl(QStringLiteral("tel:") + phone()));
}

void ActCallout::email()
{
    FormEmailContent::show(manager(), {}, m_data, m_platform);
}

void ActCallout::outsideTapped()
{
    closePopUp();
}
